// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_box.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "ui/colors.h"

namespace tavik {

// Carriage-return pairs are replaced before lone returns, so each pair becomes one line break
// rather than two: "A\r\nB" and "A\rB" both come out as "A\nB".
QString MessageBoxText(const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

MessageAnswer ShowMessage(QWidget* parent, const QString& text, MessageStyle style,
                          const QString& title, const MessageButtons& buttons) {
  // The box is watched through a QPointer because destroying the parent during exec() also
  // destroys the box, and the code after exec() must be able to tell.
  QPointer<QMessageBox> box = new QMessageBox(parent);
  box->setPalette(GamePalette());
  box->setWindowTitle(title.isEmpty() ? kDefaultMessageTitle : title);
  box->setText(MessageBoxText(text));
  // Plain text makes any markup in the message show as typed rather than be interpreted.
  box->setTextFormat(Qt::PlainText);

  QPushButton* ok = nullptr;
  QPushButton* yes = nullptr;
  QPushButton* no = nullptr;  // also the answer to Enter and Escape
  // Stop and Exclamation share one OK button that answers both Enter and Escape; a question gets
  // Yes and No, with No on both keys.
  switch (style) {
    case MessageStyle::Stop:
    case MessageStyle::Exclamation:
      box->setIcon(style == MessageStyle::Stop ? QMessageBox::Critical : QMessageBox::Warning);
      ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
      box->setDefaultButton(ok);
      box->setEscapeButton(ok);
      break;
    case MessageStyle::Question:
      box->setIcon(QMessageBox::Question);
      yes = box->addButton(buttons.yes.isEmpty() ? QStringLiteral("Yes") : buttons.yes,
                           QMessageBox::YesRole);
      no = box->addButton(buttons.no.isEmpty() ? QStringLiteral("No") : buttons.no,
                          QMessageBox::NoRole);
      box->setDefaultButton(no);
      box->setEscapeButton(no);
      break;
  }

  box->exec();
  // The parent may have gone while the box ran its own loop.
  if (!box) return style == MessageStyle::Question ? MessageAnswer::No : MessageAnswer::Ok;
  // The clicked button is compared before the box is deleted, since the button pointers die with
  // it.
  const bool yes_pressed = yes != nullptr && box->clickedButton() == yes;
  delete box;
  // A box that is not a question answers Ok however it was closed.
  if (style != MessageStyle::Question) return MessageAnswer::Ok;
  return yes_pressed ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace tavik
