// SPDX-License-Identifier: GPL-3.0-or-later
// A player's hands on the X server, for the tests and the monkey that drive
// the game as a separate process: mouse clicks and key strokes through the
// XTest extension (the server treats them as its own keyboard's and mouse's,
// focus and grabs included), and the ping a window manager sends to see
// whether a window still answers (_NET_WM_PING). Standard library and xcb.
#pragma once

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <thread>
#include <vector>

namespace tavik::test {

class XTestInput {
 public:
  XTestInput() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_) != 0) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // A window answers a ping on the root window, for the window manager,
    // with the masks of the root's structure and substructure (the toolkit
    // sends it to those who listen to its structure); this client listens to
    // both.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    protocols_ = Atom("WM_PROTOCOLS");
    ping_ = Atom("_NET_WM_PING");
    xcb_flush(connection_);
  }
  ~XTestInput() { xcb_disconnect(connection_); }
  XTestInput(const XTestInput&) = delete;
  XTestInput& operator=(const XTestInput&) = delete;

  bool ok() const {
    if (xcb_connection_has_error(connection_) != 0 || root_ == 0) return false;
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection_, &xcb_test_id);
    return xtest != nullptr && xtest->present != 0;
  }

  // Moves the pointer to `x`, `y` of the screen and clicks `button` there.
  void Click(int x, int y, uint8_t button = 1) {
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                        static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                        0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                        0);
    xcb_flush(connection_);
  }

  // Presses the key of `keysym` (unshifted), holds it `hold` long and
  // releases it; false when the keyboard has no such key.
  bool Key(uint32_t keysym, std::chrono::milliseconds hold = std::chrono::milliseconds(20)) {
    const xcb_keycode_t code = KeycodeOf(keysym);
    if (code == 0) return false;
    xcb_test_fake_input(connection_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
    std::this_thread::sleep_for(hold);
    xcb_test_fake_input(connection_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
    return true;
  }

  // Sends a ping numbered `serial` to the window.
  void Ping(xcb_window_t window, uint32_t serial) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols_;
    message.data.data32[0] = ping_;
    message.data.data32[1] = serial;
    message.data.data32[2] = window;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
  }

  // The serials of the ping answers that arrived since the last call.
  std::vector<uint32_t> Answers() {
    std::vector<uint32_t> serials;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
        if (message->type == protocols_ && message->data.data32[0] == ping_ &&
            message->window == root_) {
          serials.push_back(message->data.data32[1]);
        }
      }
      free(event);
    }
    return serials;
  }

  // Pings the window and waits up to `limit` for its answer.
  bool Answers(xcb_window_t window, std::chrono::milliseconds limit) {
    const uint32_t serial = ++serial_;
    Ping(window, serial);
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      for (uint32_t answered : Answers()) {
        if (answered == serial) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

 private:
  xcb_keycode_t KeycodeOf(uint32_t keysym) {
    const auto known = keycodes_.find(keysym);
    if (known != keycodes_.end()) return known->second;
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const uint8_t first = setup->min_keycode;
    const uint8_t count = static_cast<uint8_t>(setup->max_keycode - first + 1);
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, first, count), nullptr);
    xcb_keycode_t code = 0;
    if (mapping != nullptr) {
      const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
      const int per_code = mapping->keysyms_per_keycode;
      for (int i = 0; i < count && code == 0; ++i) {
        if (per_code > 0 && symbols[i * per_code] == keysym) {
          code = static_cast<xcb_keycode_t>(first + i);
        }
      }
      free(mapping);
    }
    keycodes_[keysym] = code;
    return code;
  }

  xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    if (reply == nullptr) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
  }

  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
  xcb_atom_t protocols_ = XCB_ATOM_NONE;
  xcb_atom_t ping_ = XCB_ATOM_NONE;
  uint32_t serial_ = 0;
  std::map<uint32_t, xcb_keycode_t> keycodes_;
};

}  // namespace tavik::test
