// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game window as a player meets it: a game stopped between two
// words is saved with Yes, the next "New game" resumes it with a notice, and
// the one after starts afresh; the window closes only through its buttons.
#include "ui/sauve.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "scores/saved_game.h"
#include "ui/dialogs.h"
#include "ui/panel3d.h"
#include "ui/twips.h"
#include "ui/zizadi95.h"
#include "window_test_kit.h"

using tavik::Panel3D;
using tavik::Zizadi95;
using tavik::ui::Sauve;
using namespace tavik::test;

namespace {

// The buttons that close the window, one of them shown whatever the mode.
const std::vector<const char*> kClosers = {"OK", "Non"};

struct Seen {
  QString title;
  QString message;
  QStringList shown_buttons;
  QString default_button;
  QPoint pos;
  QSize size;
  QSize miniature;
  QSize drive;
};

void Record(Sauve* d, Seen* seen) {
  seen->title = d->windowTitle();
  seen->message = Control<QLabel>(d, QStringLiteral("Message"))->text();
  for (const char* name : {"Oui", "OK", "Non"}) {
    auto* button = Control<QPushButton>(d, QLatin1String(name));
    if (button->isVisible()) seen->shown_buttons << button->text();
    if (button->isDefault()) seen->default_button = button->text();
  }
  seen->pos = d->pos();
  seen->size = d->size();
  seen->miniature = Control<QLabel>(d, QStringLiteral("Picture1"))->size();
  seen->drive =
      Control<QLabel>(d, QStringLiteral("Picture2"))->pixmap().deviceIndependentSize().toSize();
}

}  // namespace

class SauveWindowTest : public QObject, private MainWindowTest {
  Q_OBJECT

 private:
  bool Start() {
    return StartGame("0", [](tavik::GameSettings& settings) {
      settings.OptionVal = "0";  // no letter shown: the whole word is typed
    });
  }

  // Clicks the first command; `act` answers the saved-game window if it
  // opens. Returns whether it opened.
  bool FirstCommand(const std::function<void(Sauve*)>& act) {
    return ActOnModal<Sauve>(
        [this] { ClickOnControl(Control<Panel3D>(window_.get(), QStringLiteral("Bouton(0)"))); }, act,
        kClosers);
  }

  tavik::MainWindowModel& m() { return window_->game().model(); }

 private slots:
  void cleanup() { StopGame(); }

  void saveBetweenTwoWordsThenNewGameResumesItOnce() {
    QVERIFY(Start());
    QVERIFY(!FirstCommand([](Sauve*) {}));  // "Nouveau jeu": nothing saved yet
    TypeIntoWindow(window_.get(), QStringLiteral("ABRICOT"));
    // Submitted with the on-screen Enter key.
    ClickOnControl(Control<Panel3D>(window_.get(), QStringLiteral("Key(29)")));
    QTRY_VERIFY(m().Suivant.visible);
    QCOMPARE(Caption(window_.get(), QStringLiteral("Bouton(0)")), QStringLiteral("Arrêt/Sauve"));
    const std::string score = m().Score.caption;
    QVERIFY(score != "0");
    std::array<int16_t, 25> balls{};
    for (int i = 0; i < 25; ++i) balls[i] = window_->game().state().Balls[i];

    Seen question;
    QVERIFY(FirstCommand([&](Sauve* d) {
      Record(d, &question);
      KeyIntoFocus(d, Qt::Key_Return);  // Yes is the default
      QVERIFY(!d->isVisible());
    }));
    QCOMPARE(question.title, QStringLiteral("Enregistrement d'une partie"));
    QCOMPARE(question.message, QStringLiteral("Voulez-vous enregistrer\nla partie en cours ?"));
    QCOMPARE(question.shown_buttons, (QStringList{"Oui", "Non"}));
    QCOMPARE(question.default_button, QStringLiteral("Oui"));
    QCOMPARE(question.size, QSize(tavik::TwipsToPixels(4956), tavik::TwipsToPixels(2808)));
    const QRect screen = window_->screen()->geometry();
    QCOMPARE(question.pos, QPoint((screen.width() - question.size.width()) / 2,
                                  (screen.height() - question.size.height()) / 2));
    QCOMPARE(question.miniature, QSize(127, 123));
    QCOMPARE(question.drive, QSize(32, 32));

    QVERIFY(dir_->Exists("tavik98.SA7"));
    QCOMPARE(Caption(window_.get(), QStringLiteral("Bouton(0)")), QStringLiteral("Nouveau jeu"));
    QCOMPARE(m().Score.caption, std::string("0"));

    // Between the games the difficulty changes; the saved game brings its own.
    window_->game().SetSetting(&tavik::GameSettings::IntervalTemps, "45");

    Seen notice;
    QVERIFY(FirstCommand([&](Sauve* d) {
      Record(d, &notice);
      ClickOnControl(Control<QPushButton>(d, QStringLiteral("OK")));
    }));
    QCOMPARE(notice.title, QStringLiteral("Lecture d'une partie"));
    QCOMPARE(notice.message,
             QStringLiteral("Vous allez jouer avec la\ndernière partie enregistrée !"));
    QCOMPARE(notice.shown_buttons, QStringList{"OK"});
    QCOMPARE(notice.default_button, QStringLiteral("OK"));

    QVERIFY(!dir_->Exists("tavik98.SA7"));
    QCOMPARE(Caption(window_.get(), QStringLiteral("Score")), QString::fromStdString(score));
    QCOMPARE(Caption(window_.get(), QStringLiteral("VisuMots")), QStringLiteral("1"));
    QCOMPARE(Caption(window_.get(), QStringLiteral("VisuErreurs")), QStringLiteral("0"));
    QCOMPARE(window_->game().settings().IntervalTemps, std::string("30"));
    QCOMPARE(Caption(window_.get(), QStringLiteral("Bouton(0)")), QStringLiteral("Arrêt jeu"));
    for (int i = 0; i < 25; ++i) {
      QCOMPARE(window_->game().state().Balls[i] != 0, balls[i] != 0);
      QCOMPARE(m().RoueIco[i].picture == tavik::BallPicture::kYellow, balls[i] != 0);
    }

    // Stopped during a word: no question; the next new game starts afresh.
    QVERIFY(!FirstCommand([](Sauve*) {}));
    QCOMPARE(Caption(window_.get(), QStringLiteral("Bouton(0)")), QStringLiteral("Nouveau jeu"));
    QVERIFY(!FirstCommand([](Sauve*) {}));
    QCOMPARE(m().Score.caption, std::string("0"));
    QCOMPARE(Caption(window_.get(), QStringLiteral("VisuMots")), QStringLiteral("0"));
    QVERIFY(!dir_->Exists("tavik98.SA7"));
  }

