// SPDX-License-Identifier: GPL-3.0-or-later
// The loading window under a window manager (openbox), which maps a window
// only after framing it: a load that holds the event loop from its very
// start, as a dictionary on a slow disk does, still finds the window on the
// screen (as the X server holds it) with its caption and its empty bar.
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QThread>

#include "ui/lecture.h"
#include "ui/panel3d.h"
#include "x_client.h"

using tavik::Lecture;

class LectureWmTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    tavik::test::XClient x;
    QVERIFY(x.ok());
    QTRY_VERIFY_WITH_TIMEOUT(x.ManagerRunning(), 20000);
    QTest::qWait(1000);  // the manager settles before the first window
  }

  void aSlowLoadShowsTheWindowFromItsStart() {
    int caption_pixels = -1;
    int bar_shadow_pixels = -1;
    Lecture* window = nullptr;
    Lecture dialog(nullptr, QRect(0, 0, 500, 450), QStringLiteral("Loading dictionary 7"),
                   [&](const tavik::Progress& progress) {
                     QThread::msleep(500);  // the first read of the file
                     const QImage screen =
                         QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
                     // The pixels of a part of the window in the colour.
                     auto count = [&](const QWidget* part, const QColor& colour) {
                       const QRect area(
                           part->mapTo(window, QPoint(0, 0)) * screen.devicePixelRatio(),
                           part->size() * screen.devicePixelRatio());
                       int n = 0;
                       for (int y = area.top(); y <= area.bottom(); ++y) {
                         for (int x = area.left(); x <= area.right(); ++x) {
                           n += screen.pixelColor(x, y) == colour ? 1 : 0;
                         }
                       }
                       return n;
                     };
                     caption_pixels = count(window->Panneau(), window->Panneau()->foreColor());
                     bar_shadow_pixels = count(window->Pourcent(), QColor(0x80, 0x80, 0x80));
                     progress(100);
                   });
    window = &dialog;
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // The caption's letters and the shadow of the bar's sunken edge.
    QVERIFY2(caption_pixels > 20, qPrintable(QString::number(caption_pixels)));
    QVERIFY2(bar_shadow_pixels > dialog.Pourcent()->width(),
             qPrintable(QString::number(bar_shadow_pixels)));
  }
};

QTEST_MAIN(LectureWmTest)
#include "lecture_wm_test.moc"
