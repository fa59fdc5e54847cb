// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary manager as a player meets it: opened from the command bar,
// letters chosen with the panels, words typed on the keyboard or picked in
// the list, inserted and deleted, and the file written on Quit.
#include "ui/gestionmots.h"

#include <sys/stat.h>

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "ui/panel3d.h"
#include "ui/zizadi95.h"
#include "window_test_kit.h"

using tavik::Panel3D;
using tavik::Zizadi95;
using tavik::ui::GestionMots;
using namespace tavik::test;

namespace {

// Ten words of E before the words of EX and more after, so that the list can
// scroll EXACTES to its top.
const std::vector<std::string> kWords = {
    "ABRICOT", "EAAAAAA", "EBAAAAA", "ECAAAAA", "EDAAAAA", "EEAAAAA", "EFAAAAA", "EGAAAAA",
    "EHAAAAA", "EIAAAAA", "EJAAAAA", "EXACTES", "EXEMPLE", "EXTREME", "EYAAAAA", "EYBAAAA",
    "EYCAAAA", "EYDAAAA", "EYEAAAA", "EYFAAAA", "EYGAAAA", "EYHAAAA", "EZAAAAA", "FROMAGE"};

// Wraps the words as a dictionary of seven-letter words, the length of the manager's seven cells;
// SaveDictionary writes it and DictionaryBytes turns it into the bytes a test expects, so both
// sides come from one list.
tavik::WordList Words(const std::vector<std::string>& words) {
  tavik::WordList list;
  list.length = 7;
  list.entries = words;
  return list;
}

// Reads the labels Saisie1(0) to Saisie1(6) in order and shows an empty cell as '_', so typing
// "EX" gives "EX_____" and a test checks where the letters sit as well as what they are.
QString Cells(QWidget* d) {
  QString text;
  for (int k = 0; k < 7; ++k) {
    const QString cell = Control<QLabel>(d, QStringLiteral("Saisie1(%1)").arg(k))->text();
    text += cell.isEmpty() ? QStringLiteral("_") : cell;
  }
  return text;
}

// A letter's panel is named by its character code, so 'E' looks up Key(69); the letter counts as
// chosen when that panel is drawn Inset.
bool Pressed(QWidget* d, char letter) {
  return Control<Panel3D>(d, QStringLiteral("Key(%1)").arg(int(letter)))->bevel() ==
         Panel3D::Bevel::Inset;
}

QListWidget* Scan(QWidget* d) {
  return Control<QListWidget>(d, QStringLiteral("Scan"));
}

// Every item of the list in display order, whether or not it is highlighted.
QStringList Items(QWidget* d) {
  QStringList items;
  for (int i = 0; i < Scan(d)->count(); ++i) items << Scan(d)->item(i)->text();
  return items;
}

// Only the selected items: typing scrolls the list without selecting anything until the cells
// match a whole word.
QStringList Highlighted(QWidget* d) {
  QStringList items;
  for (const QListWidgetItem* item : Scan(d)->selectedItems()) items << item->text();
  return items;
}

// The item shown at the top of the list.
int TopItem(QWidget* d) {
  // With E chosen, the list holds the 22 E words, EAAAAAA at 0 through EJAAAAA at 9, so EXACTES is
  // item 10, the value checked after X is typed.
  return Scan(d)->verticalScrollBar()->value();
}

// Inode and modification time together show that the file was neither rewritten in place nor
// replaced by a new file under the same name.
struct FileStamp {
  ino_t inode = 0;
  timespec modified{};
};
FileStamp Stamp(const std::string& path) {
  // If stat fails, the zero-initialised struct gives a stamp of zeros.
  struct stat st {};
  ::stat(path.c_str(), &st);
  return {st.st_ino, st.st_mtim};
}

}  // namespace

// Each slot plays one scenario against a freshly started game; cleanup stops the game after every
// case so that the next one starts from the same dictionary.
class GestionMotsWindowTest : public QObject, private MainWindowTest {
  Q_OBJECT

 private:
  // Starts the game with argument "1", and in the hook given to StartGame writes the 24 words of
  // kWords as tavik98.dk7 in the test folder, which is why the manager reports "24 words".
  bool Start() {
    return StartGame("1", [this](tavik::GameSettings&) {
      tavik::SaveDictionary(dir_->StdFile("tavik98.dk7"), Words(kWords));
    });
  }