  void picturesInTheirPlaces() {
    QVERIFY(Start());
    QRect miniature, drive;
    bool seen = false;
    QObject watch;
    WhenShown<Sauve>(
        [&](Sauve* d) {
          const CloseAtLast finally(d, kClosers);
          miniature = Control<QLabel>(d, QStringLiteral("Picture1"))->geometry();
          drive = Control<QLabel>(d, QStringLiteral("Picture2"))->geometry();
        },
        &seen, &watch);
    tavik::ui::ShowSaveWindow(window_->game(), 1, window_.get());
    QVERIFY(seen);
    // The miniature is sized to its picture; the drive's box keeps its own size.
    QCOMPARE(miniature, QRect(tavik::TwipsToPixels(240), tavik::TwipsToPixels(240), 127, 123));
    QCOMPARE(drive, tavik::TwipsRect(3360, 240, 495, 495));
  }

  void closesOnlyThroughItsButtons_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("button");  // empty: Enter
    QTest::addColumn<int>("answer");
    QTest::newRow("question, Enter takes Yes") << 1 << QString() << 1;
    QTest::newRow("question, No") << 1 << "Non" << 0;
    QTest::newRow("question, Yes") << 1 << "Oui" << 1;
    QTest::newRow("notice, Enter takes OK") << 0 << QString() << 0;
  }
  void closesOnlyThroughItsButtons() {
    QFETCH(int, mode);
    QFETCH(QString, button);
    QFETCH(int, answer);
    QVERIFY(Start());
    bool seen = false;
    QObject watch;
    WhenShown<Sauve>(
        [&](Sauve* d) {
          const CloseAtLast finally(d, kClosers);
          QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
          QTest::keyClick(d, Qt::Key_Escape);
          d->close();
          QTest::qWait(50);
          QVERIFY(d->isVisible());
          if (button.isEmpty()) {
            KeyIntoFocus(d, Qt::Key_Return);
          } else {
            ClickOnControl(Control<QPushButton>(d, button));
          }
          QVERIFY(!d->isVisible());
        },
        &seen, &watch);
    window_->game().state().RestoreChosen = mode == 0 ? 1 : 0;
    const int16_t returned =
        tavik::ui::ShowSaveWindow(window_->game(), static_cast<int16_t>(mode), window_.get());
    QVERIFY(seen);
    QCOMPARE(int(returned), answer);
    // The notice leaves the flag of the restored game as it was.
    QCOMPARE(int(window_->game().state().RestoreChosen), mode == 0 ? 1 : answer);
  }
};

QTEST_MAIN(SauveWindowTest)
#include "sauve_test.moc"
