// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/quibo.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include "engine/game.h"
#include "ui/colors.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_keys.h"
#include "ui/fonts.h"
#include "ui/game_pictures.h"
#include "ui/panel3d.h"
#include "ui/twips.h"

namespace tavik {
namespace {

constexpr int kWidth = 5148;
constexpr int kHeight = 2736;

}  // namespace

Quibo::Quibo(QWidget* main_window, const Game& game)
    : QDialog(main_window, ui::kTitleOnly),
      background_(GamePicture(QStringLiteral("bonus_background"))) {
  setObjectName(QStringLiteral("Quibo"));
  setModal(true);
  setWindowTitle(QString::fromStdString(game.Local(TextId::kCongratulations)));
  setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));
  setPalette(GamePalette());
  setFont(SansFont(7.8, true));

  panel_ = ui::Place(new Panel3D(this), QStringLiteral("SSPanel1"), 2640, 120, 2412, 2052);
  panel_->setBevelWidth(2);
  panel_->setFont(SansFont(12, true));
  panel_->setWordWrap(true);
  panel_->setCaption(QString::fromStdString(game.Local(TextId::kBonusWon)));

  ok_ = new QPushButton(QStringLiteral("Super !"), this);
  ok_->setObjectName(QStringLiteral("OK"));
  ok_->setFont(SansFont(7.8));
  ok_->setGeometry(TwipsRect(3000, 2280, 1935, 375));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  // The button has the focus from the start: Enter and the space bar close
  // the window at once. A key still held from the word that filled the line
  // repeats: its repeats are not a press.
  ok_->setDefault(true);
  ok_->installEventFilter(this);

  // Lies outside the window and does nothing; the focus no longer rests
  // there, and neither Tab nor a screen reader meets it.
  bid_ = ui::Place(new QPushButton(QStringLiteral("Bid"), this), QStringLiteral("Bid"), 6600, 240,
                   1935, 375);
  bid_->setFocusPolicy(Qt::NoFocus);
  ui::HideFromTree(bid_);
  ui::ShowFocusMarks(this);

  if (main_window != nullptr) {
    const QRect main = main_window->window()->frameGeometry();
    move(main.x() + main.width() / 2 - width() / 2, main.y() + main.height() / 2 - height() / 2);
  }
}

bool Quibo::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) ok_->setFocus(Qt::ActiveWindowFocusReason);
  return QDialog::event(event);
}

bool Quibo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ok_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
      static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void Quibo::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ok_->setFocus(Qt::OtherFocusReason);
}

void Quibo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ColorFromBgr(ui::kDialogGrey));
  painter.drawPixmap(0, 0, background_);
}

}  // namespace tavik
