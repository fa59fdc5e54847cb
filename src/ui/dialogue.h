// SPDX-License-Identifier: GPL-3.0-or-later
// The WAV file chooser of the sound settings: a drive list, a directory
// tree, the WAV files of the directory, the chosen name, and the buttons
// try-out, OK and "No sound" (the default: Enter chooses no sound). Its
// choices go to the selected event of the sound settings.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "windows/dialogue.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace tavik {

class Panel3D;
class SoundSettings;

namespace ui {

class Dialogue : public QDialog {
  Q_OBJECT

 public:
  // parent: the sound settings window; main_window: the window it centres
  // on; changed: runs whenever the selected event's file changes.
  Dialogue(SoundSettings& sounds, QWidget* parent, QWidget* main_window,
           std::function<void()> changed = {});

  const SoundFileChooser& form() const { return form_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Build();
  void Connect();
  // Moves the lists to a directory, as a change of Dir1 does.
  void ChangeDirectory(const std::string& directory);
  void FillDrives();
  void FillDirectories();
  void FillFiles();
  void Render();

  SoundFileChooser form_;
  std::function<void()> changed_;
  bool english_;  // the language the controls are named in
  std::vector<DriveEntry> drives_;
  QComboBox* Drive1_ = nullptr;
  QTreeWidget* Dir1_ = nullptr;
  QListWidget* File1_ = nullptr;
  QLabel* Label1_ = nullptr;
  Panel3D* NomWave_ = nullptr;
  QPushButton* PlayFic_ = nullptr;
  QPushButton* Ouvrir_ = nullptr;
  QPushButton* Annuler_ = nullptr;
};

}  // namespace ui
}  // namespace tavik
