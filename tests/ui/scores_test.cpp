// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game as a player meets it: the name entry of a qualifying
// score and the scores window, and the scores window of the command bar with
// its "Delete scores".
#include "ui/scores.h"

#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "ui/panel3d.h"
#include "ui/saisie.h"
#include "ui/twips.h"
#include "ui/zizadi95.h"
#include "window_test_kit.h"

using tavik::Panel3D;
using tavik::Zizadi95;
using tavik::ui::RowFrame;
using tavik::ui::Saisie;
using tavik::ui::ScoreColumn;
using tavik::ui::Scores;
using namespace tavik::test;

namespace {

// Ten rows P0..P9 with the given scores.
tavik::ScoreTable Table(const std::vector<int>& scores) {
  tavik::ScoreTable table;
  for (int row = 0; row < tavik::kScoreRows; ++row) {
    table.rows[row] = {"P" + std::to_string(row), std::to_string(scores[row]), "1", "0",
                       "01/01/1998"};
  }
  return table;
}

const std::vector<int> kScores = {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};

QString Letters(Saisie* d) {
  QString text;
  for (int i = 0; i < 6; ++i)
    text += Control<QLabel>(d, QStringLiteral("Saisie1(%1)").arg(i))->text();
  return text;
}

QStringList Column(Scores* d, int k) {
  return Control<ScoreColumn>(d, QStringLiteral("Label1(%1)").arg(k))->rows();
}

// The top of the frames in twips, or -1 when they are hidden; -2 when the
// five frames disagree.
int FrameTop(Scores* d) {
  int top = -3;
  for (int k = 0; k < 5; ++k) {
    auto* frame = Control<RowFrame>(d, QStringLiteral("Shape1(%1)").arg(k));
    const int this_top = frame->isVisibleTo(d) ? frame->y() : -1;
    if (top != -3 && this_top != top) return -2;
    top = this_top;
  }
  return top;
}

}  // namespace

class ScoreWindowsTest : public QObject, private MainWindowTest {
  Q_OBJECT

 private:
  bool Start(const std::string& nombre = "7", const std::vector<int>& scores = kScores) {
    return StartGame("1", [&](tavik::GameSettings& settings) {
      settings.Nombre = nombre;
      tavik::WriteScoreFile(dir_->StdFile("tavik98.SC7"), Table(scores));
    });
  }

  // Ends a game with the given final score and words played, as the last
  // missed word does.
  void EndGame(int score, int words_played) {
    tavik::Game& game = window_->game();
    game.state().WordsPlayed = static_cast<int16_t>(words_played);
    game.state().LineBonuses = 1;
    game.model().Score.caption = std::to_string(score);
    game.RecordNewScore();
  }

 private slots:
  void cleanup() { StopGame(); }

