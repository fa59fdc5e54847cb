// The character a key press types, as the game's key handlers take it: a
// Windows-1252 code, Backspace 8 and Enter 13.
#pragma once

#include <QKeyEvent>
#include <string>

#include "text/codepage.h"

namespace tavik::ui {

// -1 for a key that types nothing (Shift, the arrows, the function keys) or a
// character the code page cannot hold.
inline int TypedCode(const QKeyEvent* event) {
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
  return static_cast<unsigned char>((*bytes)[0]);
}

}  // namespace tavik::ui
