// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/quibo.h"

#include <QPainter>
#include <QPushButton>

#include "engine/game.h"
#include "ui/colors.h"
#include "ui/dialog_frame.h"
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
  setWindowTitle(QString::fromStdString(game.Local(128)));
  setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));
  setPalette(GamePalette());
  setFont(SansFont(7.8, true));

  panel_ = ui::Place(new Panel3D(this), QStringLiteral("SSPanel1"), 2640, 120, 2412, 2052);
  panel_->setBevelWidth(2);
  panel_->setFont(SansFont(12, true));
  panel_->setWordWrap(true);
  panel_->setCaption(QString::fromStdString(game.Local(130)));

  ok_ = new QPushButton(QStringLiteral("Super !"), this);
  ok_->setObjectName(QStringLiteral("OK"));
  ok_->setFont(SansFont(7.8));
  ok_->setGeometry(TwipsRect(3000, 2280, 1935, 375));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  // Lies outside the window and does nothing: it holds the focus so that
  // Enter and the space bar do not close the window.
  bid_ = ui::Place(new QPushButton(QStringLiteral("Bid"), this), QStringLiteral("Bid"), 6600, 240,
                   1935, 375);

  if (main_window != nullptr) {
    const QRect main = main_window->window()->frameGeometry();
    move(main.x() + main.width() / 2 - width() / 2, main.y() + main.height() / 2 - height() / 2);
  }
}

bool Quibo::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) bid_->setFocus();
  return QDialog::event(event);
}

void Quibo::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  bid_->setFocus();
}

void Quibo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ColorFromBgr(ui::kDialogGrey));
  painter.drawPixmap(0, 0, background_);
}

}  // namespace tavik
