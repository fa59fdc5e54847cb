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
#include <QImage>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QWindow>

#include "window_test_kit.h"

using tavik::Panel3D;
using namespace tavik::test;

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

// Maximises the window through its compositor and back: meanwhile its
// controls keep their places to one another in the middle of the room, on
// the window's own background, and those the window keeps out of sight
// beyond its edges (which only hold the focus) stay out of sight.
void MaximiseAndBack(QWidget* window) {
  const QSize own = window->minimumSize();
  const QRect area(QPoint(0, 0), own);
  QList<QPair<QPointer<QWidget>, QPoint>> inside;
  QList<QPointer<QWidget>> beyond;
  for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isWindow()) continue;
    if (area.intersects(control->geometry())) {
      inside.append({control, control->pos()});
    } else {
      beyond.append(control);
    }
  }
  QVERIFY(!inside.isEmpty());
  window->windowHandle()->setWindowState(Qt::WindowMaximized);
  QTRY_VERIFY_WITH_TIMEOUT(window->width() > own.width() && window->height() > own.height(),
                           10000);
  QTest::qWait(300);
  const QPoint offset((window->width() - own.width()) / 2, (window->height() - own.height()) / 2);
  for (const auto& [control, pos] : inside) {
    QVERIFY(control);
    QCOMPARE(control->pos(), pos + offset);
  }
  for (const QPointer<QWidget>& control : beyond) {
    QVERIFY(control);
    QVERIFY2(!QRect(QPoint(0, 0), window->size()).intersects(control->geometry()),
             qPrintable(control->objectName()));
  }
  const QImage shown = window->grab().toImage();
  const QColor field = window->palette().color(window->backgroundRole());
  QCOMPARE(shown.pixelColor(1, 1), field);
  QCOMPARE(shown.pixelColor(shown.width() - 2, shown.height() - 2), field);

  window->windowHandle()->setWindowState(Qt::WindowNoState);
  QTRY_VERIFY_WITH_TIMEOUT(window->size() == own, 10000);
  for (const auto& [control, pos] : inside) QCOMPARE(control->pos(), pos);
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
      ClickOnControl(Control<Panel3D>(window_.get(), button));
      QVERIFY2(seen, qPrintable(button));
    }
    PressTitleBarButtons(window_.get());

    // A word played after all that.
    ClickOnControl(Control<Panel3D>(window_.get(), QStringLiteral("Bouton(0)")));  // a new game
    TypeIntoWindow(window_.get(), QStringLiteral("abricot"));
    QCOMPARE(InputRow(window_.get()), QStringLiteral("ABRICOT"));
    QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
    QTest::qWait(500);
    QVERIFY(window_->isVisible());
  }

  void maximisedWindowsKeepTheirControlsTogether() {
    QVERIFY(StartGame("1"));
    MaximiseAndBack(window_.get());
    if (QTest::currentTestFailed()) return;
    // The settings window, whose focus holder lies beyond its edge.
    bool seen = false;
    QObject watch;
    WhenShown<QDialog>(
        [](QDialog* dialog) {
          const CloseAtLast close(dialog, {"OK"});
          MaximiseAndBack(dialog);
        },
        &seen, &watch);
    ClickOnControl(Control<Panel3D>(window_.get(), QStringLiteral("Bouton(1)")));
    QVERIFY(seen);
  }
};

QTEST_MAIN(GameWaylandTest)
#include "game_wayland_test.moc"
