// SPDX-License-Identifier: GPL-3.0-or-later
// The game executable as the desktop runs it, started as a child process in a
// directory of its own on the test's X server: it ends at once when its
// window closes, it ends on the session's SIGTERM or a terminal's SIGINT
// even while a long sound plays, leaving its data files whole, and on a
// Wayland desktop that also offers X11 it runs on X11 unless told otherwise.
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game_process_util.h"
#include "sound_test_util.h"
#include "window_test_kit.h"
#include "x_client.h"

using namespace tavik::test;

namespace {

// A game that ends at once ends before a sound this long could have played:
// the test's own sound, or the wait the toolkit grants a desktop's clipboard
// manager that does not answer (5 s). A few tens of milliseconds here, some
// hundreds for a sanitized build on a busy machine.
constexpr int kLongSoundMs = 6000;
constexpr qint64 kClipboardManagerWaitMs = 5000;

}  // namespace

class GameProcessTest : public QObject, protected GameProcessHarness {
  Q_OBJECT

 private:
  // English settings with the sounds on or off, the shipped sounds,
  // dictionaries and score files.
  void PrepareDir(bool sounds) {
    dir_ = std::make_unique<GameDir>();
    QVERIFY(dir_->IsValid());
    tavik::GameSettings settings = dir_->Settings();
    settings.ActivationSons = sounds ? 1 : 0;
    QVERIFY(dir_->WriteSettings(settings));
    for (const char* name : {"tavik98.dk7", "tavik98.da7", "tavik98.dk6", "tavik98.da6",
                             "tavik98.SC7", "tavik98.SC6"}) {
      QVERIFY(dir_->CopyShipped(QLatin1String(name)));
    }
    for (const std::string_view name : tavik::kDefaultSoundFiles) {
      QVERIFY(dir_->CopyShipped(QString::fromLatin1(name.data(), qsizetype(name.size()))));
    }
  }

  // The event's sound becomes a tone of kLongSoundMs in the directory, with
  // the sounds on or off.
  bool WithLongSound(int event, bool sounds) {
    const QString name = QStringLiteral("wlong.wav");
    tavik::test::WriteToneWav(dir_->StdFile(name), kLongSoundMs);
    tavik::GameSettings settings = dir_->Settings();
    settings.ActivationSons = sounds ? 1 : 0;
    settings.FichiersSons[static_cast<size_t>(event)] = dir_->StdFile(name);
    return dir_->WriteSettings(settings);
  }

