// SPDX-License-Identifier: GPL-3.0-or-later
// The game executable and its folder: a second game started where one runs
// says so and ends without touching a file, a game killed leaves nothing that
// stops the next one, and a settings write that fails is told in a message
// box while the game goes on.
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "game_process_util.h"
#include "window_test_kit.h"
#include "x_client.h"
#include "x_test_input.h"

using namespace tavik::test;
namespace fs = std::filesystem;

namespace {

constexpr uint32_t kF9 = 0xffc6;

}  // namespace

class GameFolderTest : public QObject, protected GameProcessHarness {
  Q_OBJECT

 private:
  // A window of the process other than its main window, once one shows.
  xcb_window_t WaitForBox(const QProcess& game) {
    return WaitForGameWindowWhere(*x_, game,
                                  [&](xcb_window_t w) { return x_->Title(w) != kMainTitle; });
  }

 private slots:
  void initTestCase() { QVERIFY(ConnectToServerWithInput()); }
  void cleanupTestCase() { DisconnectFromServer(); }
  void cleanup() { StopGameAndClear(); }

  void secondGameInTheSameFolderEnds() {
    PrepareTwoWordDir();
    StartGame();
    const xcb_window_t main = WaitForWindow(kMainTitle);
    QVERIFY2(main != 0, "the first game's window did not show");
    QVERIFY(fs::exists(dir_->StdFile(QStringLiteral(".tavik98.lock"))));
    const auto files = DirFiles();

    // The second game shows its message, no main window, and ends once the
    // player has read it; nothing in the folder has changed.
    std::unique_ptr<QProcess> second = StartGameProcess(dir_->Path());
    QVERIFY(second != nullptr);
    const xcb_window_t box = WaitForBox(*second);
    QVERIFY2(box != 0, "the second game showed no message");
    QCOMPARE(x_->Shown(kMainTitle).size(), size_t(1));
    x_->RequestClose(box);
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), EXIT_FAILURE);
    QCOMPARE(DirFiles(), files);
    QCOMPARE(game_->state(), QProcess::Running);

    // The first game killed: its lock goes with it, and the next game plays.
    game_->kill();
    QVERIFY(game_->waitForFinished(20000));
    StartGame();
    QVERIFY2(WaitForWindow(kMainTitle) != 0, "no game started after the first was killed");
    QCOMPARE(game_->state(), QProcess::Running);
  }

  // F9 turns the sounds on or off and writes the settings; where the file
  // cannot be replaced the write-failure message shows, and the game goes on.
  void failedSettingsWriteIsTold() {
    PrepareTwoWordDir();
    StartGame();
    const xcb_window_t main = WaitForWindow(kMainTitle);
    QVERIFY2(main != 0, "the main window did not show");
    // Nothing can take the settings file's place: a folder stands there.
    const std::string ini = dir_->StdFile(QStringLiteral("tavik98.INI"));
    QVERIFY(fs::remove(ini));
    QVERIFY(fs::create_directory(ini));
    x_->Focus(main);
    QVERIFY(input_->Answers(main, std::chrono::milliseconds(20000)));
    QVERIFY(input_->Key(kF9));
    const xcb_window_t box = WaitForBox(*game_);
    QVERIFY2(box != 0, "the failed write was not told");
    x_->RequestClose(box);
    QVERIFY(input_->Answers(main, std::chrono::milliseconds(20000)));
    QCOMPARE(game_->state(), QProcess::Running);
    QVERIFY(fs::is_directory(ini));
  }
};

QTEST_GUILESS_MAIN(GameFolderTest)
#include "game_folder_test.moc"
