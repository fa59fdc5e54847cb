// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests of the game's dialogs share: a game directory with
// small data files that becomes the working directory, a silent sound player,
// the main window started in it, a way to act on a modal window once it is
// on screen and to close it should a check fail, and the player's clicks
// and keys.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/word_list.h"
#include "engine/game.h"
#include "scores/score_table.h"
#include "settings/game_settings.h"
#include "silent_host.h"
#include "sound/sound_player.h"
#include "ui/panel3d.h"
#include "ui/zizadi95.h"

namespace tavik::uitest {

using test::SilentPlayer;

// A fresh directory holding one-word dictionaries of both languages and
// lengths and cleared score files; it is the working directory for as long
// as the object lives.
class GameDir {
 public:
  explicit GameDir(const std::string& word7 = "ABRICOT", const std::string& word6 = "BALLON") {
    old_ = QDir::currentPath();
    path_ = dir_.path().toStdString();
    for (const char* name : {"tavik98.da7", "tavik98.dk7"}) WriteWords(name, 7, word7);
    for (const char* name : {"tavik98.da6", "tavik98.dk6"}) WriteWords(name, 6, word6);
    for (const char* name : {"tavik98.SC6", "tavik98.SC7"}) {
      WriteScoreFile(File(name), ClearedScoreTable());
    }
    QDir::setCurrent(dir_.path());
  }
  ~GameDir() { QDir::setCurrent(old_); }
  GameDir(const GameDir&) = delete;
  GameDir& operator=(const GameDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  bool Exists(const std::string& name) const {
    return QFile::exists(QString::fromStdString(File(name)));
  }
  QByteArray Read(const std::string& name) const {
    QFile file(QString::fromStdString(File(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // The settings of a first start that has chosen the given language.
  GameSettings Settings(const std::string& langage = "0") const {
    GameSettings s = DefaultSettings(path_);
    s.Langage = langage;
    return s;
  }
  void WriteSettings(const GameSettings& settings) const { SaveSettings(path_, settings); }

 private:
  void WriteWords(const char* name, int length, const std::string& word) {
    WordList list;
    list.length = length;
    list.entries = {word};
    SaveDictionary(File(name), list);
  }

  QTemporaryDir dir_;
  QString old_;
  std::string path_;
};

// The main window of a game in the working directory, loaded and shown.
inline std::unique_ptr<Zizadi95> StartMainWindow(uint32_t seed = 1) {
  auto window = std::make_unique<Zizadi95>(seed, std::make_unique<SilentPlayer>());
  window->Load();
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
  return window;
}

// Runs act on the active modal window of type T once it is on screen (polling,
// since it only appears once its opener has entered its own loop). Sets
// *seen, when given, to true when act has run. The polling stops when
// `context` goes, so a window that never came cannot be taken for a later one,
// and after 60 s: a window slow to open on a loaded machine (a sanitized build
// beside other builds) is still answered, so that its opener never waits on.
template <typename T>
void WhenShown(std::function<void(T*)> act, bool* seen = nullptr, QObject* context = qApp,
               QDeadlineTimer deadline = QDeadlineTimer(60000)) {
  QTimer::singleShot(15, context, [act = std::move(act), seen, context, deadline]() mutable {
    T* window = qobject_cast<T*>(QApplication::activeModalWidget());
    if (window != nullptr && window->isVisible()) {
      if (seen != nullptr) *seen = true;
      act(window);
    } else if (!deadline.hasExpired()) {
      WhenShown<T>(std::move(act), seen, context, deadline);
    }
  });
}

// A child control of a window by its object name ("Lettre(0)", "OK").
template <typename T>
T* Control(QWidget* window, const QString& name) {
  return window->findChild<T*>(name);
}

// The caption of a 3-D panel of a window, or a note that it is missing.
inline QString Caption(QWidget* window, const QString& name) {
  auto* panel = Control<Panel3D>(window, name);
  return panel != nullptr ? panel->caption() : QStringLiteral("<missing %1>").arg(name);
}

// Clicks a control in its middle with the left button.
inline void Click(QWidget* control, QPoint at = QPoint()) {
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier,
                    at.isNull() ? control->rect().center() : at);
}

// A key as the player presses it: to the focused control of the active window.
inline void PressKey(Qt::Key key) {
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr) target = QApplication::activeWindow();
  if (target != nullptr) QTest::keyClick(target, key);
}

// Where a window's keys go: its focused control, or the window itself while
// none has the focus (before the window system has activated it).
inline QWidget* KeyTarget(QWidget* window) {
  QWidget* focus = window->focusWidget();
  return focus != nullptr ? focus : window;
}

// A key, and characters, as the player types them into a window.
inline void Key(QWidget* window, Qt::Key key) {
  QTest::keyClick(KeyTarget(window), key);
}
inline void Type(QWidget* window, const QString& text) {
  for (const QChar c : text) QTest::keyClick(KeyTarget(window), c.toLatin1());
}

// Types characters into the main window through its window system handle,
// as the keyboard does.
inline void TypeIntoMainWindow(Zizadi95& window, const QString& text) {
  for (const QChar c : text) QTest::keyClick(window.windowHandle(), c.toLatin1());
}

// Closes a modal window when it goes, if it is still open, with the first of
// the named buttons that is shown, so that a failed check never leaves the
// window waiting.
class CloseAtLast {
 public:
  CloseAtLast(QWidget* window, std::vector<const char*> buttons)
      : window_(window), buttons_(std::move(buttons)) {}
  ~CloseAtLast() {
    if (window_ == nullptr || !window_->isVisible()) return;
    for (const char* name : buttons_) {
      auto* button = Control<QPushButton>(window_, QLatin1String(name));
      if (button != nullptr && button->isVisible()) {
        button->click();
        return;
      }
    }
  }
  CloseAtLast(const CloseAtLast&) = delete;
  CloseAtLast& operator=(const CloseAtLast&) = delete;

 private:
  QPointer<QWidget> window_;
  std::vector<const char*> buttons_;
};

// Runs `open`, which brings up a modal window of type T, and `act` on that
// window once it is on screen; then closes it with the first shown of the
// named buttons if act left it open. False when the window never came.
template <typename T>
bool ActOnModal(const std::function<void()>& open, const std::function<void(T*)>& act,
                const std::vector<const char*>& close_buttons) {
  bool seen = false;
  QObject watch;  // stops the watch for the window when this returns
  WhenShown<T>(
      [&](T* window) {
        const CloseAtLast close(window, close_buttons);
        act(window);
      },
      &seen, &watch);
  open();
  return seen;
}

// The game directory and the main window of a window test. StartGame makes
// both afresh; StopGame, from the test class's cleanup, ends them, the
// window first.
class MainWindowTest {
 protected:
  // A fresh game directory holding the settings of the given language, as
  // `prepare` leaves them (it may also write more files into dir_), and the
  // main window started there. False when the window never showed.
  bool StartGame(const std::string& langage,
                 const std::function<void(GameSettings&)>& prepare = {}) {
    window_.reset();
    dir_ = std::make_unique<GameDir>();
    GameSettings settings = dir_->Settings(langage);
    if (prepare) prepare(settings);
    dir_->WriteSettings(settings);
    window_ = StartMainWindow();
    return window_ != nullptr;
  }

  void StopGame() {
    window_.reset();
    dir_.reset();
  }

  std::unique_ptr<GameDir> dir_;
  std::unique_ptr<Zizadi95> window_;
};

}  // namespace tavik::uitest
