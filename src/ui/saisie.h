// SPDX-License-Identifier: GPL-3.0-or-later
// The name entry of a new high score: three to six letters, one per key
// stroke; Enter with three letters or more is the only way out.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "ui/typed_key.h"
#include "windows/saisie.h"

class QGroupBox;
class QLabel;

namespace tavik {

class Game;
class Panel3D;

namespace ui {

class Saisie : public QDialog {
  Q_OBJECT

 public:
  Saisie(Game& game, QWidget* parent = nullptr);

  const SaisieModel& form() const { return form_; }
  int beeps() const { return beeps_; }

  // Neither Escape nor the window's frame closes it.
  void reject() override {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void Render();

  SaisieModel form_;
  KeyRepeats key_repeats_;
  int beeps_ = 0;
  QGroupBox* Fond_ = nullptr;
  std::array<Panel3D*, SaisieModel::kMaxLetters> Relief_{};
  std::array<QLabel*, SaisieModel::kMaxLetters> Saisie1_{};
  bool english_ = false;  // the language the cells are named in
};

}  // namespace ui
}  // namespace tavik
