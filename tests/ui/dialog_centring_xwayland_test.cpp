// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings dialog opens under weston's XWayland, whose window
// manager gives the X server no frame extents and no true places (every frame
// stands at 0,0 there): the inside of the dialog is centred over the inside
// of the main window, a little lower. The places are read from the
// compositor's own scene graph (weston-debug), the only place that knows
// where the windows stand on the screen.
#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <map>
#include <memory>
#include <optional>

#include "ui/regles.h"
#include "ui/twips.h"
#include "window_test_kit.h"

using namespace tavik::test;

namespace {

// The inside of each top-level window on the screen, by title: its opaque
// part, which is the inside with a one-pixel border all round.
std::map<QString, QRect> InsidesOnScreen() {
  QProcess debug;
  debug.start(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")});
  if (!debug.waitForFinished(20000)) {
    debug.kill();
    debug.waitForFinished();
    return {};
  }
  const QString graph = QString::fromUtf8(debug.readAllStandardOutput());
  static const QRegularExpression view(QStringLiteral(
      R"(top-level window '([^\n]*)', 0x[0-9a-f]+\):\n(?:[^\n]*\n)*?\s*\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\])"));
  std::map<QString, QRect> insides;
  for (auto it = view.globalMatch(graph); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    insides[m.captured(1)] =
        QRect(QPoint(m.captured(2).toInt() + 1, m.captured(3).toInt() + 1),
              QPoint(m.captured(4).toInt() - 2, m.captured(5).toInt() - 2));
  }
  return insides;
}

}  // namespace

class DialogCentringXwaylandTest : public QObject, private MainWindowTest {
  Q_OBJECT

 private:
  // The insides of both windows once the compositor shows them both and
  // they have stopped moving.
  std::optional<std::pair<QRect, QRect>> Insides(const QString& main, const QString& dialog) {
    std::optional<std::pair<QRect, QRect>> last;
    int steady = 0;
    for (int i = 0; i < 200 && steady < 5; ++i) {
      QTest::qWait(50);
      const std::map<QString, QRect> insides = InsidesOnScreen();
      const auto m = insides.find(main);
      const auto d = insides.find(dialog);
      std::optional<std::pair<QRect, QRect>> now;
      if (m != insides.end() && d != insides.end()) now = std::make_pair(m->second, d->second);
      steady = now && now == last ? steady + 1 : 0;
      last = now;
    }
    return steady >= 5 ? last : std::nullopt;
  }

 private slots:
  void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }
  void cleanup() { StopGame(); }

  void settingsInsideIsCentredOverMainInside() {
    QVERIFY(StartGame("1"));
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    tavik::ui::regles dialog(window_->game(), window_.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const auto insides = Insides(window_->windowTitle(), dialog.windowTitle());
    QVERIFY2(insides.has_value(), "the compositor does not show both windows");
    const auto [main, inside] = *insides;
    QCOMPARE(inside.size(), dialog.size());
    const QPoint wanted = main.center() + QPoint(0, tavik::TwipsToPixels(120));
    const QString where = QStringLiteral("main inside %1,%2 %3x%4, dialog inside %5,%6 %7x%8"
                                         " (the game put them at %9 and %10)")
                              .arg(main.x())
                              .arg(main.y())
                              .arg(main.width())
                              .arg(main.height())
                              .arg(inside.x())
                              .arg(inside.y())
                              .arg(inside.width())
                              .arg(inside.height())
                              .arg(QStringLiteral("%1,%2").arg(window_->x()).arg(window_->y()))
                              .arg(QStringLiteral("%1,%2").arg(dialog.x()).arg(dialog.y()));
    QVERIFY2((inside.center() - wanted).manhattanLength() <= 3, qPrintable(where));
  }
};

QTEST_MAIN(DialogCentringXwaylandTest)
#include "dialog_centring_xwayland_test.moc"
