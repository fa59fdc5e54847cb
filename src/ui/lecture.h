// SPDX-License-Identifier: GPL-3.0-or-later
// The small loading window: the title picture, the version, the loading
// caption and a progress bar, shown while the dictionary is read.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <functional>

#include "dictionary/word_list.h"

class QLabel;

namespace tavik {

class Panel3D;

class Lecture : public QDialog {
  Q_OBJECT

 public:
  using Load = std::function<void(const Progress&)>;

  // Opens centred on main_window (the main window's frame, in pixels). Once
  // the window is on the screen and painted, its one-shot timer sets the
  // caption and runs `load`, which reports its progress; the window then
  // closes itself.
  Lecture(QWidget* parent, const QRect& main_window, QString caption, Load load);

  // What is loading, shown in Panneau once the window is on the screen.
  const QString& caption() const { return caption_; }
  Panel3D* Panneau() const { return panneau_; }
  Panel3D* Pourcent() const { return pourcent_; }

 public slots:
  // The window has no cancel: Escape and the close button do nothing, so the
  // load always runs.
  void reject() override {}

 private:
  void OnTimer1();

  QString caption_;
  Load load_;
  QTimer timer1_;
  QElapsedTimer waited_for_screen_;
  QLabel* picture1_ = nullptr;
  QLabel* label1_ = nullptr;
  Panel3D* panneau_ = nullptr;
  Panel3D* pourcent_ = nullptr;
};

}  // namespace tavik
