// SPDX-License-Identifier: GPL-3.0-or-later
// A key held down through the X server itself, in each window that takes
// typed letters: the server's auto-repeat sends the held key again and again
// for as long as it is down, and the window still enters one letter. Keys
// synthesised inside Qt already carry Qt's repeat mark and cannot show what
// the server really sends.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>

#include "ui/gestionmots.h"
#include "ui/saisie.h"
#include "window_test_kit.h"
#include "x_client.h"

using tavik::Panel3D;
using tavik::ui::GestionMots;
using tavik::ui::Saisie;
using namespace tavik::test;

namespace {

// The letters shown in a window's cells Saisie1(0) onwards.
QString Cells(QWidget* window) {
  QString text;
  for (int k = 0;; ++k) {
    auto* cell = Control<QLabel>(window, QStringLiteral("Saisie1(%1)").arg(k));
    if (cell == nullptr) return text;
    text += cell->text();
  }
}

// Counts the presses of one key that reach the application.
class PressCounter : public QObject {
 public:
  explicit PressCounter(int key) : key_(key) { qApp->installEventFilter(this); }
  int count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Each press passes every object on its way: count it at its window only.
    if (event->type() == QEvent::KeyPress && watched->isWindowType() &&
        static_cast<QKeyEvent*>(event)->key() == key_) {
      ++count_;
    }
    return false;
  }

 private:
  int key_;
  int count_ = 0;
};

}  // namespace

class HeldKeysTest : public QObject, private MainWindowTest {
  Q_OBJECT

 private:
  // Holds E down for 1.5 s on the server's keyboard while `window` has the
  // focus, then lets it go; the window's cells then show one E. With
  // `split`, the test sends the repeats itself, each release and its press
  // 2 ms apart, as they reach the game when the pair comes in two reads of
  // the connection (Qt then leaves the release unmarked).
  void HoldE(QWidget* window, bool split) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const PressCounter presses(Qt::Key_E);
    QVERIFY(x_->HoldKey('e', true));
    if (split) {
      QVERIFY(x_->EnsureAutoRepeat(false));
      QTest::qWait(500);
      for (int i = 0; i < 25; ++i) {
        QVERIFY(x_->RepeatKey('e', 2));
        QTest::qWait(40);
      }
    } else {
      QTest::qWait(1500);
    }
    QVERIFY(x_->HoldKey('e', false));
    QVERIFY(x_->EnsureAutoRepeat(true));
    QTest::qWait(300);
    // The key did repeat.
    QVERIFY2(presses.count() > 5, qPrintable(QString::number(presses.count())));
    QCOMPARE(Cells(window), QStringLiteral("E"));
    // The next stroke of the same key is a letter of its own.
    QVERIFY(x_->HoldKey('e', true));
    QTest::qWait(50);
    QVERIFY(x_->HoldKey('e', false));
    QTRY_COMPARE_WITH_TIMEOUT(Cells(window), QStringLiteral("EE"), 10000);
  }

 private slots:
  void initTestCase() {
    QVERIFY(ConnectToServer());
    QVERIFY(x_->EnsureAutoRepeat(true));
  }
  void cleanupTestCase() { DisconnectFromServer(); }
  void cleanup() { StopGame(); }

  void heldKeyEntersOneLetter_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("split");
    for (const char* window : {"main window", "name window", "dictionary manager"}) {
      QTest::addRow("%s, server repeat", window) << QString::fromLatin1(window) << false;
      QTest::addRow("%s, split repeats", window) << QString::fromLatin1(window) << true;
    }
  }
  void heldKeyEntersOneLetter() {
    QFETCH(QString, window);
    QFETCH(bool, split);
    QVERIFY(StartGame("1"));
    if (window == QLatin1String("main window")) {
      ClickOnControl(Control<Panel3D>(window_.get(), QStringLiteral("Bouton(0)")));  // a new game
      HoldE(window_.get(), split);
      return;
    }
    std::unique_ptr<QWidget> dialog;
    if (window == QLatin1String("name window")) {
      dialog = std::make_unique<Saisie>(window_->game(), window_.get());
    } else {
      dialog = std::make_unique<GestionMots>(window_->game(), window_.get());
    }
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    HoldE(dialog.get(), split);
  }
};

QTEST_MAIN(HeldKeysTest)
#include "held_keys_test.moc"
