// SPDX-License-Identifier: GPL-3.0-or-later
// A client of its own on the X server the game draws on, for the tests and
// benchmarks that start the game as a separate process: finds the game's
// top-level windows, reads their place and picture, and acts on them as a
// player would (close request, key strokes, mouse clicks), by events sent
// through the server. Standard library and xcb only, so that a program
// without Qt can use it too. With TAVIK_X_CLIENT_XTEST defined (and
// xcb-xtest linked) it also holds keys down as the keyboard does.
#pragma once

#include <xcb/xcb.h>
#ifdef TAVIK_X_CLIENT_XTEST
#include <xcb/xtest.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavik::test {

// A window's place on the screen and its size, in pixels.
struct WindowPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A window's picture as the server holds it: row by row, 0x00RRGGBB.
struct WindowPicture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  bool empty() const { return pixels.empty(); }
  // The colour at `x`, `y`; black outside the picture.
  uint32_t At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};

class XClient {
 public:
  XClient() : connection_(xcb_connect(nullptr, &screen_number_)) {
    if (xcb_connection_has_error(connection_) != 0) return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screen_number_ && it.rem > 0; ++i) xcb_screen_next(&it);
    if (it.rem > 0) root_ = it.data->root;
  }
  ~XClient() { xcb_disconnect(connection_); }
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;

  bool ok() const { return xcb_connection_has_error(connection_) == 0 && root_ != 0; }

  // The top-level windows on the screen whose title is `title`.
  std::vector<xcb_window_t> Shown(const std::string& title) {
    return ShownWhere([&](xcb_window_t window) { return Title(window) == title; });
  }

  // The top-level windows on the screen that belong to process `pid`.
  std::vector<xcb_window_t> ShownOf(uint32_t pid) {
    return ShownWhere([&](xcb_window_t window) { return Pid(window) == pid; });
  }

  std::string Title(xcb_window_t window) {
    for (const char* property : {"_NET_WM_NAME", "WM_NAME"}) {
      const std::string title = Property(window, property);
      if (!title.empty()) return title;
    }
    return {};
  }

  // The instance and class names, as "instance/class".
  std::string WindowClass(xcb_window_t window) {
    std::string value = Property(window, "WM_CLASS", XCB_ATOM_STRING);
    const size_t nul = value.find('\0');
    if (nul != std::string::npos) value[nul] = '/';
    while (!value.empty() && value.back() == '\0') value.pop_back();
    return value;
  }

  // Place on the screen and size; all zero when the window is gone.
  WindowPlace Geometry(xcb_window_t window) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    if (geometry == nullptr) return {};
    const WindowPlace place{geometry->x, geometry->y, geometry->width, geometry->height};
    free(geometry);
    return place;
  }

  // The place of the window's frame on the screen as its window manager
  // reports it (_NET_FRAME_EXTENTS around the window's own place); nothing
  // while no manager has framed the window.
  std::optional<WindowPlace> FramePlace(xcb_window_t window) {
    const std::string extents = Property(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (extents.size() != 4 * sizeof(uint32_t)) return std::nullopt;
    uint32_t side[4];  // left, right, top, bottom
    std::memcpy(side, extents.data(), sizeof side);
    xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
    if (origin == nullptr) return std::nullopt;
    const WindowPlace inside = Geometry(window);
    WindowPlace frame{origin->dst_x - static_cast<int>(side[0]),
                      origin->dst_y - static_cast<int>(side[2]),
                      inside.width + static_cast<int>(side[0] + side[1]),
                      inside.height + static_cast<int>(side[2] + side[3])};
    free(origin);
    return frame;
  }

  // Whether a window manager that follows the desktop conventions runs.
  bool ManagerRunning() {
    return Property(root_, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).size() ==
           sizeof(xcb_window_t);
  }

  // The whole window's picture; empty when it cannot be read.
  WindowPicture Picture(xcb_window_t window) {
    const WindowPlace place = Geometry(window);
    return Area(window, 0, 0, place.width, place.height);
  }

  // The colour of one pixel of the window, 0xRRGGBB; nothing when unreadable.
  std::optional<uint32_t> Pixel(xcb_window_t window, int x, int y) {
    const WindowPicture pixel = Area(window, x, y, 1, 1);
    if (pixel.empty()) return std::nullopt;
    return pixel.pixels.front();
  }

  // Asks the window to close, as the close button of its frame does.
  void RequestClose(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
  }

  // Gives the window the keyboard's focus, as a click on it under a window
  // manager does.
  void Focus(xcb_window_t window) {
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(connection_);
  }

  // A plain window of this client's own, mapped at the top left of the
  // screen and given the keyboard's focus, as another program's window that
  // comes forward; 0 when the server refused it.
  xcb_window_t ShowOwnWindow(int width = 200, int height = 150) {
    const xcb_window_t window = xcb_generate_id(connection_);
    const xcb_void_cookie_t made =
        xcb_create_window_checked(connection_, XCB_COPY_FROM_PARENT, window, root_, 0, 0,
                                  static_cast<uint16_t>(width), static_cast<uint16_t>(height), 0,
                                  XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    if (xcb_generic_error_t* error = xcb_request_check(connection_, made)) {
      std::free(error);
      return 0;
    }
    xcb_map_window(connection_, window);
    // The focus goes to a window once it is viewable.
    for (int tries = 0; tries < 100 && !IsViewable(window); ++tries) xcb_flush(connection_);
    Focus(window);
    return window;
  }

  // Makes an unmapped window of this client's own the owner of the
  // selection `name` ("CLIPBOARD_MANAGER": the client stands for the
  // desktop's clipboard manager); false when the server refused it.
  bool TakeSelection(const char* name) {
    const xcb_window_t window = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t selection = Atom(name);
    xcb_set_selection_owner(connection_, window, selection, XCB_CURRENT_TIME);
    return SelectionOwner(name) == window;
  }

  // The window that owns the selection `name`; 0 for none.
  xcb_window_t SelectionOwner(const char* name) {
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, Atom(name)), nullptr);
    if (reply == nullptr) return 0;
    const xcb_window_t owner = reply->owner;
    free(reply);
    return owner;
  }

  // The names of the targets asked of this client's selections since the
  // last call; with `answer`, each request is answered at once (refused, as
  // a clipboard manager that has saved nothing does), otherwise none is.
  std::vector<std::string> SelectionRequests(bool answer) {
    std::vector<std::string> targets;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
        const auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event);
        targets.push_back(AtomName(request->target));
        if (answer) {
          xcb_selection_notify_event_t notify{};
          notify.response_type = XCB_SELECTION_NOTIFY;
          notify.time = request->time;
          notify.requestor = request->requestor;
          notify.selection = request->selection;
          notify.target = request->target;
          notify.property = XCB_NONE;
          xcb_send_event(connection_, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                         reinterpret_cast<const char*>(&notify));
          xcb_flush(connection_);
        }
      }
      free(event);
    }
    return targets;
  }

  // Presses and releases the key that gives `keysym` (an X keysym: 'a' for
  // the letter, 0xff0d for Return). False when the keyboard has no such key.
  bool Type(xcb_window_t window, uint32_t keysym) {
    const xcb_keycode_t code = KeycodeOf(keysym);
    if (code == 0) return false;
    for (uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
      xcb_key_press_event_t key{};
      key.response_type = type;
      key.detail = code;
      key.time = XCB_CURRENT_TIME;
      key.root = root_;
      key.event = window;
      key.child = XCB_NONE;
      key.same_screen = 1;
      xcb_send_event(connection_, 1, window,
                     type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                     reinterpret_cast<const char*>(&key));
    }
    xcb_flush(connection_);
    return true;
  }

