// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog as a player meets it: opened from the main window's
// command bar, the coefficient following the choices, the language switching
// at once, the palette, the word length, Enter doing nothing, and what OK
// writes and applies.
#include "ui/regles.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "desktop_colours.h"
#include "ui/colors.h"
#include "ui/panel3d.h"
#include "ui/qt_host.h"
#include "ui/twips.h"
#include "ui/zizadi95.h"
#include "window_test_kit.h"
#include "x_test_input.h"

using tavik::Panel3D;
using tavik::Zizadi95;
using tavik::ui::regles;
using namespace tavik::test;

namespace {}  // namespace

// Each test slot starts its own game with StartGame and ends with StopGame in cleanup, so no
// setting, file or window carries over between slots; the main window is reached through window_
// and the game directory through dir_.
class ReglesWindowTest : public QObject, private MainWindowTest {
  Q_OBJECT

 private:
  // Starts the main window in a fresh game directory, in French.
  bool Start() { return StartGame("0"); }

  // Clicks the settings command; `act` plays the player's part in the open
  // dialog, which closes with OK afterwards. False if it never opened.
  bool OpenSettings(const std::function<void(regles*)>& act) {
    // The first callable opens the dialog by clicking the main window's "Bouton(1)" command panel.
    // `act` then runs against the open regles, and "OK" is named as the button that closes it
    // afterwards.
    return ActOnModal<regles>(
        [this] { ClickOnControl(Control<Panel3D>(window_.get(), QStringLiteral("Bouton(1)"))); }, act,
        {"OK"});
  }

  // A number as the dialog shows it, with the locale's separator.
  QString Number(const char* text) const {
    // Only the dot is swapped, so "1.50" becomes "1,50" when the host's separator is a comma. The
    // digits are left as written.
    return QString::fromLatin1(text).replace(QLatin1Char('.'),
                                             QLatin1Char(window_->host().DecimalSeparator()));
  }

 private slots:
  // Stopping the game after every slot lets the next slot's Start begin from a fresh directory in
  // French.
  void cleanup() { StopGame(); }

  // Each row is one set of choices and the coefficient text they must give: the difficulty index,
  // the random box, the word-check box and the thinking time in seconds.
  void coefficientFollowsTheChoices_data() {
    QTest::addColumn<int>("lettre");
    QTest::addColumn<bool>("random");
    QTest::addColumn<bool>("check");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("shown");
    // The defaults row repeats the state the dialog opens with (Lettre(2), both boxes clear, 30
    // seconds), so the coefficient shown is 1.00.
    QTest::newRow("defaults") << 2 << false << false << 30 << "1.00";
    QTest::newRow("no letter, word check, 5 seconds") << 0 << false << true << 5 << "24.00";
    QTest::newRow("one letter fixed") << 1 << false << false << 30 << "1.50";
    QTest::newRow("two letters random, word check, 60 seconds")
        << 2 << true << true << 60 << "1.25";
    QTest::newRow("random with no letter") << 0 << true << false << 30 << "2.00";
  }
  void coefficientFollowsTheChoices() {
    QFETCH(int, lettre);
    QFETCH(bool, random);
    QFETCH(bool, check);
    QFETCH(int, seconds);
    QFETCH(QString, shown);
    QVERIFY(Start());
    QString affpoids;
    // The radio buttons and check boxes are clicked as a player would. The time bar is set
    // directly, and its InterTemps caption must follow at once.
    QVERIFY(OpenSettings([&](regles* d) {
      ClickOnControl(Control<QRadioButton>(d, QStringLiteral("Lettre(%1)").arg(lettre)));
      if (random) ClickOnControl(Control<QCheckBox>(d, QStringLiteral("Bouton")));
      if (check) ClickOnControl(Control<QCheckBox>(d, QStringLiteral("Bouton2")));
      Control<QScrollBar>(d, QStringLiteral("Scrolling"))->setValue(seconds);
      QCOMPARE(Caption(d, QStringLiteral("InterTemps")), QString::number(seconds));
      // AffPoids is read while the dialog is still open, because the dialog no longer exists once
      // OK has closed it.
      affpoids = Caption(d, QStringLiteral("AffPoids"));
    }));
    // After OK the same value appears twice: in the dialog's "multiplié par" text and in the main
    // window's VisuPoids caption prefixed with "X ".
    QCOMPARE(affpoids, QStringLiteral("multiplié par ") + Number(shown.toLatin1().constData()));
    QCOMPARE(Caption(window_.get(), QStringLiteral("VisuPoids")),
             QStringLiteral("X ") + Number(shown.toLatin1().constData()));
  }

