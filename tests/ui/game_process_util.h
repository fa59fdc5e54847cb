// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests that start the game executable as a child process share:
// the start in a game directory, the wait for a window of the game on the X
// server, the stop of a game a failed check left running, and the state a
// test of the kind holds.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "text/folder_lock.h"
#include "window_test_kit.h"
#include "x_client.h"

namespace tavik::test {

inline const QString kGameExecutable = QStringLiteral(TAVIK_GAME_EXECUTABLE);
// The main window's title, in either language.
inline const std::string kMainTitle = "Tavik 98 -  3.0 -";

// The game started in `directory`, its output on the test's; nullptr, with a
// warning, when it did not start.
inline std::unique_ptr<QProcess> StartGameProcess(
    const QString& directory,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  auto game = std::make_unique<QProcess>();
  game->setWorkingDirectory(directory);
  game->setProcessChannelMode(QProcess::ForwardedChannels);
  game->setProcessEnvironment(environment);
  game->start(kGameExecutable, {});
  if (!game->waitForStarted(10000)) {
    qWarning("the game did not start: %s", qPrintable(game->errorString()));
    return nullptr;
  }
  return game;
}

// The one window of the title on the screen, once it is there while the
// game runs; 0 when it never came.
inline xcb_window_t WaitForGameWindow(XClient& x, const QProcess& game, const std::string& title) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 30000 && game.state() == QProcess::Running) {
    const std::vector<xcb_window_t> shown = x.Shown(title);
    if (shown.size() == 1) return shown.front();
    QTest::qWait(20);
  }
  return 0;
}

// The first window of the game on the screen that `wanted` accepts, once
// one is there while the game runs; 0 when none came.
inline xcb_window_t WaitForGameWindowWhere(XClient& x, const QProcess& game,
                                           const std::function<bool(xcb_window_t)>& wanted) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 30000 && game.state() == QProcess::Running) {
    for (xcb_window_t window : x.ShownOf(static_cast<uint32_t>(game.processId()))) {
      if (wanted(window)) return window;
    }
    QTest::qWait(20);
  }
  return 0;
}

// Ends a game still running and forgets it.
inline void StopGameProcess(std::unique_ptr<QProcess>& game) {
  if (game && game->state() != QProcess::NotRunning) {
    game->kill();
    game->waitForFinished(5000);
  }
  game.reset();
}

// The game directory, the game running in it and the connection to the X
// server of a test of the game process: the test class derives from it
// beside QObject, and its slots call the steps below (ConnectToServer... from
// initTestCase, DisconnectFromServer from cleanupTestCase).
class GameProcessHarness : protected XServerTest {
 protected:
  // For cleanup: no game left running, no directory left behind.
  void StopGameAndClear() {
    StopGameProcess(game_);
    dir_.reset();
  }

  // English settings, a dictionary of two words, the shipped score file.
  void PrepareTwoWordDir() {
    dir_ = std::make_unique<GameDir>();
    QVERIFY(dir_->IsValid());
    QVERIFY(dir_->WriteSettings(dir_->Settings()));
    QVERIFY(dir_->WriteDictionary(QStringLiteral("tavik98.dk7"), {"ABRICOT", "CAMIONS"}));
    QVERIFY(dir_->CopyShipped(QStringLiteral("tavik98.SC7")));
  }

  // The game started in `folder`, the game directory when empty.
  void StartGame(const QString& folder = QString(), const QProcessEnvironment& environment =
                                                        QProcessEnvironment::systemEnvironment()) {
    game_ = StartGameProcess(folder.isEmpty() ? dir_->Path() : folder, environment);
    QVERIFY(game_ != nullptr);
  }

  // The one window of the title on the screen; 0 when it never came.
  xcb_window_t WaitForWindow(const std::string& title) {
    return WaitForGameWindow(*x_, *game_, title);
  }
  // The first window of the game that `wanted` accepts; 0 when none came.
  xcb_window_t WaitForWindowWhere(const std::function<bool(xcb_window_t)>& wanted) {
    return WaitForGameWindowWhere(*x_, *game_, wanted);
  }

  // Every file of the game directory and its bytes, but the folder's lock
  // file, which stays, empty, and locks nothing once the game has ended.
  std::map<QString, QByteArray> DirFiles() const {
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(dir_->Path()).entryList(QDir::Files | QDir::Hidden)) {
      if (name == QLatin1String(kFolderLockName.data())) continue;
      files[name] = dir_->Read(name);
    }
    return files;
  }

  std::unique_ptr<GameDir> dir_;
  std::unique_ptr<QProcess> game_;
};

}  // namespace tavik::test
