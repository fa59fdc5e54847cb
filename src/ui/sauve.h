// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game window: asks whether to save a game stopped between two
// words (Yes or No), or tells that the next game resumes the saved one (OK).
// It opens centred on the screen and closes only through its buttons.
#pragma once

#include <QDialog>
#include <cstdint>

#include "windows/sauve.h"

class QLabel;
class QPushButton;

namespace tavik {

class Game;

namespace ui {

class Sauve : public QDialog {
  Q_OBJECT

 public:
  Sauve(Game& game, int16_t save_prompt_mode, QWidget* parent = nullptr);

  const SauveDialog& form() const { return form_; }

  void reject() override {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  SauveDialog form_;
  QLabel* Picture1_ = nullptr;
  QLabel* Picture2_ = nullptr;
  QLabel* Message_ = nullptr;
  QPushButton* Oui_ = nullptr;
  QPushButton* OK_ = nullptr;
  QPushButton* Non_ = nullptr;
};

}  // namespace ui
}  // namespace tavik
