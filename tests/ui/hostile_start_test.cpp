// SPDX-License-Identifier: GPL-3.0-or-later
// The game executable started, as a child process on the test's X server,
// with one of its data files replaced by something no reader must take in:
// a FIFO, a link to /dev/zero, a link to a folder, a file larger than any the
// game writes, an empty file. Each start stays within its time: the game
// shows what it shows for an unreadable file of that kind (the stop message
// for a dictionary or a score file, the defaults and the language choice for
// the settings, answered here with "English") and, for a saved game, starts a fresh game on "New
// game" while its window goes on answering the window system's ping.
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game_process_util.h"
#include "saved_game_sample.h"
#include "scores/saved_game.h"
#include "text/codepage.h"
#include "text/file_io.h"
#include "window_test_kit.h"
#include "x_client.h"
#include "x_test_input.h"

using namespace tavik::test;
namespace fs = std::filesystem;

namespace {

const std::string kBoxTitle = "Tavik 98";

const char* const kEntries[] = {"FIFO", "link to /dev/zero", "link to a folder", "oversized file",
                                "empty file"};

}  // namespace

class HostileStartTest : public QObject, protected GameProcessHarness {
  Q_OBJECT

 private:
  // Puts the entry in place of the file; an oversized file begins with what
  // the file held.
  bool MakeEntry(const QString& file, const QString& entry) {
    const std::string path = dir_->StdFile(file);
    const QByteArray valid = dir_->Read(file);
    std::error_code ec;
    fs::remove(path, ec);
    if (entry == QLatin1String("FIFO")) return ::mkfifo(path.c_str(), 0600) == 0;
    if (entry == QLatin1String("link to /dev/zero")) {
      fs::create_symlink("/dev/zero", path, ec);
      return !ec;
    }
    if (entry == QLatin1String("link to a folder")) {
      fs::create_directory(dir_->StdFile(QStringLiteral("a folder")), ec);
      fs::create_symlink(dir_->StdFile(QStringLiteral("a folder")), path, ec);
      return !ec;
    }
    if (entry == QLatin1String("oversized file")) {
      const size_t limit = file.endsWith(QLatin1String("dk7")) ? tavik::kMaxDictionaryFileBytes
                                                               : tavik::kMaxSmallFileBytes;
      QByteArray bytes = valid;
      bytes.append(QByteArray(static_cast<qsizetype>(limit + 1) - bytes.size(), ' '));
      return dir_->Write(file, bytes);
    }
    if (entry == QLatin1String("empty file")) return dir_->Write(file, {});
    return false;
  }

  xcb_window_t WaitForTitle(const std::string& title) {
    return WaitForWindowWhere([&](xcb_window_t w) { return x_->Title(w) == title; });
  }

  // Clicks "New game" on the main window, where the first command button is.
  void ClickNewGame(xcb_window_t main) {
    const WindowPlace place = x_->Geometry(main);
    input_->Click(place.x + 35, place.y + 25);
  }

 private slots:
  void initTestCase() { QVERIFY(ConnectToServerWithInput()); }
  void cleanupTestCase() { DisconnectFromServer(); }

  void cleanup() { StopGameAndClear(); }

  void stopMessage_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("entry");
    for (const char* file : {"tavik98.dk7", "tavik98.SC7"}) {
      for (const char* entry : kEntries) {
        QTest::addRow("%s, %s", file, entry) << QString::fromLatin1(file) << QString(entry);
      }
    }
  }
  // A dictionary or a score file: the stop message, then the end.
  void stopMessage() {
    QFETCH(QString, file);
    QFETCH(QString, entry);
    PrepareTwoWordDir();
    QVERIFY(MakeEntry(file, entry));
    StartGame();
    const xcb_window_t box = WaitForTitle(kBoxTitle);
    QVERIFY2(box != 0, "the stop message did not show in time");
    QVERIFY(x_->Shown(kMainTitle).empty());
    x_->RequestClose(box);
    QVERIFY(game_->waitForFinished(20000));
    QCOMPARE(game_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_->exitCode(), EXIT_FAILURE);
  }

  void settingsReplaced_data() {
    QTest::addColumn<QString>("entry");
    for (const char* entry : kEntries) QTest::newRow(entry) << QString(entry);
  }
  // The settings: the defaults replace them and the language choice opens
  // as on a first start; the game then plays and ends cleanly.
  void settingsReplaced() {
    QFETCH(QString, entry);
    PrepareTwoWordDir();
    QVERIFY(MakeEntry(QStringLiteral("tavik98.INI"), entry));
    StartGame();
    const xcb_window_t choice =
        WaitForWindowWhere([&](xcb_window_t w) { return x_->Title(w) != kMainTitle; });
    QVERIFY2(choice != 0, "the language choice did not show in time");
    // Its "English" button, in the middle column under the flags.
    QTest::qWait(300);
    const WindowPlace place = x_->Geometry(choice);
    input_->Click(place.x + (2520 + 1995 / 2) / 15, place.y + (2040 + 375 / 2) / 15);
    const xcb_window_t main = WaitForTitle(kMainTitle);
    QVERIFY2(main != 0, "the main window did not show in time");
    QVERIFY(input_->Answers(main, std::chrono::milliseconds(5000)));
    x_->RequestClose(main);
    QVERIFY(game_->waitForFinished(20000));
    QCOMPARE(game_->exitCode(), 0);
    struct stat st {};
    QCOMPARE(::lstat(dir_->StdFile(QStringLiteral("tavik98.INI")).c_str(), &st), 0);
    QVERIFY(S_ISREG(st.st_mode));
    const auto bytes = tavik::ReadFileBytes(dir_->StdFile(QStringLiteral("tavik98.INI")));
    QVERIFY(bytes.has_value());
    QVERIFY(tavik::ParseSettings(tavik::Cp1252ToUtf8(*bytes), ',').has_value() ||
            tavik::ParseSettings(tavik::Cp1252ToUtf8(*bytes), '.').has_value());
  }

  void savedGameNotResumed_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("a saved game (resumed)") << QString();
    for (const char* entry : kEntries) QTest::newRow(entry) << QString(entry);
  }
  // A saved game: "New game" starts afresh, the window still answers, the
  // entry stays. A sound saved game is resumed (and so removed) by the same
  // click, which shows the click reaches "New game".
  void savedGameNotResumed() {
    QFETCH(QString, entry);
    PrepareTwoWordDir();
    const QString file = QStringLiteral("tavik98.SA7");
    QVERIFY(tavik::WriteSavedGame(dir_->StdFile(file), ASavedGame()));
    if (!entry.isEmpty()) QVERIFY(MakeEntry(file, entry));
    struct stat before {};
    QCOMPARE(::lstat(dir_->StdFile(file).c_str(), &before), 0);
    StartGame();
    const xcb_window_t main = WaitForTitle(kMainTitle);
    QVERIFY2(main != 0, "the main window did not show in time");
    QTest::qWait(300);  // the loading window has closed, the main window is active
    ClickNewGame(main);
    if (entry.isEmpty()) {
      QTRY_VERIFY_WITH_TIMEOUT(!fs::exists(dir_->StdFile(file)), 10000);
      return;
    }
    QTest::qWait(500);
    QVERIFY2(input_->Answers(main, std::chrono::milliseconds(5000)),
             "the main window stopped answering after New game");
    QCOMPARE(game_->state(), QProcess::Running);
    struct stat after {};
    QCOMPARE(::lstat(dir_->StdFile(file).c_str(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
  }
};

QTEST_GUILESS_MAIN(HostileStartTest)
#include "hostile_start_test.moc"
