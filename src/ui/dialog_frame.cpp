// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_frame.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include "ui/colors.h"
#include "ui/dialog_keys.h"
#include "ui/fonts.h"
#include "ui/grooves.h"
#include "ui/panel3d.h"

namespace tavik::ui {

void SetUpDialogFrame(QDialog* dialog, const DialogFrame& frame) {
  dialog->setObjectName(QString::fromLatin1(frame.name));
  dialog->setWindowFlags(frame.flags);
  dialog->setModal(true);
  dialog->setFixedSize(TwipsToPixels(frame.width), TwipsToPixels(frame.height));
  dialog->setAutoFillBackground(true);
  // Every text in the game's own colours, never the desktop theme's.
  dialog->setPalette(GamePalette(ColorFromBgr(kDialogGrey)));
  // Texts that a window sets before it is shown fit their controls; the
  // windows fit the texts they change later themselves.
  dialog->installEventFilter(new CaptionFitter(dialog));
  ShowFocusMarks(dialog);
}

bool CaptionFitter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    FitCaptions(static_cast<QWidget*>(watched));
  }
  return false;
}

LetterCell AddLetterCell(QWidget* frame, int index, int top) {
  auto* cell = new Panel3D(frame);
  cell->setObjectName(QStringLiteral("Relief(%1)").arg(index));
  cell->setGeometry(TwipsRect(120 + 600 * index, top, 612, 612));
  cell->setBackColor(ColorFromBgr(kDialogGrey));
  cell->setBevel(Panel3D::Bevel::Raised);
  cell->setBevelWidth(3);
  auto* letter = new QLabel(cell);
  letter->setObjectName(QStringLiteral("Saisie1(%1)").arg(index));
  letter->setGeometry(TwipsRect(120, 90, 375, 375));
  letter->setFont(SansFont(18));
  letter->setAlignment(Qt::AlignCenter);
  letter->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
  return {cell, letter};
}

void PaintButtonGrooves(QWidget* dialog, int left, int right, int top) {
  QPainter painter(dialog);
  PaintGrooves(painter, left, right, {top, top + 60, top + 120}, ColorFromBgr(kGrooveDark));
}

}  // namespace tavik::ui
