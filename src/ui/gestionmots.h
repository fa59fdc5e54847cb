// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary manager: 26 letter panels choose the words the list shows;
// a word typed on the keyboard (one letter per key stroke) or picked in the
// list is inserted or deleted; Quit rewrites the file when it changed.
#pragma once

#include <QDialog>
#include <array>

#include "ui/typed_key.h"
#include "windows/gestionmots.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tavik {

class Game;
class Panel3D;

namespace ui {

class GestionMots : public QDialog {
  Q_OBJECT

 public:
  GestionMots(Game& game, QWidget* parent = nullptr);

  const GestionMotsModel& form() const { return form_; }
  // Beeps given since the window opened.
  int beeps() const { return beeps_; }

  // No cancel key: the manager closes only through Quit, not through Escape
  // or the close request.
  void reject() override {}

 protected:
  // The window sees every key before its controls.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Render();
  void FocusOkay();
  void ClickOkay();
  void ClickQuit();
  void Beep();

  GestionMotsModel form_;
  KeyRepeats key_repeats_;
  int beeps_ = 0;
  bool rendering_ = false;
  int shown_fills_ = -1;
  int shown_scrolls_ = 0;
  bool english_ = false;  // the language the controls are named in

  QListWidget* Scan_ = nullptr;
  std::array<Panel3D*, 26> Key_{};  // Key(65) to Key(90)
  QGroupBox* Fond0_ = nullptr;
  QRadioButton* Ajouter_ = nullptr;
  QRadioButton* Supprimer_ = nullptr;
  QGroupBox* Fond1_ = nullptr;
  std::array<Panel3D*, 7> Relief_{};
  std::array<QLabel*, 7> Saisie1_{};
  QPushButton* OKAY_ = nullptr;
  Panel3D* Etat_ = nullptr;
  Panel3D* NbMots_ = nullptr;
  QPushButton* OK_ = nullptr;
};

}  // namespace ui
}  // namespace tavik
