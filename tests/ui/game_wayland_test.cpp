// SPDX-License-Identifier: GPL-3.0-or-later
// The game under a Wayland compositor alone (weston, no X server): Qt draws
// the windows' title bars itself there, and the game survives whatever their
// buttons do, in the main window and in every dialog of the command bar, and
// still plays a word afterwards.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "game_windows_util.h"

using tavik::Panel3D;
using namespace tavik::uitest;

namespace {

// What the title bar's buttons do to a window, close aside: maximise and
// back, minimise and back, with time for the compositor to answer and the
// window to repaint between them.
void PressTitleBarButtons(QWidget* window) {
  QWindow* handle = window->windowHandle();
  for (const Qt::WindowState state :
       {Qt::WindowMaximized, Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowNoState}) {
    handle->setWindowState(state);
    QTest::qWait(300);
    window->update();
    QTest::qWait(100);
  }
}

QString InputRow(QWidget* window) {
  QString text;
  for (int k = 0; k < 7; ++k) {
    text += Control<QLabel>(window, QStringLiteral("Saisie1(%1)").arg(k))->text();
  }
  return text;
}

}  // namespace

class GameWaylandTest : public QObject, private MainWindowTest {
  Q_OBJECT

 private slots:
  void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }
  void cleanup() { StopGame(); }

  void survivesTheTitleBarsAndPlays() {
    QVERIFY(StartGame("1"));
    // Every dialog of the command bar: settings, scores, dictionary manager,
    // sounds, about; each closed with its OK or Quit button.
    for (int command = 1; command <= 5; ++command) {
      const QString button = QStringLiteral("Bouton(%1)").arg(command);
      bool seen = false;
      QObject watch;
      WhenShown<QDialog>(
          [](QDialog* dialog) {
            PressTitleBarButtons(dialog);
            auto* ok = Control<QPushButton>(dialog, QStringLiteral("OK"));
            if (ok != nullptr && ok->isVisible()) {
              ok->click();
            } else {
              dialog->close();
            }
          },
          &seen, &watch);
      Click(Control<Panel3D>(window_.get(), button));
      QVERIFY2(seen, qPrintable(button));
    }
    PressTitleBarButtons(window_.get());

    // A word played after all that.
    Click(Control<Panel3D>(window_.get(), QStringLiteral("Bouton(0)")));  // a new game
    TypeIntoMainWindow(*window_, QStringLiteral("abricot"));
    QCOMPARE(InputRow(window_.get()), QStringLiteral("ABRICOT"));
    QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
    QTest::qWait(500);
    QVERIFY(window_->isVisible());
  }
};

QTEST_MAIN(GameWaylandTest)
#include "game_wayland_test.moc"
