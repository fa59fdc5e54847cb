// SPDX-License-Identifier: GPL-3.0-or-later
// The sound settings window: thirteen event rows with their files, the
// try-out and file-selection buttons, the on/off switch, and OK, the only
// way out. It renders the SoundSettings model and forwards every click.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "settings/game_settings.h"
#include "windows/sons.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QButtonGroup;
class QRadioButton;

namespace tavik {

class Game;
class Panel3D;

namespace ui {

// A button that a focused Enter presses as well as Space, in a window that
// has no default button.
class FocusButton : public QPushButton {
  Q_OBJECT

 public:
  explicit FocusButton(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A read-only file box: it takes no key, shows no caret, and reports a
// click (on the press) and a double-click.
class EventFileBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit EventFileBox(QWidget* parent = nullptr);

  // Shows the text in the given colour. A path too long for the box loses
  // letters in the middle of its folders, never of its file name.
  void Show(const QString& text, const QColor& fore);
  // The text as the box draws it, and the room it has for it.
  QString ShownText() const;
  QRect TextArea() const;

 signals:
  void clicked();
  void doubleClicked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

class Sons : public QDialog {
  Q_OBJECT

 public:
  // main_window: the window it centres on, and its chooser too.
  Sons(Game& game, QWidget* main_window = nullptr);

  const SoundSettings& form() const { return form_; }

  // There is no cancel: Escape and the window manager's close request leave
  // the window open; OK closes it.
  void reject() override {}

  // Runs the file chooser for the selected event, then shows its choice.
  void OpenChooser();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Build();
  void Connect();
  // Shows the model in the controls.
  void Render();
  void ParkFocus();
  // The keyboard paths and the screen reader's view of the controls, set
  // once they are built; their names follow the model at each Render.
  void DescribeOnce();
  void NameControls();

  SoundSettings form_;
  const Game& game_;
  bool english_ = false;
  QWidget* main_window_;
  std::array<QGroupBox*, 2> Fond_{};
  std::array<QRadioButton*, kSoundEventCount> NumEvent_{};
  std::array<Panel3D*, kSoundEventCount> Event_{};
  std::array<EventFileBox*, kSoundEventCount> EventFic_{};
  std::array<Panel3D*, 3> Libelle_{};
  std::array<QLabel*, 3> LibelleText_{};  // the captions of Libellé(0..2)
  QCheckBox* ActivationWav_ = nullptr;
  FocusButton* PlayFic_ = nullptr;
  FocusButton* OpenFic_ = nullptr;
  FocusButton* OK_ = nullptr;
  FocusButton* Bid_ = nullptr;
  QButtonGroup* options_ = nullptr;
};

}  // namespace ui
}  // namespace tavik
