// A client of its own on the X server the game draws on: finds the game's
// windows, reads their place and picture, and acts on them as a player
// would (close request, key strokes, mouse clicks), by events sent through
// the server.
#pragma once

#include <xcb/xcb.h>

#include <QImage>
#include <QRect>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace tavik::test {

// Holds one xcb connection to the server named by DISPLAY and the root window of that display's
// screen, and answers each question with a blocking request whose reply is freed before the method
// returns. Windows are found by listing the root's direct children and keeping the mapped ones
// whose _NET_WM_PID matches. Their names, class, place and pixels are then read from the server.
// Closing, keys and clicks are sent as synthetic events through xcb_send_event, not as real input
// devices. Callers check ok() first, since a failed connection or a missing screen leaves root_ at
// 0.
class XClient {
 public:
  XClient() : connection_(xcb_connect(nullptr, &screen_number_)) {
    if (xcb_connection_has_error(connection_) != 0) return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // xcb_connect stores the screen named in DISPLAY, so ":0.1" gives 1 and the iterator steps
    // once; if the setup lists fewer screens, root_ stays 0.
    for (int i = 0; i < screen_number_ && it.rem > 0; ++i) xcb_screen_next(&it);
    if (it.rem > 0) root_ = it.data->root;
  }
  ~XClient() { xcb_disconnect(connection_); }
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;

  // Both tests are needed: a connection without error can still name a screen the server lacks.
  bool ok() const { return xcb_connection_has_error(connection_) == 0 && root_ != 0; }

  // The top-level windows on the screen that belong to process `pid`.
  std::vector<xcb_window_t> ShownOf(uint32_t pid) {
    std::vector<xcb_window_t> found;
    // Only direct children of the root are looked at, so a window nested deeper is not found.
    for (xcb_window_t window : TopLevels()) {
      // Pid gives 0 for a missing or malformed property, so asking for pid 0 would match all such
      // windows.
      if (IsViewable(window) && Pid(window) == pid) found.push_back(window);
    }
    return found;
  }

  std::string Title(xcb_window_t window) {
    // The _NET_WM_NAME property is preferred, and WM_NAME is read only when the first is absent or
    // empty.
    for (const char* property : {"_NET_WM_NAME", "WM_NAME"}) {
      const std::string title = Property(window, property);
      if (!title.empty()) return title;
    }
    return {};
  }

  // The instance and class names, as "instance/class".
  std::string WindowClass(xcb_window_t window) {
    // WM_CLASS holds two NUL-ended strings, e.g. "game\0Game\0": the first NUL becomes '/' and the
    // trailing one is dropped, giving "game/Game".
    std::string value = Property(window, "WM_CLASS", XCB_ATOM_STRING);
    const size_t nul = value.find('\0');
    if (nul != std::string::npos) value[nul] = '/';
    while (!value.empty() && value.back() == '\0') value.pop_back();
    return value;
  }

