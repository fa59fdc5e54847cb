// SPDX-License-Identifier: GPL-3.0-or-later
// The game executable itself, started as a child process in a directory of
// its own on the test's X server: a start that cannot find or read its data
// shows its stop message and, once the message is closed, ends at once with
// a failure status; a sound start shows the main window and ends cleanly
// when it is closed. The test closes the windows as a player would, with the
// close request of the window system.
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game_process_util.h"
#include "window_test_kit.h"
#include "x_client.h"

using namespace tavik::test;

namespace {

const std::string kBoxTitle = "Tavik 98";

}  // namespace

class Zizadi95FatalTest : public QObject, protected GameProcessHarness {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(ConnectToServer()); }
  void cleanupTestCase() { DisconnectFromServer(); }
  void cleanup() { StopGameAndClear(); }

  void fatalStartEndsWithAFailure_data() {
    QTest::addColumn<QString>("fault");
    for (const FatalStartFault& fault : kFatalStartFaults) {
      QTest::newRow(fault.name) << QString::fromLatin1(fault.name);
    }
  }
  void fatalStartEndsWithAFailure() {
    QFETCH(QString, fault);
    PrepareTwoWordDir();
    QVERIFY(MakeFatalStartFault(*dir_, fault));
    const QByteArray settings = dir_->Read(QStringLiteral("tavik98.INI"));

    StartGame();
    const xcb_window_t box = WaitForWindow(kBoxTitle);
    QVERIFY2(box != 0, "the stop message did not show");
    // The message comes before the main window is ever shown.
    QVERIFY(x_->Shown(kMainTitle).empty());
    QCOMPARE(game_->state(), QProcess::Running);

    x_->RequestClose(box);
    QVERIFY(game_->waitForFinished(20000));
    QCOMPARE(game_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_->exitCode(), EXIT_FAILURE);
    // Nothing was written on the way out.
    QCOMPARE(dir_->Read(QStringLiteral("tavik98.INI")), settings);
  }

  void soundStartShowsTheGameAndEndsCleanly() {
    PrepareTwoWordDir();
    StartGame();
    const xcb_window_t main = WaitForWindow(kMainTitle);
    QVERIFY2(main != 0, "the main window did not show");
    x_->RequestClose(main);
    QVERIFY(game_->waitForFinished(20000));
    QCOMPARE(game_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_->exitCode(), 0);
  }

  // A game folder named in letters the settings file cannot hold: its
  // settings keep the sounds relative to it, and the game starts there.
  void gameFolderOutsideTheCodePageStarts() {
    PrepareTwoWordDir();
    const QString folder = dir_->File(QStringLiteral("Тавик 98"));
    QVERIFY(QDir().mkdir(folder));
    for (const char* name : {"tavik98.dk7", "tavik98.SC7"}) {
      const QString file = QString::fromLatin1(name);
      QVERIFY(QFile::rename(dir_->File(file), folder + QLatin1Char('/') + file));
    }
    tavik::GameSettings settings = tavik::DefaultSettings(folder.toStdString());
    settings.Langage = "1";
    QVERIFY2(tavik::SaveSettings(folder.toStdString(), settings), "no settings file written");

    StartGame(folder);
    const xcb_window_t main = WaitForWindow(kMainTitle);
    QVERIFY2(main != 0, "the main window did not show");
    x_->RequestClose(main);
    QVERIFY(game_->waitForFinished(20000));
    QCOMPARE(game_->exitCode(), 0);
    QFile ini(folder + QStringLiteral("/tavik98.INI"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(ini.readAll().contains("\"wstart.wav\""));
  }
};

QTEST_GUILESS_MAIN(Zizadi95FatalTest)
#include "zizadi95_fatal_test.moc"
