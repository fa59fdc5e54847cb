// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus window: congratulations for a full line of the ball grid.
#pragma once

#include <QDialog>
#include <QPixmap>

class QPushButton;

namespace tavik {

class Game;
class Panel3D;

class Quibo : public QDialog {
  Q_OBJECT

 public:
  // Opens centred on main_window, which may be null (then on its own place).
  Quibo(QWidget* main_window, const Game& game);

  Panel3D* SSPanel1() const { return panel_; }
  QPushButton* OK() const { return ok_; }
  QPushButton* Bid() const { return bid_; }

 public slots:
  // Only "Super !" closes the window: Escape and the close button do nothing.
  void reject() override {}

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap background_;
  Panel3D* panel_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* bid_ = nullptr;
};

}  // namespace tavik
