// SPDX-License-Identifier: GPL-3.0-or-later
// The unknown-word question: the attempt in large letter cells, Yes (the
// default, Enter) adds it to the dictionary, No is reached only by a click.
// It opens a little right of and below the main window's centre.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "windows/ajoutmot.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tavik {

class Game;
class Panel3D;

namespace ui {

class AjoutMot : public QDialog {
  Q_OBJECT

 public:
  AjoutMot(Game& game, QWidget* parent = nullptr);

  const AjoutMotModel& form() const { return form_; }
  // kAddWordYes or kAddWordNo; No until a button closes the window.
  int16_t answer() const { return answer_; }

  // No cancel key: neither Escape nor the close request closes it.
  void reject() override {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Render();
  void ClickYes();
  void ClickNo();

  AjoutMotModel form_;
  int16_t answer_ = kAddWordNo;

  QGroupBox* Fond_ = nullptr;
  std::array<Panel3D*, 7> Relief_{};
  std::array<QLabel*, 7> Saisie1_{};
  Panel3D* NbMots_ = nullptr;
  QPushButton* OKAY_ = nullptr;
  QPushButton* Annuler_ = nullptr;
  bool english_ = false;  // the language the cells are named in
};

}  // namespace ui
}  // namespace tavik
