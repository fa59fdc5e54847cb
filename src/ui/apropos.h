// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: the title picture, the version, two pictures centred in
// their frames, and the one button that closes it (Enter too).
#pragma once

#include <QDialog>

#include "windows/apropos.h"

class QFrame;
class QLabel;
class QPushButton;

namespace tavik {

class Game;

namespace ui {

class Apropos : public QDialog {
  Q_OBJECT

 public:
  Apropos(const Game& game, QWidget* parent = nullptr);

  const AproposDialog& form() const { return form_; }

  // Only its button closes it.
  void reject() override {}

 private:
  AproposDialog form_;
  QLabel* Picture1_ = nullptr;
  QLabel* Label2_ = nullptr;
  QFrame* Picture2_ = nullptr;
  QLabel* Picture5_ = nullptr;
  QFrame* Picture4_ = nullptr;
  QLabel* Picture3_ = nullptr;
  QPushButton* OK_ = nullptr;
};

}  // namespace ui
}  // namespace tavik
