// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: difficulty, word check, time per attempt, word length,
// on-screen keyboard, language and colours, with the live score coefficient.
// OK is the only way out; Enter does nothing (the hidden default button
// Bidon takes it).
#pragma once

#include <QDialog>
#include <array>

#include "windows/regles.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QScrollBar;

namespace tavik {

class Game;
class Panel3D;

namespace ui {

class regles : public QDialog {
  Q_OBJECT

 public:
  regles(Game& game, QWidget* parent = nullptr);

  const ReglesDialog& form() const { return form_; }

  // There is no cancel: Escape and the window manager's close request leave
  // the dialog open.
  void reject() override {}

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  void Connect();
  // Shows the form's captions and values in the controls.
  void Render();
  void ParkFocus();
  // The keyboard paths and the screen reader's view of the controls, set
  // once they are built; their names follow the form at each Render.
  void DescribeOnce();
  void NameControls();

  ReglesDialog form_;
  const Game& game_;
  std::array<QGroupBox*, 8> Fon_{};
  std::array<QRadioButton*, 3> Lettre_{};
  QCheckBox* Bouton_ = nullptr;
  QCheckBox* Bouton2_ = nullptr;
  QScrollBar* Scrolling_ = nullptr;
  Panel3D* InterTemps_ = nullptr;
  QScrollBar* VScroll1_ = nullptr;
  Panel3D* Nombre_ = nullptr;
  Panel3D* AffPoids_ = nullptr;
  std::array<QRadioButton*, 2> Langue_{};
  std::array<Panel3D*, 2> Drapeau_{};
  std::array<Panel3D*, 2> ArrowMarks_{};  // "--" and "+" beside VScroll1
  std::array<Panel3D*, 2> ScrollingMarks_{};  // the same beside Scrolling
  QCheckBox* Bouton3_ = nullptr;
  std::array<QRadioButton*, 2> Clavier_{};
  std::array<Panel3D*, 2> Ncouleur_{};
  Panel3D* ChoixFond1_ = nullptr;
  Panel3D* ChoixFond2_ = nullptr;
  std::array<Panel3D*, kPaletteCells> Nc_{};
  QPushButton* OK_ = nullptr;
  QPushButton* Bidon_ = nullptr;
  std::array<QButtonGroup*, 3> options_{};  // difficulty, language, keyboard layout
};

}  // namespace ui
}  // namespace tavik