  // Place on the screen and size.
  QRect Geometry(xcb_window_t window) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    if (geometry == nullptr) return {};
    // x and y are relative to the parent, which for a child of the root is the place on the
    // screen.
    const QRect rect(geometry->x, geometry->y, geometry->width, geometry->height);
    free(geometry);
    return rect;
  }

  // Asks the window to close, as the close button of its frame does.
  void RequestClose(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    // The first data word names WM_DELETE_WINDOW; the window's client decides whether to close.
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With no propagation and an empty event mask, the server delivers the event to the client
    // that created the window.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
  }

  // Presses and releases the key that gives `keysym` (an X keysym: 'a' for
  // the letter, 0xff0d for Return). False when the keyboard has no such key.
  bool Type(xcb_window_t window, uint32_t keysym) {
    const xcb_keycode_t code = KeycodeOf(keysym);
    // Keycode 0 is never a real key, so it marks "not found".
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
      // Propagation is on; the mask limits delivery to clients that selected key events on the
      // window.
      xcb_send_event(connection_, 1, window,
                     type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                     reinterpret_cast<const char*>(&key));
    }
    xcb_flush(connection_);
    return true;
  }

  // A left click at `x`, `y` in the window's own pixels.
  void Click(xcb_window_t window, int x, int y) {
    const QRect place = Geometry(window);
    for (uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
      xcb_button_press_event_t button{};
      button.response_type = type;
      button.detail = 1;
      button.time = XCB_CURRENT_TIME;
      button.root = root_;
      button.event = window;
      button.child = XCB_NONE;
      // The casts to int16_t wrap for positions beyond 32767.
      button.root_x = static_cast<int16_t>(place.x() + x);
      button.root_y = static_cast<int16_t>(place.y() + y);
      button.event_x = static_cast<int16_t>(x);
      button.event_y = static_cast<int16_t>(y);
      // The release carries Button1 in its state, because the button was down just before it went
      // up.
      button.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
      button.same_screen = 1;
      xcb_send_event(
          connection_, 1, window,
          type == XCB_BUTTON_PRESS ? XCB_EVENT_MASK_BUTTON_PRESS : XCB_EVENT_MASK_BUTTON_RELEASE,
          reinterpret_cast<const char*>(&button));
    }
    xcb_flush(connection_);
  }

  // The window's picture as the server holds it (a null image on failure).
  QImage Picture(xcb_window_t window) {
    const QRect place = Geometry(window);
    // An empty geometry, such as a window that has gone, gives a null image without asking for
    // pixels.
    if (place.isEmpty()) return {};
    xcb_get_image_reply_t* reply =
        xcb_get_image_reply(connection_,
                            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          static_cast<uint16_t>(place.width()),
                                          static_cast<uint16_t>(place.height()), ~0u),
                            nullptr);
    if (reply == nullptr) return {};
    QImage image;
    const int length = xcb_get_image_data_length(reply);
    // 24-bit colour is held in 32-bit pixels, blue first: Qt's RGB32.
    if ((reply->depth == 24 || reply->depth == 32) &&
        length == place.width() * place.height() * 4) {
      image = QImage(place.width(), place.height(), QImage::Format_RGB32);
      const uint8_t* data = xcb_get_image_data(reply);
      for (int y = 0; y < place.height(); ++y) {
        // Copied row by row because QImage lines may be padded differently from the reply.
        std::memcpy(image.scanLine(y), data + static_cast<size_t>(y) * place.width() * 4,
                    static_cast<size_t>(place.width()) * 4);
      }
    }
    free(reply);
    return image;
  }

 private:
  std::vector<xcb_window_t> TopLevels() {
    std::vector<xcb_window_t> windows;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr);
    if (tree == nullptr) return windows;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    windows.assign(children, children + xcb_query_tree_children_length(tree));
    free(tree);
    return windows;
  }

  bool IsViewable(xcb_window_t window) {
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr);
    if (attributes == nullptr) return false;
    const bool viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attributes);
    return viewable;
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

  xcb_keycode_t KeycodeOf(uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const uint8_t first = setup->min_keycode;
    // With min_keycode 8 and max_keycode 255 this gives 248 keys, which still fits in uint8_t.
    const uint8_t count = static_cast<uint8_t>(setup->max_keycode - first + 1);
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, first, count), nullptr);
    if (mapping == nullptr) return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    const int per_code = mapping->keysyms_per_keycode;
    xcb_keycode_t found = 0;
    // The unshifted symbol of each key only, so that no modifier is needed.
    for (int i = 0; i < count && found == 0; ++i) {
      // Only column 0 is compared, so 'A' or any symbol on a shifted level gives 0, and the first
      // matching key wins.
      if (per_code > 0 && symbols[i * per_code] == keysym) {
        found = static_cast<xcb_keycode_t>(first + i);
      }
    }
    free(mapping);
    return found;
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

  // Declared before connection_ so its default of 0 is set before the constructor's xcb_connect
  // writes the screen number into it.
  int screen_number_ = 0;
  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
};

}  // namespace tavik::test
