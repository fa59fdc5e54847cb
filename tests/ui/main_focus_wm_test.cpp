// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window's keyboard focus rests, with keys and clicks sent
// through the X server under a window manager (openbox): right after the
// start and after "<< Game over >>" no command holds the focus, so Enter and
// Space start nothing; Tab puts the focus on a command, which then shows its
// mark and runs on Space, and keeps both once a dialog it opened closes.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "ui/scores.h"
#include "window_test_kit.h"
#include "x_client.h"
#include "x_test_input.h"

using tavik::CommandBarState;
using tavik::Panel3D;
using namespace tavik::test;

namespace {

constexpr uint32_t kXReturn = 0xff0d;
constexpr uint32_t kXSpace = 0x20;
constexpr uint32_t kXTab = 0xff09;

}  // namespace

class MainFocusTest : public QObject, private MainWindowTest {
  Q_OBJECT

 private:
  Panel3D* Bouton(int i) {
    return Control<Panel3D>(window_.get(), QStringLiteral("Bouton(%1)").arg(i));
  }
  QWidget* Mark() { return Control<QWidget>(window_.get(), QStringLiteral("FocusMark")); }
  CommandBarState Bar() { return window_->game().model().BarState; }

  // A key stroke on the server's keyboard, and time for it to be handled.
  bool Stroke(uint32_t keysym) {
    const bool sent = x_->HoldKey(keysym, true) && x_->HoldKey(keysym, false);
    QTest::qWait(300);
    return sent;
  }

  // Neither Enter nor Space starts a game; no command has the focus, and no
  // mark shows.
  void EnterAndSpaceStartNothing() {
    for (const uint32_t key : {kXReturn, kXSpace}) {
      QVERIFY(Stroke(key));
      QCOMPARE(Bar(), CommandBarState::kIdle);
      QCOMPARE(window_->game().state().InputOpen, int16_t{0});
    }
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    QVERIFY2(qobject_cast<Panel3D*>(focused) == nullptr, qPrintable(focused->objectName()));
    QVERIFY(!Mark()->isVisible());
  }

  // The focus on the command, its mark drawn over it.
  void ShowsFocusOn(QWidget* command) {
    QTRY_COMPARE(QApplication::focusWidget(), command);
    QTRY_VERIFY(Mark()->isVisible());
    QCOMPARE(Mark()->geometry(),
             QRect(command->mapTo(window_.get(), QPoint(0, 0)), command->size()));
  }

 private slots:
  void initTestCase() {
    QVERIFY(ConnectToServer());
    QTRY_VERIFY_WITH_TIMEOUT(x_->ManagerRunning(), 20000);
  }
  void cleanupTestCase() { DisconnectFromServer(); }
  void cleanup() { StopGame(); }

  void noCommandTakesTheFocusUntilThePlayerMovesIt() {
    // Sounds off; the word check is off by default.
    QVERIFY(StartGame("1", [](tavik::GameSettings& s) { s.ActivationSons = 0; }));
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::qWait(300);

    // Right after the start.
    EnterAndSpaceStartNothing();

    // Tab reaches the first command, which shows it and runs on Space.
    QVERIFY(Stroke(kXTab));
    ShowsFocusOn(Bouton(0));
    QVERIFY(Stroke(kXSpace));
    QTRY_COMPARE(Bar(), CommandBarState::kWordInPlay);
    QVERIFY(!Mark()->isVisible());

    // Three words missed, six wrong attempts each (nothing scored, so no
    // name is asked), then a click on "<< Game over >>".
    for (int word = 0; word < 3; ++word) {
      for (int attempt = 0; attempt < 6; ++attempt) {
        QTRY_COMPARE(window_->game().state().InputOpen, int16_t{1});
        TypeIntoWindow(window_.get(), QStringLiteral("zzzzzzz"));
        QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
      }
      auto* suivant = Control<QPushButton>(window_.get(), QStringLiteral("Suivant"));
      QTRY_VERIFY(suivant->isVisible());
      if (word < 2) QTest::keyClick(window_->windowHandle(), Qt::Key_Return);  // next word
    }
    auto* suivant = Control<QPushButton>(window_.get(), QStringLiteral("Suivant"));
    QCOMPARE(suivant->text(), QStringLiteral("<< Game over >>"));
    QCOMPARE(Bar(), CommandBarState::kIdle);
    tavik::test::XTestInput hands;
    QVERIFY(hands.ok());
    const QPoint at = suivant->mapToGlobal(suivant->rect().center());
    hands.Click(at.x(), at.y());
    QTRY_VERIFY(!suivant->isVisible());
    QTest::qWait(300);
    EnterAndSpaceStartNothing();

    // A command chosen with Tab keeps the focus, and shows it, once the
    // dialog it opened has closed.
    for (int i = 0; i < 3; ++i) QVERIFY(Stroke(kXTab));
    ShowsFocusOn(Bouton(2));
    bool shown = false;
    WhenShown<tavik::ui::Scores>(
        [](tavik::ui::Scores* scores) {
          const CloseAtLast close(scores, {"OK"});
          QTest::qWait(200);
        },
        &shown);
    QVERIFY(x_->HoldKey(kXReturn, true) && x_->HoldKey(kXReturn, false));
    QTRY_VERIFY(shown);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    ShowsFocusOn(Bouton(2));
  }
};

QTEST_MAIN(MainFocusTest)
#include "main_focus_wm_test.moc"
