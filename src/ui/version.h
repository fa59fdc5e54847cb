// SPDX-License-Identifier: GPL-3.0-or-later
// The first-start language choice: French, English, or "Other countries",
// which only explains that the interface has these two languages. The dialog
// stays until French or English is chosen.
#pragma once

#include <QDialog>
#include <array>

class QPushButton;

namespace tavik {

class Game;
class Panel3D;

namespace ui {

class Version : public QDialog {
  Q_OBJECT

 public:
  Version(Game& game, QWidget* parent = nullptr);

  // Escape and the window manager's close request leave it open: the game
  // needs a language once it has closed.
  void reject() override {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Choose(int choice);

  Game& game_;
  Panel3D* Intro_ = nullptr;
  std::array<Panel3D*, 3> Drapeaux_{};
  Panel3D* Fond2_ = nullptr;
  std::array<QPushButton*, 3> Choix_{};
};

}  // namespace ui
}  // namespace tavik
