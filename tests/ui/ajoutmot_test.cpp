// SPDX-License-Identifier: GPL-3.0-or-later
// The unknown-word question as a player meets it: an attempt missing from the
// dictionary, typed in the main window with the word check on.
#include "ui/ajoutmot.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ui/panel3d.h"
#include "ui/zizadi95.h"
#include "window_test_kit.h"

using tavik::Panel3D;
using tavik::Zizadi95;
using tavik::ui::AjoutMot;
using namespace tavik::test;

namespace {

const std::vector<std::string> kWords7 = {"BALLONS", "CAMIONS", "DOMAINE"};
const std::vector<std::string> kWords6 = {"BALLON", "CAMION", "DRAGON"};

void WriteDictionary(const GameDir& dir, const std::string& name, int length,
                     const std::vector<std::string>& words) {
  tavik::WordList list;
  list.length = length;
  for (std::string w : words) {
    w.resize(7, ' ');
    list.entries.push_back(w);
  }
  tavik::SaveDictionary(dir.StdFile(QString::fromStdString(name)), list);
}

// What the question showed, and what the main window showed behind it.
struct Seen {
  QString title;
  QString question;
  QString yes;
  QString no;
  QString cells;
  int visible_cells = 0;
  bool yes_has_focus = false;
  bool board_covered = false;
  QString message;
};

void Record(AjoutMot* d, Zizadi95* main, Seen* seen) {
  seen->title = d->windowTitle();
  seen->question = Control<QGroupBox>(d, QStringLiteral("Fond"))->title();
  seen->yes = Control<QPushButton>(d, QStringLiteral("OKAY"))->text();
  seen->no = Control<QPushButton>(d, QStringLiteral("Annuler"))->text();
  for (int k = 0; k < 7; ++k) {
    auto* cell = Control<Panel3D>(d, QStringLiteral("Relief(%1)").arg(k));
    if (!cell->isVisibleTo(d)) continue;
    ++seen->visible_cells;
    seen->cells += Control<QLabel>(d, QStringLiteral("Saisie1(%1)").arg(k))->text();
  }
  seen->yes_has_focus = d->focusWidget() == Control<QPushButton>(d, QStringLiteral("OKAY"));
  seen->board_covered = Control<QWidget>(main, QStringLiteral("Cache"))->isVisible();
  seen->message = Control<Panel3D>(main, QStringLiteral("Alerteur"))->caption();
}

}  // namespace

class AjoutMotWindowTest : public QObject, private MainWindowTest {
  Q_OBJECT

 private:
  bool Start(const std::string& langage, const std::string& nombre) {
    const bool started = StartGame(langage, [&](tavik::GameSettings& settings) {
      settings.Nombre = nombre;
      settings.MotExistant = "1";  // the word check
      settings.OptionVal = "0";    // no letter shown at the start of a word
      for (const char* name : {"tavik98.da7", "tavik98.dk7"})
        WriteDictionary(*dir_, name, 7, kWords7);
      for (const char* name : {"tavik98.da6", "tavik98.dk6"})
        WriteDictionary(*dir_, name, 6, kWords6);
    });
    if (!started) return false;
    ClickOnControl(Control<Panel3D>(window_.get(), QStringLiteral("Bouton(0)")));  // New game
    return window_->game().state().InputOpen == 1;
  }

  // Types the attempt into the main window and submits it; `act` answers the
  // question. False when the question never opened.
  bool Submit(const QString& word, const std::function<void(AjoutMot*)>& act) {
    bool seen = false;
    WhenShown<AjoutMot>(act, &seen);
    TypeIntoWindow(window_.get(), word);
    QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
    return seen;
  }

 private slots:
  void cleanup() { StopGame(); }