#ifdef TAVIK_X_CLIENT_XTEST
  // Presses (`down`) or releases the key that gives `keysym` on the server's
  // own test keyboard: the event goes where the keyboard's focus is, and a
  // key held down repeats as the server's auto-repeat makes it. False when
  // the keyboard has no such key or the server has no test extension.
  bool HoldKey(uint32_t keysym, bool down) {
    const xcb_keycode_t code = KeycodeOf(keysym);
    if (code == 0) return false;
    const xcb_void_cookie_t cookie =
        xcb_test_fake_input_checked(connection_, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code,
                                    XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_generic_error_t* error = xcb_request_check(connection_, cookie);
    free(error);
    return error == nullptr;
  }

  // Releases and presses again the key that gives `keysym`, the press `gap`
  // milliseconds after the release by the server's clock, as a held key
  // repeats: both requests go in one write, so that the gap does not depend
  // on when this client runs.
  bool RepeatKey(uint32_t keysym, uint32_t gap) {
    const xcb_keycode_t code = KeycodeOf(keysym);
    if (code == 0) return false;
    xcb_test_fake_input(connection_, XCB_KEY_RELEASE, code, 0, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_KEY_PRESS, code, gap, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
    return true;
  }

  // Turns the server's key auto-repeat on or off; false when it is not so.
  bool EnsureAutoRepeat(bool on) {
    const uint32_t mode = on ? XCB_AUTO_REPEAT_MODE_ON : XCB_AUTO_REPEAT_MODE_OFF;
    xcb_change_keyboard_control(connection_, XCB_KB_AUTO_REPEAT_MODE, &mode);
    xcb_get_keyboard_control_reply_t* control =
        xcb_get_keyboard_control_reply(connection_, xcb_get_keyboard_control(connection_), nullptr);
    if (control == nullptr) return false;
    const bool repeats = control->global_auto_repeat == XCB_AUTO_REPEAT_MODE_ON;
    free(control);
    return repeats == on;
  }
#endif

  // A left click at `x`, `y` in the window's own pixels.
  void Click(xcb_window_t window, int x, int y) {
    const WindowPlace place = Geometry(window);
    for (uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
      xcb_button_press_event_t button{};
      button.response_type = type;
      button.detail = 1;
      button.time = XCB_CURRENT_TIME;
      button.root = root_;
      button.event = window;
      button.child = XCB_NONE;
      button.root_x = static_cast<int16_t>(place.x + x);
      button.root_y = static_cast<int16_t>(place.y + y);
      button.event_x = static_cast<int16_t>(x);
      button.event_y = static_cast<int16_t>(y);
      button.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
      button.same_screen = 1;
      xcb_send_event(
          connection_, 1, window,
          type == XCB_BUTTON_PRESS ? XCB_EVENT_MASK_BUTTON_PRESS : XCB_EVENT_MASK_BUTTON_RELEASE,
          reinterpret_cast<const char*>(&button));
    }
    xcb_flush(connection_);
  }

  // The key that gives `keysym` without a modifier; 0 when there is none.
  xcb_keycode_t KeycodeOf(uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const uint8_t first = setup->min_keycode;
    const uint8_t count = static_cast<uint8_t>(setup->max_keycode - first + 1);
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, first, count), nullptr);
    if (mapping == nullptr) return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    const int per_code = mapping->keysyms_per_keycode;
    xcb_keycode_t found = 0;
    // The unshifted symbol of each key only, so that no modifier is needed.
    for (int i = 0; i < count && found == 0; ++i) {
      if (per_code > 0 && symbols[i * per_code] == keysym) {
        found = static_cast<xcb_keycode_t>(first + i);
      }
    }
    free(mapping);
    return found;
  }

 private:
  // The viewable top-level windows that `wanted` accepts: the children of
  // the root, or under a window manager the windows inside its frames.
  std::vector<xcb_window_t> ShownWhere(const std::function<bool(xcb_window_t)>& wanted) {
    std::vector<xcb_window_t> found;
    ShownUnder(root_, wanted, 3, found);
    return found;
  }

  void ShownUnder(xcb_window_t parent, const std::function<bool(xcb_window_t)>& wanted, int depth,
                  std::vector<xcb_window_t>& found) {
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent), nullptr);
    if (tree == nullptr) return;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    for (int i = 0; i < count; ++i) {
      if (!IsViewable(children[i])) continue;
      if (wanted(children[i])) {
        found.push_back(children[i]);
      } else if (depth > 1 && Property(children[i], "WM_STATE").empty()) {
        ShownUnder(children[i], wanted, depth - 1, found);
      }
    }
    free(tree);
  }

  bool IsViewable(xcb_window_t window) {
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr);
    if (attributes == nullptr) return false;
    const bool viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attributes);
    return viewable;
  }

  // A rectangle of the window's picture; empty when it cannot be read.
  WindowPicture Area(xcb_window_t window, int x, int y, int width, int height) {
    WindowPicture picture;
    if (width <= 0 || height <= 0) return picture;
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height), ~0u),
        nullptr);
    if (reply == nullptr) return picture;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // 24-bit colour is held in 32-bit pixels, blue first.
    if ((reply->depth == 24 || reply->depth == 32) &&
        static_cast<size_t>(xcb_get_image_data_length(reply)) == count * 4) {
      const uint8_t* data = xcb_get_image_data(reply);
      picture.width = width;
      picture.height = height;
      picture.pixels.resize(count);
      for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = data + i * 4;
        picture.pixels[i] = (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
      }
    }
    free(reply);
    return picture;
  }

  uint32_t Pid(xcb_window_t window) {
    const std::string value = Property(window, "_NET_WM_PID", XCB_ATOM_CARDINAL);
    if (value.size() != sizeof(uint32_t)) return 0;
    uint32_t pid = 0;
    std::memcpy(&pid, value.data(), sizeof pid);
    return pid;
  }

  std::string Property(xcb_window_t window, const char* name,
                       xcb_atom_t type = XCB_GET_PROPERTY_TYPE_ANY) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, Atom(name), type, 0, 1024), nullptr);
    if (reply == nullptr) return {};
    const int length = xcb_get_property_value_length(reply);
    std::string value(static_cast<const char*>(xcb_get_property_value(reply)),
                      static_cast<size_t>(length > 0 ? length : 0));
    free(reply);
    return value;
  }

  xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(strlen(name)), name),
        nullptr);
    if (reply == nullptr) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
  }

  std::string AtomName(xcb_atom_t atom) {
    xcb_get_atom_name_reply_t* reply =
        xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr);
    if (reply == nullptr) return {};
    std::string name(xcb_get_atom_name_name(reply),
                     static_cast<size_t>(xcb_get_atom_name_name_length(reply)));
    free(reply);
    return name;
  }

  int screen_number_ = 0;
  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
};

}  // namespace tavik::test
