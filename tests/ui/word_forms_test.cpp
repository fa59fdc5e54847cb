// SPDX-License-Identifier: GPL-3.0-or-later
// The game with the word check on and the shipped English attempt list
// beside a dictionary of one word, the attempt typed on the X server's own
// test keyboard: a plural the dictionary lacks is marked at once, a word in
// neither list raises the unknown-word question.
#include <QFile>
#include <QTest>
#include <memory>
#include <string>

#include "ui/ajoutmot.h"
#include "window_test_kit.h"
#include "x_client.h"

using tavik::Marker;
using tavik::Panel3D;
using tavik::ui::AjoutMot;
using namespace tavik::test;

namespace {

constexpr uint32_t kXReturn = 0xff0d;

}  // namespace

class WordFormsTest : public QObject, private MainWindowTest {
  Q_OBJECT

 private:
  // Presses and releases each key on the server's keyboard, to wherever its
  // focus is.
  bool TypeOnServer(const std::string& word) {
    for (char c : word) {
      const uint32_t keysym = static_cast<uint32_t>(c - 'A' + 'a');
      if (!x_->HoldKey(keysym, true) || !x_->HoldKey(keysym, false)) return false;
      QTest::qWait(30);
    }
    return true;
  }

 private slots:
  void initTestCase() { QVERIFY(ConnectToServer()); }
  void cleanupTestCase() { DisconnectFromServer(); }
  void cleanup() { StopGame(); }

  void attemptIsMarkedOrQuestioned_data() {
    QTest::addColumn<QString>("attempt");
    QTest::addColumn<bool>("questioned");
    QTest::newRow("plural") << "GARDENS" << false;
    QTest::newRow("past tense") << "WRITTEN" << false;
    QTest::newRow("in neither") << "ZZZZZZZ" << true;
  }
  void attemptIsMarkedOrQuestioned() {
    QFETCH(QString, attempt);
    QFETCH(bool, questioned);
    QVERIFY(StartGame("1", [&](tavik::GameSettings& settings) {
      settings.MotExistant = "1";  // the word check
      settings.OptionVal = "0";
      QVERIFY(QFile::copy(QStringLiteral(TAVIK_SOURCE_DIR "/data/tavik98.tk7"),
                          QString::fromStdString(dir_->StdFile("tavik98.tk7"))));
    }));
    tavik::Game& game = window_->game();
    QVERIFY(!game.attempt_list().empty());
    ClickOnControl(Control<Panel3D>(window_.get(), QStringLiteral("Bouton(0)")));  // New game
    QCOMPARE(game.state().InputOpen, int16_t{1});
    QCOMPARE(game.model().Mot1, std::string("ABRICOT"));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));

    bool asked = false;
    WhenShown<AjoutMot>(
        [](AjoutMot* question) {
          ClickOnControl(Control<QPushButton>(question, QStringLiteral("Annuler")));  // No
        },
        &asked, window_.get(), QDeadlineTimer(10000));
    const std::string word = attempt.toStdString();
    QVERIFY(TypeOnServer(word));
    QTRY_COMPARE_WITH_TIMEOUT(game.model().Saisie1[6], word.substr(6, 1), 5000);
    QVERIFY(x_->HoldKey(kXReturn, true) && x_->HoldKey(kXReturn, false));
    QTRY_VERIFY_WITH_TIMEOUT(game.state().AttemptRow == 1, 10000);

    QCOMPARE(asked, questioned);
    std::string row;
    for (int c = 0; c < 7; ++c) row += game.model().Label1[c];
    if (questioned) {
      QCOMPARE(game.model().Alerteur.caption, std::string("Word unknown !"));
      QCOMPARE(row, std::string("......."));  // the attempt never reached the board
    } else {
      QCOMPARE(game.model().Alerteur.caption, std::string());
      QCOMPARE(row, word);
      // Marked against ABRICOT: each letter has its mark.
      int marked = 0;
      for (int c = 0; c < 7; ++c) marked += game.model().Shape2[c] != Marker::kNone;
      int expected = 0;
      std::string hidden = "ABRICOT";
      for (int k = 0; k < 7; ++k) {
        const size_t at = hidden.find(word[static_cast<size_t>(k)]);
        if (at != std::string::npos) {
          hidden[at] = '.';
          ++expected;
        }
      }
      QCOMPARE(marked, expected);
      QVERIFY(expected > 0);
    }
  }
};

QTEST_MAIN(WordFormsTest)
#include "word_forms_test.moc"
