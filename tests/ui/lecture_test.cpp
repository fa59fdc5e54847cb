// SPDX-License-Identifier: GPL-3.0-or-later
// The loading window: where it opens, what it shows, the load it runs once
// it is on the screen, its progress bar, and that nothing cancels it.
#include "ui/lecture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "desktop_colours.h"
#include "ui/panel3d.h"
#include "ui/twips.h"

using tavik::Lecture;
using tavik::Panel3D;

class LectureTest : public QObject {
  Q_OBJECT

 private slots:
  void runsTheLoadOnceShownAndCloses() {
    const QRect main(100, 80, 504, 451);
    struct During {
      bool visible = false;
      QString caption;
      std::vector<int> shown;  // the bar after each report
    } during;
    int loads = 0;
    Lecture* window = nullptr;
    Lecture dialog(nullptr, main, QStringLiteral("Loading dictionary 7"),
                   [&](const tavik::Progress& progress) {
                     ++loads;
                     during.visible = window->isVisible();
                     during.caption = window->Panneau()->caption();
                     for (int percent = 0; percent <= 100; percent += 10) {
                       progress(percent);
                       during.shown.push_back(window->Pourcent()->fillPercent());
                     }
                   });
    window = &dialog;

    // Before it is shown: centred on the main window, nothing loaded, no
    // caption yet.
    QCOMPARE(dialog.size(), QSize(tavik::TwipsToPixels(2712), tavik::TwipsToPixels(2436)));
    QCOMPARE(dialog.pos(),
             QPoint(100 + 504 / 2 - dialog.width() / 2, 80 + 451 / 2 - dialog.height() / 2));
    QCOMPARE(dialog.Panneau()->caption(), QString());
    auto* version = dialog.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(version != nullptr);
    QCOMPARE(version->text(), QStringLiteral(" 3.0"));
    QVERIFY(qAbs(version->x() + version->width() / 2 - dialog.width() / 2) <= 1);
    auto* picture = dialog.findChild<QLabel*>(QStringLiteral("Picture1"));
    QVERIFY(picture != nullptr && !picture->pixmap().isNull());
    QVERIFY(qAbs(picture->x() + picture->width() / 2 - dialog.width() / 2) <= 1);
    QCOMPARE(loads, 0);

    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(loads, 1);
    QVERIFY(during.visible);
    QCOMPARE(during.caption, QStringLiteral("Loading dictionary 7"));
    QCOMPARE(during.shown, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    QVERIFY(!dialog.isVisible());
  }

  // A load slower than a frame: after each report the bar on the screen (as
  // the X server holds it, not as the widget would draw itself) has grown to
  // that percentage.
  void aSlowLoadShowsItsProgressOnTheScreen() {
    struct Seen {
      int percent;
      bool filled_before;  // a little left of the bar's edge
      bool filled_after;   // a little right of it
    };
    std::vector<Seen> seen;
    Lecture* window = nullptr;
    Lecture dialog(nullptr, QRect(0, 0, 500, 450), QStringLiteral("Loading dictionary 6"),
                   [&](const tavik::Progress& progress) {
                     const QColor fill = window->Pourcent()->fillColor();
                     for (int percent = 25; percent <= 75; percent += 25) {
                       QThread::msleep(40);
                       progress(percent);
                       const QImage screen =
                           QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
                       auto filled_at = [&](int at_percent) {
                         Panel3D* bar = window->Pourcent();
                         const QPoint at = bar->mapTo(
                             window, QPoint(bar->width() * at_percent / 100, bar->height() / 2));
                         return screen.pixelColor(at * screen.devicePixelRatio()) == fill;
                       };
                       seen.push_back({percent, filled_at(percent - 8), filled_at(percent + 8)});
                     }
                   });
    window = &dialog;
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(seen.size(), size_t{3});
    for (const Seen& s : seen) {
      const QByteArray where = QByteArray::number(s.percent) + "%";
      QVERIFY2(s.filled_before, where.constData());
      QVERIFY2(!s.filled_after, where.constData());
    }
  }

  // A desktop whose text is white (a dark theme): the version and the scale
  // under the bar are still black on the window's grey.
  void textsStayBlackOnADarkDesktop() {
    const tavik::test::DesktopTextColour dark(Qt::white);
    Lecture dialog(nullptr, QRect(0, 0, 500, 450), QStringLiteral("Loading dictionary 7"), nullptr);
    for (const char* name : {"Label1", "Pc(0)", "Pc(1)", "Pc(2)"}) {
      auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
      QVERIFY2(label != nullptr, name);
      QVERIFY2(tavik::test::DarkestLightness(label) < 64, name);
    }
  }

  void escapeAndCloseDoNotCancelTheLoad() {
    int loads = 0;
    Lecture dialog(nullptr, QRect(0, 0, 500, 450), QStringLiteral("Chargement du dictionnaire 6"),
                   [&](const tavik::Progress&) { ++loads; });
    // Before the load starts: Escape, then the window system's close request.
    QTimer::singleShot(0, &dialog, [&] {
      QTest::keyClick(&dialog, Qt::Key_Escape);
      dialog.close();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(loads, 1);
    QCOMPARE(dialog.Panneau()->caption(), QStringLiteral("Chargement du dictionnaire 6"));
  }
};

QTEST_MAIN(LectureTest)
#include "lecture_test.moc"
