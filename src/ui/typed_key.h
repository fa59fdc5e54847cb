// SPDX-License-Identifier: GPL-3.0-or-later
// The character a key press types, as the game's key handlers take it: a
// Windows-1252 code, Backspace 8 and Enter 13.
#pragma once

#include <QKeyEvent>
#include <string>

#include "text/codepage.h"

namespace tavik::ui {

// Which control characters a window takes as typed. The main window takes
// only Backspace, Enter and Escape, as the game's key-press handler knows
// them: Delete is a key (the key-down handler clears the row with it) and
// types nothing, and Tab or Ctrl+letter type nothing either. The dialogs that
// take typed letters (the name, the word manager) take every character a key
// types, Delete (127) and the control characters included.
enum class ControlCharacters { kEditingOnly, kAll };

// -1 for a key that types nothing (Shift, the arrows, the function keys, a
// dead key until the letter it marks), more than one character, or one the
// code page cannot hold. Backspace is 8 and Enter (either key) 13 whatever
// text the key carries.
inline int TypedCode(const QKeyEvent* event, ControlCharacters controls) {
  switch (event->key()) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    default:
      break;
  }
  const QString text = event->text();
  if (text.size() != 1) return -1;
  const auto bytes = Utf8ToCp1252(text.toStdString());
  if (!bytes || bytes->size() != 1) return -1;
  const int code = static_cast<unsigned char>((*bytes)[0]);
  if (controls == ControlCharacters::kEditingOnly && (code == 0x7F || (code < 0x20 && code != 27))) {
    return -1;
  }
  return code;
}

// Tells a held key's repeats from the player's own strokes. The window
// system repeats a held key as a release and a press of the same key at the
// same moment. Qt marks them as repeats only when it sees both together: on
// an X server it leaves some releases unmarked (the first and the last of a
// run, more when a window repaints between them), and the window then takes
// the press that follows for a new stroke. So a press of the key just
// released, by the server's clock within 20 ms of that release (the pair
// comes within a millisecond; a busy server may part it a little), is a
// repeat whatever its mark: no hand releases and strikes a key again that
// fast. Keys that come from no keyboard (no scan
// code) follow Qt's mark only.
class KeyRepeats {
 public:
  static constexpr quint64 kRepeatPairMilliseconds = 20;

  // True for a press that repeats a held key after a release Qt did not
  // mark: the window ignores it (the presses Qt marks go on as before, after
  // their marked release). Takes every key event of the window.
  bool IsRepeatedPress(const QKeyEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
      released_code_ = event->nativeScanCode();
      released_at_ = event->timestamp();
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const bool follows_release = released_code_ != 0 && event->nativeScanCode() == released_code_ &&
                                 event->timestamp() - released_at_ <= kRepeatPairMilliseconds;
    released_code_ = 0;
    return follows_release;
  }

 private:
  quint32 released_code_ = 0;
  quint64 released_at_ = 0;
};

}  // namespace tavik::ui