  // The game started on SDL's silent device, its window given the focus (its
  // first activation plays the opening sound).
  void StartOnSilentDevice() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    StartGame(QString(), environment);
    const xcb_window_t main = WaitForWindow(kMainTitle);
    QVERIFY2(main != 0, "the main window did not show");
    x_->Focus(main);
  }


  // Whether the game process has the SDL library mapped: its sound device
  // has been opened.
  bool SoundStarted() const {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(game_->processId()));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libSDL2");
  }

 private slots:
  void initTestCase() { QVERIFY(ConnectToServer()); }
  void cleanupTestCase() { DisconnectFromServer(); }
  void cleanup() { StopGameAndClear(); }

  // A Wayland session with X11 beside it (weston here, the test's X server
  // as its XWayland): the game shows on X11, where it can place its windows,
  // unless the player has chosen the platform.
  void runsOnX11BesideWayland_data() {
    QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM as the player set it
    QTest::addColumn<bool>("on_x11");
    QTest::newRow("not set") << QString() << true;
    QTest::newRow("wayland") << QStringLiteral("wayland") << false;
  }
  void runsOnX11BesideWayland() {
    QFETCH(QString, platform);
    QFETCH(bool, on_x11);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess weston;
    QProcessEnvironment compositor = QProcessEnvironment::systemEnvironment();
    compositor.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    weston.setProcessEnvironment(compositor);
    weston.setStandardOutputFile(QProcess::nullDevice());
    weston.setStandardErrorFile(QProcess::nullDevice());
    weston.start(QStringLiteral("weston"),
                 {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=tavik"),
                  QStringLiteral("--idle-time=0"), QStringLiteral("--no-config")});
    QVERIFY2(weston.waitForStarted(10000), "weston did not start");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime.filePath(QStringLiteral("tavik"))), 10000);

    PrepareDir(false);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("tavik"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    StartGame(QString(), environment);
    if (on_x11) {
      QVERIFY2(WaitForWindow(kMainTitle) != 0, "the main window did not show on X11");
    } else {
      QTest::qWait(3000);
      QCOMPARE(game_->state(), QProcess::Running);
      QVERIFY(x_->ShownOf(uint32_t(game_->processId())).empty());
    }
    game_->terminate();
    game_->waitForFinished(5000);
    weston.terminate();
    weston.waitForFinished(5000);
  }

  // Sounds off: nothing is left to wait for once the window has gone, not
  // even the long sound the closing would play with sounds on.
  void endsAtOnceWhenItsWindowCloses() {
    PrepareDir(false);
    QVERIFY(WithLongSound(tavik::kSoundEnd, false));
    StartGame();
    const xcb_window_t main = WaitForWindow(kMainTitle);
    QVERIFY2(main != 0, "the main window did not show");
    QTest::qWait(500);  // the game settles
    QElapsedTimer clock;
    clock.start();
    x_->RequestClose(main);
    QVERIFY(game_->waitForFinished(20000));
    const qint64 took = clock.elapsed();
    qInfo("ended %lld ms after the close", took);
    QCOMPARE(game_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_->exitCode(), 0);
    QVERIFY2(took < kLongSoundMs, qPrintable(QStringLiteral("%1 ms after the close").arg(took)));
  }

  // The desktop's clipboard manager is asked for nothing but text the player
  // copied: a highlight alone (here in the game's own help window) lets the
  // game end at once even when the manager never answers, while copied text
  // is still handed to it.
  void clipboardManagerHoldsTheEndOnlyForCopiedText_data() {
    QTest::addColumn<bool>("copy");  // Ctrl+C after the highlight
    QTest::addColumn<bool>("manager_answers");
    QTest::newRow("a highlight, the manager silent") << false << false;
    QTest::newRow("copied text, the manager answering") << true << true;
  }
  void clipboardManagerHoldsTheEndOnlyForCopiedText() {
    QFETCH(bool, copy);
    QFETCH(bool, manager_answers);
    constexpr uint32_t kF1 = 0xffbe, kControl = 0xffe3;
    PrepareDir(false);
    QVERIFY(dir_->CopyShipped(QStringLiteral("tavik98_UK.html")));
    // No browser: the desktop's opener fails and the game shows its own
    // help window.
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString opener = bin.filePath(QStringLiteral("xdg-open"));
    {
      QFile script(opener);
      QVERIFY(script.open(QIODevice::WriteOnly));
      script.write("#!/bin/sh\nexit 3\n");
    }
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    XClient manager;
    QVERIFY(manager.TakeSelection("CLIPBOARD_MANAGER"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       bin.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    StartGame(QString(), environment);

    const xcb_window_t main = WaitForWindow(kMainTitle);
    QVERIFY2(main != 0, "the main window did not show");
    x_->Focus(main);
    QTest::qWait(300);
    QVERIFY(x_->HoldKey(kF1, true) && x_->HoldKey(kF1, false));
    const xcb_window_t help = WaitForWindow("Tavik 98 - Help");
    QVERIFY2(help != 0, "the help window did not show");
    x_->Focus(help);
    QTest::qWait(300);
    for (const uint32_t letter :
         copy ? std::vector<uint32_t>{'a', 'c'} : std::vector<uint32_t>{'a'}) {
      QVERIFY(x_->HoldKey(kControl, true) && x_->HoldKey(letter, true) &&
              x_->HoldKey(letter, false) && x_->HoldKey(kControl, false));
      QTest::qWait(200);
    }
    QTRY_VERIFY(x_->SelectionOwner("PRIMARY") != 0);
    QCOMPARE(x_->SelectionOwner("CLIPBOARD") != 0, copy);

    QElapsedTimer clock;
    clock.start();
    x_->RequestClose(main);
    std::vector<std::string> asked;
    while (game_->state() != QProcess::NotRunning && clock.elapsed() < 20000) {
      for (std::string& target : manager.SelectionRequests(manager_answers)) {
        asked.push_back(std::move(target));
      }
      game_->waitForFinished(5);
    }
    const qint64 took = clock.elapsed();
    QCOMPARE(game_->state(), QProcess::NotRunning);
    QCOMPARE(game_->exitCode(), 0);
    QVERIFY2(took < kClipboardManagerWaitMs,
             qPrintable(QStringLiteral("%1 ms after the close").arg(took)));
    const bool handed_over = std::find(asked.begin(), asked.end(), "SAVE_TARGETS") != asked.end();
    QCOMPARE(handed_over, copy);
  }

  // Sounds on, on SDL's silent device: the opening sound plays once the
  // window is active; then the signal ends the game.
  void endsOnItsSignalOnceASoundHasPlayed_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
  }
  void endsOnItsSignalOnceASoundHasPlayed() {
    QFETCH(int, signal);
    PrepareDir(true);
    const std::map<QString, QByteArray> before = DirFiles();
    StartOnSilentDevice();
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY_WITH_TIMEOUT(SoundStarted(), 10000);
    QTest::qWait(2500);  // the opening sound (1.5 s) plays to its end

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(::kill(pid_t(game_->processId()), signal), 0);
    QVERIFY2(
        game_->waitForFinished(kLongSoundMs),
        qPrintable(QStringLiteral("still running %1 ms after the signal").arg(clock.elapsed())));
    QCOMPARE(game_->exitStatus(), QProcess::NormalExit);
    // Every data file as it was, and no other file left behind.
    const std::map<QString, QByteArray> after = DirFiles();
    QCOMPARE(after.size(), before.size());
    for (const auto& [name, bytes] : before) {
      QVERIFY2(after.count(name) == 1 && after.at(name) == bytes, qPrintable(name));
    }
  }

  // Sounds on, the opening sound a long one a player chose, on SDL's silent
  // device (which takes the samples as slowly as a sound card): the signal
  // comes while it plays, and the game ends before the sound could have
  // ended, its files whole. The sound starts after the game opened its
  // device, so it cannot end before that moment plus its length.
  void endsOnItsSignalWhileASoundPlays_data() { endsOnItsSignalOnceASoundHasPlayed_data(); }
  void endsOnItsSignalWhileASoundPlays() {
    QFETCH(int, signal);
    PrepareDir(true);
    QVERIFY(WithLongSound(tavik::kSoundBeginning, true));
    const std::map<QString, QByteArray> before = DirFiles();
    StartOnSilentDevice();
    if (QTest::currentTestFailed()) return;
    QElapsedTimer since_device;
    while (!SoundStarted() && game_->state() == QProcess::Running) QTest::qWait(10);
    since_device.start();
    QVERIFY(game_->state() == QProcess::Running);
    QTest::qWait(500);  // well into the sound

    QCOMPARE(::kill(pid_t(game_->processId()), signal), 0);
    QVERIFY(game_->waitForFinished(3 * kLongSoundMs));
    const qint64 ended = since_device.elapsed();
    qInfo("ended %lld ms after the sound device opened", ended);
    QVERIFY2(ended < kLongSoundMs,
             qPrintable(QStringLiteral("the game waited for its %1 ms sound: ended %2 ms after "
                                       "its device opened")
                            .arg(kLongSoundMs)
                            .arg(ended)));
    QCOMPARE(game_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_->exitCode(), 0);
    QCOMPARE(DirFiles(), before);
  }
};

QTEST_GUILESS_MAIN(GameProcessTest)
#include "game_process_test.moc"
