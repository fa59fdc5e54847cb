// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message boxes: a stop sign for errors, an exclamation mark for
// information and a Yes/No question whose default answer is No.
#pragma once

#include <QString>

class QWidget;

namespace tavik {

// The style numbers the game uses for its boxes.
enum class MessageStyle { Stop = 16, Exclamation = 48, Question = 292 };

// The button that closed the box.
enum class MessageAnswer { Ok = 1, Yes = 6, No = 7 };

struct MessageButtons {
  // Captions of the question's buttons in the player's language; empty ones
  // read "Yes" and "No". The OK button always reads "OK".
  QString yes;
  QString no;
};

inline const QString kDefaultMessageTitle = QStringLiteral("Tavik 98");

// The text a box shows: carriage returns, which join the two texts of a
// message, become line breaks.
QString MessageBoxText(const QString& text);

// Shows a modal box over parent and returns the answer. An empty title gives
// "Tavik 98". A question answered by Enter, Escape or the window's close
// button gives No.
MessageAnswer ShowMessage(QWidget* parent, const QString& text, MessageStyle style,
                          const QString& title = QString(),
                          const MessageButtons& buttons = MessageButtons());

}  // namespace tavik