  // Clicks the Dictionary command; `act` plays the player's part and ends
  // with Quit (clicked here if act leaves the window open). False if the
  // manager never opened.
  bool OpenManager(const std::function<void(GestionMots*)>& act) {
    // The Dictionary command is the main window's panel Bouton(3); the manager's Quit button has
    // the object name "OK" although its text reads "Quit", as opensOnTheLetterA checks.
    return ActOnModal<GestionMots>(
        [this] { ClickOnControl(Control<Panel3D>(window_.get(), QStringLiteral("Bouton(3)"))); }, act,
        {"OK"});
  }

 private slots:
  void cleanup() { StopGame(); }

  // On opening: insert mode, letter A pressed, and the list holding only ABRICOT, the one A word,
  // with the focus on the OKAY button.
  void opensOnTheLetterA() {
    QVERIFY(Start());
    QVERIFY(OpenManager([&](GestionMots* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("Dictionary"));
      QCOMPARE(Control<QRadioButton>(d, QStringLiteral("Ajouter"))->text(),
               QStringLiteral("Insert mode"));
      QVERIFY(Control<QRadioButton>(d, QStringLiteral("Ajouter"))->isChecked());
      QCOMPARE(Control<QRadioButton>(d, QStringLiteral("Supprimer"))->text(),
               QStringLiteral("Delete mode"));
      QCOMPARE(Control<QGroupBox>(d, QStringLiteral("Fond(1)"))->title(),
               QStringLiteral("Enter a word :"));
      QCOMPARE(Control<QPushButton>(d, QStringLiteral("OK"))->text(), QStringLiteral("Quit"));
      QCOMPARE(Caption(d, QStringLiteral("NbMots")), QStringLiteral("24 words"));
      QCOMPARE(Items(d), QStringList{QStringLiteral("ABRICOT")});
      QVERIFY(Pressed(d, 'A'));
      QVERIFY(Control<Panel3D>(d, QStringLiteral("Relief(6)"))->isVisibleTo(d));
      QCOMPARE(d->focusWidget(), Control<QPushButton>(d, QStringLiteral("OKAY")));
      // Four panels to a row: E starts the second row under A.
      const QRect a = Control<Panel3D>(d, QStringLiteral("Key(65)"))->geometry();
      const QRect e = Control<Panel3D>(d, QStringLiteral("Key(69)"))->geometry();
      // D is the fourth panel and still shares A's row.
      const QRect d_key = Control<Panel3D>(d, QStringLiteral("Key(68)"))->geometry();
      QCOMPARE(e.left(), a.left());
      QVERIFY(e.top() > a.top());
      QCOMPARE(d_key.top(), a.top());
    }));
  }

  // E chooses the letter, X scrolls to the first word at or after "EX" without selecting it, and
  // the full word EXEMPLE is then highlighted; no key in this sequence beeps.
  void typingMovesThePanelAndScrollsWithoutHighlight() {
    QVERIFY(Start());
    QVERIFY(OpenManager([&](GestionMots* d) {
      TypeIntoFocus(d, QStringLiteral("E"));
      QVERIFY(Pressed(d, 'E'));
      QVERIFY(!Pressed(d, 'A'));
      // The words EAAAAAA through EZAAAAA: 22 of the 24, leaving out ABRICOT and FROMAGE.
      QCOMPARE(Scan(d)->count(), 22);
      QCOMPARE(TopItem(d), 0);
      TypeIntoFocus(d, QStringLiteral("X"));
      QCOMPARE(TopItem(d), 10);  // EXACTES, the first at or after "EX"
      QVERIFY(Highlighted(d).isEmpty());
      QCOMPARE(Cells(d), QStringLiteral("EX_____"));
      TypeIntoFocus(d, QStringLiteral("EMPLE"));
      QCOMPARE(Highlighted(d), QStringList{QStringLiteral("EXEMPLE")});
      QCOMPARE(d->beeps(), 0);
    }));
  }

  // In delete mode, Return removes the highlighted word: the list drops from 22 to 21, the cells
  // empty, and on Quit the file holds the other 23 words.
  void deleteModeRemovesAHighlightedWord() {
    QVERIFY(Start());
    const std::string path = dir_->StdFile("tavik98.dk7");
    QVERIFY(OpenManager([&](GestionMots* d) {
      ClickOnControl(Control<QRadioButton>(d, QStringLiteral("Supprimer")));
      QCOMPARE(d->focusWidget(), Control<QPushButton>(d, QStringLiteral("OKAY")));
      TypeIntoFocus(d, QStringLiteral("EXEMPLE"));
      QCOMPARE(Highlighted(d), QStringList{QStringLiteral("EXEMPLE")});
      KeyIntoFocus(d, Qt::Key_Return);
      QCOMPARE(Caption(d, QStringLiteral("Etat")), QStringLiteral("Word deleted !"));
      // Compared exactly, so the leading space in this count caption is part of what is checked.
      QCOMPARE(Caption(d, QStringLiteral("NbMots")), QStringLiteral(" 23 words"));
      QVERIFY(!Items(d).contains(QStringLiteral("EXEMPLE")));
      QCOMPARE(Items(d).size(), 21);
      QCOMPARE(Cells(d), QStringLiteral("_______"));
      // One Enter applies the mode once: a second apply on the emptied cells
      // would beep.
      QCOMPARE(d->beeps(), 0);
    }));
    // The expected file is kWords without EXEMPLE, passed through DictionaryBytes, so the
    // comparison is byte for byte.
    std::vector<std::string> expected = kWords;
    expected.erase(std::find(expected.begin(), expected.end(), "EXEMPLE"));
    QCOMPARE(dir_->Read("tavik98.dk7"),
             QByteArray::fromStdString(tavik::DictionaryBytes(Words(expected))));
  }

  // FROMAGE is already in the dictionary, so OKAY in insert mode only reports it: the count stays
  // at 24 and DictionaryModified stays 0.
  void insertOfAPresentWordSaysItExists() {
    QVERIFY(Start());
    QVERIFY(OpenManager([&](GestionMots* d) {
      TypeIntoFocus(d, QStringLiteral("FROMAGE"));
      ClickOnControl(Control<QPushButton>(d, QStringLiteral("OKAY")));
      QCOMPARE(Caption(d, QStringLiteral("Etat")), QStringLiteral("Word exists !"));
      QCOMPARE(Caption(d, QStringLiteral("NbMots")), QStringLiteral("24 words"));
      QCOMPARE(d->form().DictionaryModified, int16_t{0});
    }));
  }

  // A refused insert and a change of letter are not changes to the dictionary: after Quit the file
  // keeps its bytes, its inode and its modification time to the nanosecond, so the manager must
  // not write it.
  void quitWithoutChangeLeavesTheFile() {
    QVERIFY(Start());
    const std::string path = dir_->StdFile("tavik98.dk7");
    const QByteArray before = dir_->Read("tavik98.dk7");
    const FileStamp stamp = Stamp(path);
    QVERIFY(OpenManager([&](GestionMots* d) {
      TypeIntoFocus(d, QStringLiteral("EXACTES"));
      KeyIntoFocus(d, Qt::Key_Return);  // "Word exists !"
      // Key(70) is F; choosing it changes only the letter shown.
      ClickOnControl(Control<Panel3D>(d, QStringLiteral("Key(70)")));
    }));
    QCOMPARE(dir_->Read("tavik98.dk7"), before);
    const FileStamp after = Stamp(path);
    QCOMPARE(after.inode, stamp.inode);
    QCOMPARE(after.modified.tv_sec, stamp.modified.tv_sec);
    QCOMPARE(after.modified.tv_nsec, stamp.modified.tv_nsec);
  }

  // No word begins with Z (EZAAAAA begins with E), so the list empties, while the typed "EX" stays
  // in the cells and the focus goes back to OKAY.
  void aLetterWithoutWordsEmptiesTheList() {
    QVERIFY(Start());
    QVERIFY(OpenManager([&](GestionMots* d) {
      TypeIntoFocus(d, QStringLiteral("EX"));
      ClickOnControl(Control<Panel3D>(d, QStringLiteral("Key(90)")));
      QCOMPARE(Scan(d)->count(), 0);
      QVERIFY(Pressed(d, 'Z'));
      QVERIFY(!Pressed(d, 'E'));
      QCOMPARE(Cells(d), QStringLiteral("EX_____"));
      QCOMPARE(d->focusWidget(), Control<QPushButton>(d, QStringLiteral("OKAY")));
    }));
  }

  // Lower-case letters fill the cells as capitals, and the keypad's Enter applies the mode just as
  // Return does; the new word reaches both the file and the running game's word list.
  void lowerCaseIsStoredAsCapitals() {
    QVERIFY(Start());
    QVERIFY(OpenManager([&](GestionMots* d) {
      TypeIntoFocus(d, QStringLiteral("etoiles"));
      QCOMPARE(Cells(d), QStringLiteral("ETOILES"));
      KeyIntoFocus(d, Qt::Key_Enter);  // the keypad's Enter
      QCOMPARE(Caption(d, QStringLiteral("Etat")), QStringLiteral("Word added !"));
      QVERIFY(Items(d).contains(QStringLiteral("ETOILES")));
    }));
    QVERIFY(dir_->Read("tavik98.dk7").contains("ETOILES"));
    QVERIFY(tavik::FindWord(window_->game().word_list(), "ETOILES").found);
  }

  // One press, three repeat pairs and one release give a single E; a fresh press after the true
  // release adds a second E, so only the repeats are ignored.
  void aHeldKeyTypesOneLetter() {
    QVERIFY(Start());
    QVERIFY(OpenManager([&](GestionMots* d) {
      // The window system repeats a held key as releases and presses marked
      // as repeats, then sends one true release.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
      QKeyEvent repeat_release(QEvent::KeyRelease, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"),
                               true);
      QKeyEvent repeat_press(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"),
                             true);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
      QApplication::sendEvent(FocusOf(d), &press);
      for (int i = 0; i < 3; ++i) {
        QApplication::sendEvent(FocusOf(d), &repeat_release);
        QApplication::sendEvent(FocusOf(d), &repeat_press);
      }
      QApplication::sendEvent(FocusOf(d), &release);
      QCOMPARE(Cells(d), QStringLiteral("E______"));
      TypeIntoFocus(d, QStringLiteral("E"));
      QCOMPARE(Cells(d), QStringLiteral("EE_____"));
    }));
  }

  // Each row types `typed`, then sends `key`, and gives the number of beeps expected; the digit is
  // dropped without a beep.
  void keysThatDoNotFitBeep_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("beeps");
    QTest::newRow("Enter on an incomplete word") << "EXA" << int(Qt::Key_Return) << 1;
    QTest::newRow("Backspace with no letter") << "" << int(Qt::Key_Backspace) << 1;
    QTest::newRow("a letter on a complete word") << "EXACTES" << int(Qt::Key_A) << 1;
    QTest::newRow("a digit on an incomplete word") << "EXA" << int(Qt::Key_1) << 0;
  }
  void keysThatDoNotFitBeep() {
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, beeps);
    QVERIFY(Start());
    QVERIFY(OpenManager([&](GestionMots* d) {
      TypeIntoFocus(d, typed);
      KeyIntoFocus(d, static_cast<Qt::Key>(key));
      QCOMPARE(d->beeps(), beeps);
      // Stripping the '_' turns "EXA____" back into "EXA", which shows that the extra key left the
      // cells as they were.
      QCOMPARE(Cells(d).remove(QLatin1Char('_')), typed);
      // None of these keys closes the manager.
      QVERIFY(d->isVisible());
    }));
  }

  // After E is chosen, item 2 of the list is ECAAAAA; clicking it copies the word into the cells
  // and returns the focus to OKAY, so Return in delete mode removes that word.
  void pickingAWordInTheList() {
    QVERIFY(Start());
    QVERIFY(OpenManager([&](GestionMots* d) {
      ClickOnControl(Control<Panel3D>(d, QStringLiteral("Key(69)")));
      ClickOnControl(Control<QRadioButton>(d, QStringLiteral("Supprimer")));
      QListWidget* scan = Scan(d);
      const QRect item = scan->visualItemRect(scan->item(2));
      QTest::mouseClick(scan->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
      QCOMPARE(Cells(d), QStringLiteral("ECAAAAA"));
      QCOMPARE(d->focusWidget(), Control<QPushButton>(d, QStringLiteral("OKAY")));
      KeyIntoFocus(d, Qt::Key_Return);
      QCOMPARE(Caption(d, QStringLiteral("Etat")), QStringLiteral("Word deleted !"));
      QVERIFY(!Items(d).contains(QStringLiteral("ECAAAAA")));
    }));
  }

  // Escape leaves the manager open; only the Quit button ends it.
  void escapeDoesNotClose() {
    QVERIFY(Start());
    QVERIFY(OpenManager([&](GestionMots* d) {
      KeyIntoFocus(d, Qt::Key_Escape);
      QVERIFY(d->isVisible());
      // Nor does the window system's close request: only Quit closes it.
      d->close();
      QVERIFY(d->isVisible());
    }));
  }
};

QTEST_MAIN(GestionMotsWindowTest)
#include "gestionmots_test.moc"