  // With no letter chosen, ticking the random box leaves the coefficient text unchanged. The
  // Aleatoire setting already reads "1" while the dialog is still open.
  void randomWithNoCharacterLeavesTheCoefficient() {
    QVERIFY(Start());
    QVERIFY(OpenSettings([&](regles* d) {
      ClickOnControl(Control<QRadioButton>(d, QStringLiteral("Lettre(0)")));
      const QString before = Caption(d, QStringLiteral("AffPoids"));
      ClickOnControl(Control<QCheckBox>(d, QStringLiteral("Bouton")));
      QVERIFY(Control<QCheckBox>(d, QStringLiteral("Bouton"))->isChecked());
      QCOMPARE(Caption(d, QStringLiteral("AffPoids")), before);
      QCOMPARE(window_->game().settings().Aleatoire, std::string("1"));
    }));
  }

  // In French the command reads "Réglages". Clicking the British flag checks Langue(1) and
  // retitles the dialog immediately.
  void britishFlagSwitchesTheDialogAtOnceAndTheMainWindowAfterOK() {
    QVERIFY(Start());
    QCOMPARE(Caption(window_.get(), QStringLiteral("Bouton(1)")), QStringLiteral("Réglages"));
    QVERIFY(OpenSettings([&](regles* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("Réglages de Tavik 98"));
      QVERIFY(Control<QRadioButton>(d, QStringLiteral("Langue(0)"))->isChecked());
      ClickOnControl(Control<Panel3D>(d, QStringLiteral("Drapeau(1)")));
      QVERIFY(Control<QRadioButton>(d, QStringLiteral("Langue(1)"))->isChecked());
      QCOMPARE(d->windowTitle(), QStringLiteral("Adjustments of Tavik 98"));
      // There are eight group boxes, Fon(0) to Fon(7), and each must carry its English title.
      const struct {
        const char* name;
        const char* text;
      } frames[] = {
          {"Fon(0)", "Initial difficulty"},   {"Fon(1)", "Time to think"},  {"Fon(2)", "Control"},
          {"Fon(3)", "Coefficient of score"}, {"Fon(4)", "Length of word"}, {"Fon(5)", "Colors"},
          {"Fon(6)", "Keyboard for mouse"},   {"Fon(7)", "Languages"}};
      for (const auto& f : frames) {
        QCOMPARE(Control<QGroupBox>(d, QLatin1String(f.name))->title(), QLatin1String(f.text));
      }
      QCOMPARE(Control<QRadioButton>(d, QStringLiteral("Lettre(1)"))->text(),
               QStringLiteral("One character"));
      QCOMPARE(Control<QCheckBox>(d, QStringLiteral("Bouton"))->text(), QStringLiteral("Random"));
      QCOMPARE(Control<QCheckBox>(d, QStringLiteral("Bouton2"))->text(),
               QStringLiteral("Word exists"));
      QCOMPARE(Caption(d, QStringLiteral("ChoixFond2")), QStringLiteral("Keyboard"));
      QCOMPARE(Caption(d, QStringLiteral("AffPoids")),
               QStringLiteral("multiplied with ") + Number("1.00"));
      // The main window follows only once the dialog has closed.
      QCOMPARE(Caption(window_.get(), QStringLiteral("Bouton(1)")), QStringLiteral("Réglages"));
    }));
    // Only after OK do the main window's command caption and TitreSaisie change to English.
    QCOMPARE(Caption(window_.get(), QStringLiteral("Bouton(1)")), QStringLiteral("Adjustments"));
    QCOMPARE(Caption(window_.get(), QStringLiteral("TitreSaisie")), QStringLiteral("Your word"));
    // The language change also changes the dictionary the model names: after OK it is tavik98.dk7
    // in the test directory.
    QCOMPARE(window_->game().model().NomFichier, dir_->StdFile("tavik98.dk7"));
  }

  // ChoixFond1 and ChoixFond2 act as a pair: clicking one insets it and raises the other. The
  // inset one decides which of the two boxes, Ncouleur(0) or Ncouleur(1), a palette click
  // recolours.
  void paletteWithKeyboardInsetColoursOnlyTheSecondBox() {
    QVERIFY(Start());
    auto* bas_grille = Control<Panel3D>(window_.get(), QStringLiteral("BasGrille"));
    const QColor keyboard_before = bas_grille->backColor();
    const QColor green = tavik::ColorFromBgr(0x0000C000);
    QVERIFY(OpenSettings([&](regles* d) {
      auto* choix1 = Control<Panel3D>(d, QStringLiteral("ChoixFond1"));
      auto* choix2 = Control<Panel3D>(d, QStringLiteral("ChoixFond2"));
      auto* box0 = Control<Panel3D>(d, QStringLiteral("Ncouleur(0)"));
      auto* box1 = Control<Panel3D>(d, QStringLiteral("Ncouleur(1)"));
      QCOMPARE(choix1->bevel(), Panel3D::Bevel::Inset);
      QCOMPARE(choix2->bevel(), Panel3D::Bevel::Raised);
      QCOMPARE(box0->backColor(), tavik::ColorFromBgr(0x00FF8080));
      QCOMPARE(box1->backColor(), tavik::ColorFromBgr(0x00FF0000));

      // After ChoixFond2 is chosen, clicking Nc(12) turns only box1 green. Box0 keeps its colour,
      // and the main window's BasGrille waits for OK.
      ClickOnControl(choix2);
      QCOMPARE(choix1->bevel(), Panel3D::Bevel::Raised);
      QCOMPARE(choix2->bevel(), Panel3D::Bevel::Inset);
      ClickOnControl(Control<Panel3D>(d, QStringLiteral("Nc(12)")));
      QCOMPARE(box1->backColor(), green);
      QCOMPARE(box0->backColor(), tavik::ColorFromBgr(0x00FF8080));
      QCOMPARE(bas_grille->backColor(), keyboard_before);
    }));
    QCOMPARE(bas_grille->backColor(), green);
    // Colours are stored as decimal BGR values. 0x0000C000 gives "49152" for Fondclavier, and
    // box0's untouched 0x00FF8080 gives "16744576" for MaxiJoueur.
    QCOMPARE(window_->game().settings().Fondclavier, std::string("49152"));
    QCOMPARE(window_->game().settings().MaxiJoueur, std::string("16744576"));
  }

  // The word length starts at 7. Dropping it to 6 changes only the dialog's Nombre caption until
  // OK reloads the word list.
  void sevenToSixLettersLoadsTheSixLetterDictionaryAfterOK() {
    QVERIFY(Start());
    QCOMPARE(window_->game().word_list().length, 7);
    QVERIFY(OpenSettings([&](regles* d) {
      auto* bar = Control<QScrollBar>(d, QStringLiteral("VScroll1"));
      QCOMPARE(bar->value(), 7);
      // The upper arrow lowers the value.
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, 2));
      QCOMPARE(bar->value(), 6);
      QCOMPARE(Caption(d, QStringLiteral("Nombre")), QStringLiteral("6"));
      QCOMPARE(window_->game().word_list().length, 7);
    }));
    // After OK the list is six letters long, read from tavik98.da6, and its first entry is "BALLON
    // " with its trailing space.
    QCOMPARE(window_->game().word_list().length, 6);
    QCOMPARE(window_->game().model().NomFichier, dir_->StdFile("tavik98.da6"));
    QCOMPARE(window_->game().word_list().entries.at(0), std::string("BALLON "));
    // The seventh column of the board is dark for six letters.
    QCOMPARE(Control<Panel3D>(window_.get(), QStringLiteral("Relief(6)"))->backColor(),
             QColor(Qt::black));
  }

  // The INI file is read before the dialog opens, so the check at the end proves that no key and
  // no close request wrote anything.
  void enterEscapeAndCloseDoNothing() {
    QVERIFY(Start());
    const QByteArray file_before = dir_->Read("tavik98.INI");
    QVERIFY(OpenSettings([&](regles* d) {
      // The focus rests on the chosen difficulty, inside the window.
      QTRY_COMPARE(QApplication::focusWidget(), Control<QWidget>(d, QStringLiteral("Lettre(2)")));
      KeyIntoFocus(Qt::Key_Return);
      QVERIFY(d->isVisible());
      // A check box with the focus: Enter still goes to the idle default button.
      ClickOnControl(Control<QCheckBox>(d, QStringLiteral("Bouton2")));
      // The check box was just clicked and now holds the focus. Enter sent to it must still leave
      // the dialog open.
      KeyIntoFocus(Qt::Key_Enter);
      QVERIFY(d->isVisible());
      // A scroll bar keeps the focus, and Enter there does nothing either.
      Control<QScrollBar>(d, QStringLiteral("Scrolling"))->setFocus();
      // The short wait lets the focus change take effect before it is checked.
      QTest::qWait(20);
      QCOMPARE(QApplication::focusWidget(), Control<QWidget>(d, QStringLiteral("Scrolling")));
      KeyIntoFocus(Qt::Key_Return);
      KeyIntoFocus(Qt::Key_Escape);
      // Escape and the window's close request are both tried. The 50 ms wait gives a close time to
      // happen before visibility is checked.
      d->close();
      QTest::qWait(50);
      QVERIFY(d->isVisible());
      QCOMPARE(dir_->Read("tavik98.INI"), file_before);
    }));
  }

  // The arrow keys move the choice inside its group of options, as a player
  // without a mouse changes the difficulty, the language or the layout: the
  // next option is chosen and takes the focus; the ends of a group hold.
  void arrowKeysMoveTheChoiceInsideItsGroup_data() {
    // The key is stored as an int and cast back to Qt::Key when it is sent.
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    const struct {
      const char* row;
      const char* from;
      Qt::Key key;
      const char* to;
    } rows[] = {
        {"difficulty up", "Lettre(2)", Qt::Key_Up, "Lettre(1)"},
        {"difficulty up to the first", "Lettre(1)", Qt::Key_Up, "Lettre(0)"},
        {"difficulty down", "Lettre(0)", Qt::Key_Down, "Lettre(1)"},
        {"difficulty left", "Lettre(2)", Qt::Key_Left, "Lettre(1)"},
        {"difficulty right", "Lettre(1)", Qt::Key_Right, "Lettre(2)"},
        {"difficulty down at the last", "Lettre(2)", Qt::Key_Down, "Lettre(2)"},
        {"difficulty up at the first", "Lettre(0)", Qt::Key_Up, "Lettre(0)"},
        {"language right", "Langue(0)", Qt::Key_Right, "Langue(1)"},
        {"language up", "Langue(1)", Qt::Key_Up, "Langue(0)"},
        {"layout down", "Clavier(0)", Qt::Key_Down, "Clavier(1)"},
        {"layout left", "Clavier(1)", Qt::Key_Left, "Clavier(0)"},
    };
    // The rows include both ends of each group. For example, Up on Lettre(0) and Down on Lettre(2)
    // must leave the choice where it is.
    for (const auto& r : rows) {
      QTest::newRow(r.row) << QString::fromLatin1(r.from) << static_cast<int>(r.key)
                           << QString::fromLatin1(r.to);
    }
  }
  // The dialog is activated and the test waits for it to become active, so the key events reach it
  // rather than the main window.
  void arrowKeysMoveTheChoiceInsideItsGroup() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    QVERIFY(Start());
    QVERIFY(OpenSettings([&](regles* d) {
      d->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(d));
      auto* start = Control<QRadioButton>(d, from);
      auto* target = Control<QRadioButton>(d, to);
      QVERIFY(start != nullptr && target != nullptr);
      ClickOnControl(start);
      // QTRY_COMPARE keeps polling until the click has moved the focus to the starting button.
      QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(start));
      KeyIntoFocus(static_cast<Qt::Key>(key));
      QVERIFY(target->isChecked());
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(target));
      // When the key meets the end of a group, start and target are the same button and stay
      // checked, so the unchecked test applies only when they differ.
      if (from != to) QVERIFY(!start->isChecked());
    }));
    // The choice reached by the keys is the one OK keeps.
    const tavik::GameSettings& settings = window_->game().settings();
    // The index is the single digit before the closing bracket. For "Langue(1)", size 9, at(7) is
    // '1', giving 1. Indexes of two digits would not be read.
    const int index = to.at(to.size() - 2).digitValue();
    // The group's prefix chooses which setting OK must have stored: OptionVal, Langage or
    // Typeclavier.
    if (to.startsWith(QLatin1String("Lettre"))) {
      QCOMPARE(settings.OptionVal, std::to_string(index));
    } else if (to.startsWith(QLatin1String("Langue"))) {
      QCOMPARE(settings.Langage, std::to_string(index));
    } else {
      QCOMPARE(settings.Typeclavier, std::to_string(index));
    }
  }

  // The same through the X server's own keyboard: the arrow reaches the
  // dialog the server gives the keyboard to, and moves the difficulty.
  void arrowKeysThroughTheXServerMoveTheDifficulty() {
    QVERIFY(Start());
    // The keys go through the X server rather than Qt's test events. The test stops at once if the
    // XTest connection is not available.
    tavik::test::XTestInput x;
    QVERIFY(x.ok());
    // These are the X keysyms for the Up and Down arrows.
    constexpr uint32_t kXUp = 0xff52;
    constexpr uint32_t kXDown = 0xff54;
    QVERIFY(OpenSettings([&](regles* d) {
      d->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(d));
      auto* two = Control<QRadioButton>(d, QStringLiteral("Lettre(2)"));
      auto* one = Control<QRadioButton>(d, QStringLiteral("Lettre(1)"));
      auto* none = Control<QRadioButton>(d, QStringLiteral("Lettre(0)"));
      // The focus rests on the chosen difficulty when the dialog opens.
      QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(two));
      const QString coefficient = Caption(d, QStringLiteral("AffPoids"));
      // X events arrive asynchronously, so each move is awaited with QTRY_VERIFY. The path is
      // Lettre(2), then Lettre(1), then Lettre(0), then back to Lettre(1).
      QVERIFY(x.Key(kXUp));
      QTRY_VERIFY(one->isChecked());
      QVERIFY(x.Key(kXUp));
      QTRY_VERIFY(none->isChecked());
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(none));
      // Moving from Lettre(2) to Lettre(0) must change the coefficient caption.
      QVERIFY(Caption(d, QStringLiteral("AffPoids")) != coefficient);
      QVERIFY(x.Key(kXDown));
      QTRY_VERIFY(one->isChecked());
      QVERIFY(!two->isChecked() && !none->isChecked());
    }));
    // OK keeps the last choice the keys reached, Lettre(1).
    QCOMPARE(window_->game().settings().OptionVal, std::string("1"));
  }

  void okWritesTheFileAndAppliesToTheMainWindow() {
    QVERIFY(Start());
    const int height_before = window_->height();
    auto* bas_grille = Control<Panel3D>(window_.get(), QStringLiteral("BasGrille"));
    QVERIFY(bas_grille->isVisible());
    QVERIFY(OpenSettings([&](regles* d) {
      ClickOnControl(Control<QRadioButton>(d, QStringLiteral("Lettre(1)")));
      ClickOnControl(Control<QCheckBox>(d, QStringLiteral("Bouton")));
      ClickOnControl(Control<QCheckBox>(d, QStringLiteral("Bouton2")));
      Control<QScrollBar>(d, QStringLiteral("Scrolling"))->setValue(15);
      ClickOnControl(Control<QCheckBox>(d, QStringLiteral("Bouton3")));
      ClickOnControl(Control<QRadioButton>(d, QStringLiteral("Clavier(1)")));
      ClickOnControl(Control<Panel3D>(d, QStringLiteral("Nc(33)")));  // black window background
      // Nothing of the letters or the colours is applied before OK.
      QCOMPARE(window_->game().settings().OptionVal, std::string("2"));
      // OK is clicked inside `act` itself, so the dialog must already be hidden before the
      // helper's own closing step.
      ClickOnControl(Control<QPushButton>(d, QStringLiteral("OK")));
      QVERIFY(!d->isVisible());
    }));

    // The settings line starts with the choices just made: difficulty "1", random 1, "15" seconds
    // and check 1. It also holds the coefficient "7.00" with the locale separator, the length "7"
    // and, among other fields, "16711680", the decimal of box1's default 0x00FF0000.
    QByteArray expected = "\"1\",1,\"15\",1,\"0\",\"" + Number("7.00").toLatin1() +
                          "\",\"7\",\"0\",0,\"1\",\"16711680\",0";
    // Each default sound file follows as a quoted path inside the test directory. The line ends
    // with CRLF.
    for (const auto name : tavik::kDefaultSoundFiles) {
      expected += ",\"" + QByteArray::fromStdString(dir_->StdPath()) + "/" +
                  QByteArray(name.data(), static_cast<int>(name.size())) + "\"";
    }
    expected += "\r\n";
    QCOMPARE(dir_->Read("tavik98.INI"), expected);

    // After OK the main window takes the black background, hides BasGrille and shrinks by the
    // pixel height of 7150 − 5740 = 1410 twips.
    QCOMPARE(window_->palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(!bas_grille->isVisible());
    QCOMPARE(height_before - window_->height(), tavik::TwipsToPixels(7150 - 5740));
    QCOMPARE(Caption(window_.get(), QStringLiteral("VisuPoids")),
             QStringLiteral("X ") + Number("7.00"));
    QCOMPARE(Caption(window_.get(), QStringLiteral("Key(1)")), QStringLiteral("Q"));
    // The word check is on: the crossed-out book no longer covers the other.
    QVERIFY(!Control<Panel3D>(window_.get(), QStringLiteral("Reg(1)"))->isVisible());
  }

  // The dialog has no close button and its size is given in twips. It is centred horizontally and
  // sits 8 pixels below the vertical centre, with 1 pixel allowed for rounding.
  void opensCentredWithEveryControlInItsPlace() {
    QVERIFY(Start());
    QVERIFY(OpenSettings([&](regles* d) {
      QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
      QCOMPARE(d->size(), QSize(tavik::TwipsToPixels(5796), tavik::TwipsToPixels(5976)));
      const QRect main = window_->frameGeometry();
      QVERIFY(qAbs(d->x() - (main.x() + main.width() / 2 - d->width() / 2)) <= 1);
      QVERIFY(qAbs(d->y() - (main.y() + main.height() / 2 - d->height() / 2 + 8)) <= 1);

      // Places in the window, in twips, of controls that stand in frames.
      const struct {
        const char* name;
        int left, top, width, height;
      } places[] = {
          {"Fon(0)", 120, 120, 3495, 1695},     {"Lettre(2)", 600, 1440, 1575, 255},
          {"Bouton", 2160, 1200, 1215, 255},    {"Bouton2", 4200, 360, 1335, 255},
          {"Scrolling", 4680, 1190, 255, 505},  {"InterTemps", 4200, 1200, 492, 492},
          {"Panel3D1", 5040, 1392, 252, 360},   {"VScroll1", 4680, 2245, 255, 505},
          {"Nombre", 4200, 2268, 492, 492},     {"SSPanel3", 5040, 2436, 252, 360},
          {"AffPoids", 600, 2280, 2532, 492},   {"Langue(1)", 2175, 3480, 855, 255},
          {"Drapeau(1)", 2535, 3360, 384, 384}, {"Clavier(1)", 4680, 3720, 855, 255},
          {"Ncouleur(1)", 240, 4815, 375, 375}, {"ChoixFond2", 600, 4800, 972, 396},
          {"Nc(47)", 5280, 4920, 255, 255},     {"OK", 2250, 5520, 1335, 375},
          {"Bidon", 6240, 720, 615, 375},
      };
      // Each control's place is mapped into dialog coordinates, so controls nested inside frames
      // are measured from the dialog's corner. A 1-pixel tolerance absorbs rounding when twips are
      // turned into pixels.
      for (const auto& p : places) {
        auto* control = Control<QWidget>(d, QLatin1String(p.name));
        QVERIFY2(control != nullptr, p.name);
        const QRect expected = tavik::TwipsRect(p.left, p.top, p.width, p.height);
        const QRect actual(control->mapTo(d, QPoint(0, 0)), control->size());
        QVERIFY2(qAbs(actual.x() - expected.x()) <= 1 && qAbs(actual.y() - expected.y()) <= 1 &&
                     qAbs(actual.width() - expected.width()) <= 1 &&
                     qAbs(actual.height() - expected.height()) <= 1,
                 p.name);
      }
      // Bidon starts at 6240 twips, beyond the dialog's 5796-twip width, so it lies outside the
      // visible area.
      QCOMPARE(Control<Panel3D>(d, QStringLiteral("Nc(47)"))->backColor(),
               tavik::ColorFromBgr(0x00400040));
    }));
  }

  // The desktop text colour is changed only inside the block, and the colours are collected while
  // the dialog is open. A control that is not found records an invalid QColor, which makes its
  // comparison fail.
  void framesAndChoicesWriteInBlackOnAnyDesktop() {
    QVERIFY(Start());
    QMap<QString, QColor> colours;
    const char* names[] = {"Fon(0)", "Fon(5)",  "Fon(7)",    "Lettre(1)",
                           "Bouton", "Bouton3", "Clavier(0)"};
    bool opened = false;
    {
      // A desktop whose text colour is not black.
      const tavik::test::DesktopTextColour green(Qt::darkGreen);
      opened = OpenSettings([&](regles* d) {
        for (const char* name : names) {
          auto* control = Control<QWidget>(d, QLatin1String(name));
          colours[QLatin1String(name)] =
              control != nullptr ? control->palette().color(QPalette::WindowText) : QColor();
        }
      });
    }
    // The colours are compared after the block has ended, so a failing comparison cannot leave the
    // dialog open.
    QVERIFY(opened);
    for (const char* name : names) {
      QCOMPARE(colours.value(QLatin1String(name)), QColor(Qt::black));
    }
  }

  // The game starts in English with a stored time of 90 and a length of 5. The dialog opens them
  // at the nearest ends, 60 and 6.
  void storedValuesOutOfRangeOpenAtTheNearestEnd() {
    QVERIFY(StartGame("1", [](tavik::GameSettings& settings) {
      settings.IntervalTemps = "90";
      settings.Nombre = "5";
    }));
    QVERIFY(OpenSettings([&](regles* d) {
      QCOMPARE(Control<QScrollBar>(d, QStringLiteral("Scrolling"))->value(), 60);
      QCOMPARE(Caption(d, QStringLiteral("InterTemps")), QStringLiteral("60"));
      QCOMPARE(Control<QScrollBar>(d, QStringLiteral("VScroll1"))->value(), 6);
      QCOMPARE(d->windowTitle(), QStringLiteral("Adjustments of Tavik 98"));
    }));
    // OK writes back the clamped values, so both the settings and the start of the INI line carry
    // 60 seconds and length 6.
    QCOMPARE(window_->game().settings().IntervalTemps, std::string("60"));
    QCOMPARE(window_->game().settings().Nombre, std::string("6"));
    QVERIFY(dir_->Read("tavik98.INI").startsWith("\"2\",0,\"60\",0,"));
  }
};

// QTEST_MAIN provides the main function, which runs every private slot of ReglesWindowTest as a
// test, each followed by cleanup.
QTEST_MAIN(ReglesWindowTest)
#include "regles_test.moc"
