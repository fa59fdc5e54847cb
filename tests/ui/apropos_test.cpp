// SPDX-License-Identifier: GPL-3.0-or-later
// The about box as a player meets it: its texts in both languages, its
// pictures in place, Enter closing it, and the attempt's countdown going on
// while it is open.
#include "ui/apropos.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ui/panel3d.h"
#include "ui/twips.h"
#include "ui/zizadi95.h"
#include "window_test_kit.h"

using tavik::Panel3D;
using tavik::Zizadi95;
using tavik::ui::Apropos;
using namespace tavik::test;

namespace {

// The offset of a control's centre from the centre of its container, in
// pixels; (0, 0) or within rounding when centred.
QPoint OffCentre(const QWidget* control, const QRect& container) {
  return control->geometry().center() - container.center();
}

// Allows one pixel either way on each axis, so that integer rounding of the two centres still
// counts as centred.
bool Centred(const QPoint& off) {
  return qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1;
}

}  // namespace

// Each test starts a game through MainWindowTest, and cleanup stops it again, so every test opens
// its own fresh main window.
class AproposWindowTest : public QObject, private MainWindowTest {
  Q_OBJECT

 private:
  bool Start(const char* langage) { return StartGame(langage); }

  // Opens the modal about box by clicking the main window's panel "Bouton(5)", then runs act on
  // that box.
  bool OpenAbout(const std::function<void(Apropos*)>& act) {
    return ActOnModal<Apropos>(
        [this] { ClickOnControl(Control<Panel3D>(window_.get(), QStringLiteral("Bouton(5)"))); }, act,
        {"OK"});
  }

 private slots:
  void cleanup() { StopGame(); }

  // Each row gives the language code that StartGame takes ("0" French, "1" English), with the
  // title and the OK button's caption expected in that language.
  void textsAndPictures_data() {
    QTest::addColumn<QString>("langage");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::newRow("French") << "0"
                            << "A propos"
                            << "Quitter";
    QTest::newRow("English") << "1"
                             << "About"
                             << "Quit";
  }
  void textsAndPictures() {
    QFETCH(QString, langage);
    QFETCH(QString, title);
    QFETCH(QString, button);
    QVERIFY(Start(langage.toLatin1().constData()));
    QVERIFY(OpenAbout([&](Apropos* d) {
      QCOMPARE(d->windowTitle(), title);
      auto* ok = Control<QPushButton>(d, QStringLiteral("OK"));
      QCOMPARE(ok->text(), button);
      QVERIFY(ok->isDefault());
      auto* version = Control<QLabel>(d, QStringLiteral("Label2"));
      QCOMPARE(version->text(), QStringLiteral("3.0"));
      QVERIFY(qAbs(version->geometry().center().x() - d->width() / 2) <= 1);
      // The version label's top is 720 twips, converted with TwipsToPixels, so the test follows
      // the same conversion the dialog uses.
      QCOMPARE(version->y(), tavik::TwipsToPixels(720));

      auto* title_picture = Control<QLabel>(d, QStringLiteral("Picture1"));
      QCOMPARE(title_picture->size(), QSize(163, 34));
      QVERIFY(qAbs(title_picture->geometry().center().x() - d->width() / 2) <= 1);
      QCOMPARE(title_picture->y(), tavik::TwipsToPixels(120));

      // Each pair is a frame and the picture it holds: the picture must be the frame's child, have
      // its fixed size and be centred in the frame's contentsRect, the area inside its borders.
      for (const auto& [box_name, picture_name, size] :
           {std::tuple{"Picture2", "Picture5", QSize(134, 68)},
            std::tuple{"Picture4", "Picture3", QSize(127, 123)}}) {
        auto* box = Control<QFrame>(d, QLatin1String(box_name));
        auto* picture = Control<QLabel>(d, QLatin1String(picture_name));
        QCOMPARE(picture->parentWidget(), box);
        QCOMPARE(picture->size(), size);
        QVERIFY2(Centred(OffCentre(picture, box->contentsRect())), picture_name);
      }
      // The whole of the lowest box is shown.
      QVERIFY(Control<QFrame>(d, QStringLiteral("Picture4"))->geometry().bottom() < d->height());

      // frameGeometry includes the main window's title bar and borders, so the box is checked
      // against the framed main window.
      const QRect main = window_->frameGeometry();
      QVERIFY(Centred(OffCentre(d, main)));

      // Escape must leave the box open; only Return, sent to the focused control, closes it
      // through the default OK button.
      QTest::keyClick(d, Qt::Key_Escape);
      QVERIFY(d->isVisible());
      KeyIntoFocus(d, Qt::Key_Return);
      QVERIFY(!d->isVisible());
    }));
  }

  // Starts a new English game so that an attempt is running and input is open, then checks that
  // opening the about box neither pauses nor ends it.
  void countdownGoesOnWhileItIsOpen() {
    QVERIFY(Start("1"));
    ClickOnControl(Control<Panel3D>(window_.get(), QStringLiteral("Bouton(0)")));  // New game
    const tavik::GameState& state = window_->game().state();
    QCOMPARE(int(state.InputOpen), 1);
    int before = -1;
    int during = -1;
    QVERIFY(OpenAbout([&](Apropos* d) {
      before = state.ElapsedSeconds;
      // Waiting 2300 ms leaves room for at least two whole-second ticks, even if the first tick
      // falls late.
      QTest::qWait(2300);
      during = state.ElapsedSeconds;
      ClickOnControl(Control<QPushButton>(d, QStringLiteral("OK")));
    }));
    QVERIFY2(during - before >= 2, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(during)));
    // After the box closes, input is still open and "Bouton(0)" still reads "Stop game", so the
    // attempt is still going.
    QCOMPARE(int(state.InputOpen), 1);
    QCOMPARE(Control<Panel3D>(window_.get(), QStringLiteral("Bouton(0)"))->caption(),
             QStringLiteral("Stop game"));
  }
};

QTEST_MAIN(AproposWindowTest)
#include "apropos_test.moc"