  void qualifyingScoresEnterAtTheirRank_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("words_played");
    QTest::addColumn<int>("rank");  // 0: not entered
    QTest::newRow("equal to the tenth row") << 100 << 5 << 0;
    QTest::newRow("one more than the tenth row") << 101 << 5 << 10;
    QTest::newRow("equal to row 3, below it") << 700 << 5 << 5;
    QTest::newRow("best of all") << 5000 << 9 << 1;
    QTest::newRow("no word found") << 5000 << 3 << 0;
  }
  void qualifyingScoresEnterAtTheirRank() {
    QFETCH(int, score);
    QFETCH(int, words_played);
    QFETCH(int, rank);
    QVERIFY(Start());
    const QByteArray before = dir_->Read("tavik98.SC7");
    if (rank == 0) {
      // Any window that opens all the same is noted and answered, so that
      // the test fails instead of waiting; the timer goes with the guard.
      QObject guard;
      bool opened = false;
      auto* watch = new QTimer(&guard);
      QObject::connect(watch, &QTimer::timeout, [&opened] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* saisie = qobject_cast<Saisie*>(modal)) {
          opened = true;
          TypeIntoFocus(saisie, QStringLiteral("XYZ"));
          KeyIntoFocus(saisie, Qt::Key_Return);
        } else if (auto* scores = qobject_cast<Scores*>(modal)) {
          opened = true;
          ClickOnControl(Control<QPushButton>(scores, QStringLiteral("OK")));
        }
      });
      watch->start(20);
      EndGame(score, words_played);
      QVERIFY(!opened);
      QCOMPARE(dir_->Read("tavik98.SC7"), before);
      return;
    }
    bool named = false;
    bool shown = false;
    QString title;
    QStringList names;
    QStringList dates;
    int frame_top = -3;
    WhenShown<Saisie>(
        [&](Saisie* d) {
          title = d->windowTitle() + " / " + Control<QGroupBox>(d, QStringLiteral("Fond"))->title();
          TypeIntoFocus(d, QStringLiteral("zoe"));
          KeyIntoFocus(d, Qt::Key_Return);
        },
        &named);
    WhenShown<Scores>(
        [&](Scores* d) {
          names = Column(d, 0);
          dates = Column(d, 4);
          frame_top = FrameTop(d);
          ClickOnControl(Control<QPushButton>(d, QStringLiteral("OK")));
        },
        &shown);
    EndGame(score, words_played);
    QVERIFY(named);
    QVERIFY(shown);
    QCOMPARE(title, QStringLiteral("New score ! / Enter your name :"));
    QCOMPARE(names.size(), 10);
    QCOMPARE(names[rank - 1], QStringLiteral("ZOE"));
    QCOMPARE(frame_top, tavik::TwipsToPixels(30 + (rank - 1) * 300));
    const auto table = tavik::LoadScoreTable(dir_->StdFile("tavik98.SC7"));
    QVERIFY(table.has_value());
    QCOMPARE(QString::fromStdString(table->rows[rank - 1].name), QStringLiteral("ZOE"));
    QCOMPARE(QString::fromStdString(table->rows[rank - 1].words),
             QString::number(words_played - 3));
    // Dated with the short date of the player's locale (French here: day,
    // month and year in full), in the file and on screen.
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(QString::fromStdString(table->rows[rank - 1].date), today);
    QCOMPARE(dates.value(rank - 1), today);
  }

  void nameEntryKeys() {
    QVERIFY(Start());
    QString after_two;
    int beeps_after_two = -1;
    QString after_seven;
    int beeps_after_seven = -1;
    bool still_open_after_escape = false;
    WhenShown<Saisie>([&](Saisie* d) {
      KeyIntoFocus(d, Qt::Key_Backspace);  // no letter: beeps
      TypeIntoFocus(d, QStringLiteral("ab"));
      KeyIntoFocus(d, Qt::Key_Return);
      after_two = Letters(d);
      beeps_after_two = d->beeps();
      KeyIntoFocus(d, Qt::Key_Escape);
      d->close();
      still_open_after_escape = d->isVisible();
      TypeIntoFocus(d, QStringLiteral("cdefg"));
      after_seven = Letters(d);
      beeps_after_seven = d->beeps();
      KeyIntoFocus(d, Qt::Key_Return);
    });
    WhenShown<Scores>([&](Scores* d) { ClickOnControl(Control<QPushButton>(d, QStringLiteral("OK"))); });
    EndGame(2000, 6);
    QCOMPARE(after_two, QStringLiteral("AB"));
    QCOMPARE(beeps_after_two, 2);
    QVERIFY(still_open_after_escape);
    QCOMPARE(after_seven, QStringLiteral("ABCDEF"));
    QCOMPARE(beeps_after_seven, 3);
    QCOMPARE(QString::fromStdString(window_->game().model().NomScore), QStringLiteral("ABCDEF"));
  }

  // A held key types one letter. The X server repeats it as a release and a
  // press with the same time stamp; Qt flags the pair as repeats when it
  // recognises them, but a release can come unflagged.
  void nameEntryHeldKeyTypesOnce() {
    QVERIFY(Start());
    QString after_flagged_repeats;
    QString after_unflagged_release;
    WhenShown<Saisie>([&](Saisie* d) {
      auto send = [d](QEvent::Type type, bool repeat, ulong time) {
        QKeyEvent event(type, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"), repeat);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(FocusOf(d), &event);
      };
      send(QEvent::KeyPress, false, 1000);
      for (ulong time = 1500; time < 1700; time += 50) {
        send(QEvent::KeyRelease, true, time);
        send(QEvent::KeyPress, true, time);
      }
      send(QEvent::KeyRelease, false, 1800);
      after_flagged_repeats = Letters(d);
      send(QEvent::KeyPress, false, 2000);
      send(QEvent::KeyRelease, false, 2500);
      send(QEvent::KeyPress, false, 2500);
      send(QEvent::KeyRelease, false, 2600);
      after_unflagged_release = Letters(d);
      TypeIntoFocus(d, QStringLiteral("xyz"));
      KeyIntoFocus(d, Qt::Key_Return);
    });
    WhenShown<Scores>([&](Scores* d) { ClickOnControl(Control<QPushButton>(d, QStringLiteral("OK"))); });
    EndGame(2000, 6);
    QCOMPARE(after_flagged_repeats, QStringLiteral("E"));
    // The name entry ends a held key at any release without Qt's repeat flag.
    QEXPECT_FAIL("", "an unflagged repeat release types a second letter", Continue);
    QCOMPARE(after_unflagged_release, QStringLiteral("EE"));
  }

  void fromTheCommandBarWithoutFrame_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("caption");
    QTest::newRow("7 letters") << "7"
                               << "The champions of Tavik 98 for 7 character words";
    QTest::newRow("6 letters") << "6"
                               << "The champions of Tavik 98 for 6 character words";
  }
  void fromTheCommandBarWithoutFrame() {
    QFETCH(QString, nombre);
    QFETCH(QString, caption);
    QVERIFY(Start(nombre.toStdString()));
    window_->game().model().NouvScore = "4";  // left from an earlier game
    bool shown = false;
    QString title;
    QStringList titles;
    QStringList scores;
    int frame_top = -3;
    WhenShown<Scores>(
        [&](Scores* d) {
          title = d->windowTitle();
          for (int k = 0; k < 5; ++k) {
            titles << Control<Panel3D>(d, QStringLiteral("Titre(%1)").arg(k))->caption();
          }
          scores = Column(d, 1);
          frame_top = FrameTop(d);
          KeyIntoFocus(d, Qt::Key_Return);  // OK is the default button
        },
        &shown);
    ClickOnControl(Control<Panel3D>(window_.get(), QStringLiteral("Bouton(2)")));
    QVERIFY(shown);
    QCOMPARE(title, caption);
    QCOMPARE(titles, (QStringList{"NAMES", "SCORES", "WORDS", "BONUS", "DATE"}));
    // The 7-letter file holds the table above; the 6-letter one is cleared.
    QCOMPARE(scores.first(), nombre == "7" ? QStringLiteral("1000") : QStringLiteral("0"));
    QCOMPARE(frame_top, -1);
  }

  void deleteScoresAsksThenClearsAndRewrites_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
  }
  void deleteScoresAsksThenClearsAndRewrites() {
    QFETCH(bool, confirm);
    QVERIFY(Start());
    const QByteArray before = dir_->Read("tavik98.SC7");
    QString question;
    QString default_answer;
    QStringList names;
    QStringList dates;
    bool ok_has_focus = false;
    bool open_after_close_request = false;
    WhenShown<Scores>([&](Scores* d) {
      WhenShown<QMessageBox>([&](QMessageBox* box) {
        question = box->text();
        default_answer = box->defaultButton() ? box->defaultButton()->text() : QString();
        for (QAbstractButton* button : box->buttons()) {
          if (button->text() == (confirm ? QStringLiteral("Yes") : QStringLiteral("No"))) {
            button->click();
          }
        }
      });
      ClickOnControl(Control<QPushButton>(d, QStringLiteral("Command1")));
      names = Column(d, 0);
      dates = Column(d, 4);
      ok_has_focus = d->focusWidget() == Control<QPushButton>(d, QStringLiteral("OK"));
      // Only OK closes the window: the window system's close request does not.
      d->close();
      open_after_close_request = d->isVisible();
      ClickOnControl(Control<QPushButton>(d, QStringLiteral("OK")));
    });
    ClickOnControl(Control<Panel3D>(window_.get(), QStringLiteral("Bouton(2)")));
    QCOMPARE(question, QStringLiteral("Do you want to delete the actual scores ?"));
    QCOMPARE(default_answer, QStringLiteral("No"));
    QVERIFY(ok_has_focus);
    QVERIFY(open_after_close_request);
    if (!confirm) {
      QCOMPARE(names.first(), QStringLiteral("P0"));
      QCOMPARE(dir_->Read("tavik98.SC7"), before);
      return;
    }
    QCOMPARE(names, QStringList(10, QStringLiteral("TAVIK 98")));
    QCOMPARE(dates, QStringList(10, QString()));
    QByteArray cleared;
    for (int row = 0; row < 10; ++row) cleared += "\"TAVIK 98\",\"0\",\"0\",\"0\",\"\"\r\n";
    QCOMPARE(dir_->Read("tavik98.SC7"), cleared);
  }

  // A focused button takes Enter: "Delete scores" reached with the keyboard
  // asks its question rather than letting the default OK close the window.
  void enterOnTheFocusedDeleteScoresAsks() {
    QVERIFY(Start());
    QString question;
    bool open_after_enter = false;
    WhenShown<Scores>([&](Scores* d) {
      WhenShown<QMessageBox>([&](QMessageBox* box) {
        question = box->text();
        box->defaultButton()->click();  // No
      });
      auto* delete_scores = Control<QPushButton>(d, QStringLiteral("Command1"));
      delete_scores->setFocus(Qt::TabFocusReason);
      QTest::keyClick(delete_scores, Qt::Key_Return);
      open_after_enter = d->isVisible();
      if (d->isVisible()) ClickOnControl(Control<QPushButton>(d, QStringLiteral("OK")));
    });
    ClickOnControl(Control<Panel3D>(window_.get(), QStringLiteral("Bouton(2)")));
    QCOMPARE(question, QStringLiteral("Do you want to delete the actual scores ?"));
    QVERIFY(open_after_enter);
  }
};

int main(int argc, char** argv) {
  // The player's locale for dates is French: its short date differs from
  // the English one and from the C locale's.
  qputenv("LC_TIME", "fr_FR.UTF-8");
  QApplication app(argc, argv);
  ScoreWindowsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "scores_test.moc"
