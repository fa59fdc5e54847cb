// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests that start the game executable as a child process share:
// the start in a game directory, the wait for a window of the game on the X
// server, and the stop of a game a failed check left running.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "x_client.h"

namespace tavik::test {

inline const QString kGameExecutable = QStringLiteral(TAVIK_GAME_EXECUTABLE);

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

// Ends a game still running and forgets it.
inline void StopGameProcess(std::unique_ptr<QProcess>& game) {
  if (game && game->state() != QProcess::NotRunning) {
    game->kill();
    game->waitForFinished(5000);
  }
  game.reset();
}

}  // namespace tavik::test
