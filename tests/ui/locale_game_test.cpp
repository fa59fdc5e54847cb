// SPDX-License-Identifier: GPL-3.0-or-later
// The game executable played through the X server under the locale a player
// starts it with: the toolkit sets the C library's locale from LANG, and a
// French one has a comma for decimal separator. With two letters shown at
// fixed places, no word check and 60 seconds ("X 0,50"), a 7-letter word
// found on the first row scores 21 letter points and 100 x 0,50 word points;
// three missed words end the game, and the score file's best row holds 71
// under every locale.
#include <QProcess>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>

#include "game_process_util.h"
#include "scores/score_table.h"
#include "window_test_kit.h"
#include "x_client.h"
#include "x_test_input.h"

using namespace tavik::test;

namespace {

constexpr uint32_t kReturn = 0xff0d;
constexpr int kWindowLimitMs = 30000;

}  // namespace

class LocaleGameTest : public QObject, protected GameProcessHarness {
  Q_OBJECT

 private:
  // Types the letters (lower case) and Enter, with a pause between two keys
  // so that the release of one and the press of the next never read as the
  // auto-repeat of a held key.
  void Type(const std::string& letters) {
    for (const char c : letters) {
      QVERIFY(input_->Key(static_cast<uint32_t>(c)));
      QTest::qWait(30);
    }
    QVERIFY(input_->Key(kReturn));
  }
  // Waits until the window has handled every key sent so far: its answer to
  // a ping comes after them.
  void Settle(xcb_window_t window) {
    QVERIFY2(input_->Answers(window, std::chrono::milliseconds(20000)),
             "the game did not take the keys");
  }

 private slots:
  void initTestCase() { QVERIFY(ConnectToServerWithInput()); }
  void cleanupTestCase() { DisconnectFromServer(); }
  void cleanup() { StopGameAndClear(); }

  void scoreOfAWordFoundOnTheFirstRow_data() {
    QTest::addColumn<QString>("lang");
    QTest::newRow("C") << QStringLiteral("C");
    QTest::newRow("French") << QStringLiteral("fr_FR.UTF-8");
    QTest::newRow("German") << QStringLiteral("de_DE.UTF-8");
  }
  void scoreOfAWordFoundOnTheFirstRow() {
    QFETCH(QString, lang);
    dir_ = std::make_unique<GameDir>();
    QVERIFY(dir_->IsValid());
    tavik::GameSettings settings = dir_->Settings();
    settings.OptionVal = "2";  // two letters shown
    settings.Aleatoire = "0";  // at fixed places
    settings.MotExistant = "0";
    settings.IntervalTemps = "60";
    settings.ActivationSons = 0;
    QVERIFY(dir_->WriteSettings(settings));
    // One word: every word of the game is this one.
    QVERIFY(dir_->WriteDictionary(QStringLiteral("tavik98.dk7"), {"ABRICOT"}));
    QVERIFY(dir_->WriteScores(QStringLiteral("tavik98.SC7"), 0));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANGUAGE"}) {
      environment.remove(QLatin1String(name));
    }
    environment.insert(QStringLiteral("LANG"), lang);
    StartGame(QString(), environment);
    const xcb_window_t main = WaitForWindow(kMainTitle);
    QVERIFY2(main != 0, "the main window did not show");
    // The keyboard's focus on each window as it shows, as a window manager
    // gives it.
    x_->Focus(main);
    Settle(main);
    const WindowPlace place = x_->Geometry(main);
    input_->Click(place.x + 35, place.y + 25);  // "New game"
    Settle(main);

    Type("abricot");  // found on the first row: 21 + 50
    Settle(main);
    for (int miss = 0; miss < 3; ++miss) {
      Type("");  // "Next word", which has the focus
      Settle(main);
      for (int attempt = 0; attempt < 6; ++attempt) {
        Type("zxzxzxz");  // no letter of it
        Settle(main);
      }
    }
    // The third miss ends the game: the name of the new best score.
    const xcb_window_t entry = WaitForGameWindowWhere(
        *x_, *game_, [&](xcb_window_t w) { return x_->Title(w) != kMainTitle; });
    QVERIFY2(entry != 0, "the name entry did not show");
    x_->Focus(entry);
    Settle(entry);
    Type("lea");  // Enter closes the window: no answer to wait for
    const std::string path = dir_->StdFile(QStringLiteral("tavik98.SC7"));
    QTRY_VERIFY_WITH_TIMEOUT(
        tavik::LoadScoreTable(path) && tavik::LoadScoreTable(path)->rows[0].name == "LEA",
        kWindowLimitMs);
    const auto table = tavik::LoadScoreTable(path);
    QCOMPARE(QString::fromStdString(table->rows[0].score), QStringLiteral("71"));
    QCOMPARE(QString::fromStdString(table->rows[1].score), QStringLiteral("0"));
  }
};

QTEST_GUILESS_MAIN(LocaleGameTest)
#include "locale_game_test.moc"