  void showsTheWordInTheLanguage_data() {
    QTest::addColumn<QString>("langage");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("English, 7 letters")
        << "1"
        << "7"
        << "zephyrs"
        << QStringList{"Word unknown !", "Do you want to add this word ?", "Yes", "No"};
    QTest::newRow("French, 6 letters")
        << "0"
        << "6"
        << "ZEPHYR" << QStringList{"Mot inconnu !", "Voulez-vous ajouter ce mot ?", "Oui", "Non"};
  }
  void showsTheWordInTheLanguage() {
    QFETCH(QString, langage);
    QFETCH(QString, nombre);
    QFETCH(QString, word);
    QFETCH(QStringList, texts);
    QVERIFY(Start(langage.toStdString(), nombre.toStdString()));
    Seen seen;
    QVERIFY(Submit(word, [&](AjoutMot* d) {
      Record(d, window_.get(), &seen);
      // No cancel key: Escape leaves the question open.
      KeyIntoFocus(d, Qt::Key_Escape);
      seen.title += d->isVisible() ? QString() : QStringLiteral(" <closed by Escape>");
      // Nor does the window system's close request close it.
      d->close();
      seen.title += d->isVisible() ? QString() : QStringLiteral(" <closed by a close request>");
      ClickOnControl(Control<QPushButton>(d, QStringLiteral("Annuler")));
    }));
    QCOMPARE(QStringList({seen.title, seen.question, seen.yes, seen.no}), texts);
    QCOMPARE(seen.visible_cells, nombre.toInt());
    QCOMPARE(seen.cells, word.toUpper());
    QVERIFY(seen.yes_has_focus);
    QVERIFY(seen.board_covered);
    QCOMPARE(seen.message, texts[0]);
    QVERIFY(!Control<QWidget>(window_.get(), QStringLiteral("Cache"))->isVisible());
  }

  void yesPutsAWordBeforeEveryWordFirstInTheFile() {
    QVERIFY(Start("1", "7"));
    Seen seen;
    QVERIFY(Submit(QStringLiteral("AAAAAAA"), [&](AjoutMot* d) {
      // The focus moved to No comes back to Yes with a click on a cell; then
      // Enter answers Yes.
      Control<QPushButton>(d, QStringLiteral("Annuler"))->setFocus();
      ClickOnControl(Control<Panel3D>(d, QStringLiteral("Relief(3)")));
      Record(d, window_.get(), &seen);
      // The attempt timer does not count while the question is open.
      const int elapsed = window_->game().state().ElapsedSeconds;
      QTest::qWait(1300);
      seen.message += window_->game().state().ElapsedSeconds == elapsed
                          ? QString()
                          : QStringLiteral(" <timer counted>");
      KeyIntoFocus(d, Qt::Key_Return);
    }));
    QVERIFY(seen.yes_has_focus);
    QCOMPARE(seen.message, QStringLiteral("Word unknown !"));
    std::string expected = " 4     ";  // the count record, 7 bytes
    for (const char* w : {"AAAAAAA", "BALLONS", "CAMIONS", "DOMAINE"}) expected += w;
    QCOMPARE(dir_->Read("tavik98.dk7"), QByteArray::fromStdString(expected));
    QCOMPARE(int(window_->game().word_list().WordCount()), 4);
    QCOMPARE(Control<Panel3D>(window_.get(), QStringLiteral("Alerteur"))->caption(),
             QStringLiteral("Word added !"));
    // The attempt counts: it is on the first row of the board.
    QCOMPARE(window_->game().state().AttemptRow, int16_t{1});
  }

  void noLeavesTheFileUntouched_data() {
    QTest::addColumn<bool>("by_enter");
    QTest::newRow("No clicked") << false;
    // A focused button takes Enter: the player who moved the focus to No and
    // pressed Enter answered No, not the default Yes.
    QTest::newRow("Enter on the focused No") << true;
  }
  void noLeavesTheFileUntouched() {
    QFETCH(bool, by_enter);
    QVERIFY(Start("1", "6"));
    const QByteArray before = dir_->Read("tavik98.dk6");
    QVERIFY(Submit(QStringLiteral("AAAAAA"), [&](AjoutMot* d) {
      auto* no = Control<QPushButton>(d, QStringLiteral("Annuler"));
      if (!by_enter) {
        ClickOnControl(no);
        return;
      }
      no->setFocus(Qt::TabFocusReason);
      QTest::keyClick(no, Qt::Key_Return);
      // Whatever Enter did not close is closed by a click, so that the test
      // ends; the answer was given by the first one.
      if (d->isVisible()) ClickOnControl(no);
    }));
    QCOMPARE(dir_->Read("tavik98.dk6"), before);
    QCOMPARE(int(window_->game().word_list().WordCount()), 3);
    QVERIFY(!tavik::FindWord(window_->game().word_list(), "AAAAAA").found);
  }
};

QTEST_MAIN(AjoutMotWindowTest)
#include "ajoutmot_test.moc"
