// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up every dialog shares: its frame, its letter cells and the
// grooves along its button row.
#include "ui/dialog_frame.h"

#include <QLabel>
#include <QTest>
#include <array>

#include "ui/colors.h"
#include "ui/panel3d.h"

using tavik::ColorFromBgr;
using tavik::Panel3D;
using tavik::TwipsToPixels;
namespace ui = tavik::ui;

namespace {

// A window that paints only the grooves of a button row.
class GroovedWindow : public QWidget {
 public:
  GroovedWindow(int left, int right, int top) : left_(left), right_(right), top_(top) {
    setFixedSize(TwipsToPixels(3000), TwipsToPixels(1500));
  }

 protected:
  void paintEvent(QPaintEvent*) override { ui::PaintButtonGrooves(this, left_, right_, top_); }

 private:
  int left_, right_, top_;
};

}  // namespace

class DialogFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void frame_data() {
    QTest::addColumn<int>("flags");
    QTest::newRow("title only") << int(ui::kTitleOnly);
    QTest::newRow("title and close box") << int(ui::kTitleOnly | Qt::WindowCloseButtonHint);
    QTest::newRow("no title bar") << int(Qt::Dialog | Qt::CustomizeWindowHint);
  }
  void frame() {
    QFETCH(int, flags);
    // A text colour of the desktop that is not black: the dialog must not keep it.
    QDialog dialog;
    QPalette desktop = dialog.palette();
    desktop.setColor(QPalette::WindowText, Qt::darkGreen);
    dialog.setPalette(desktop);

    ui::SetUpDialogFrame(&dialog, {.name = "Essai",
                                   .width = 4728,
                                   .height = 2196,
                                   .flags = Qt::WindowFlags(flags)});
    QCOMPARE(dialog.objectName(), QStringLiteral("Essai"));
    // Qt may add hints that go with those asked for (a system menu with the
    // close box), but the title bar and the close box are as asked.
    QCOMPARE(int(dialog.windowFlags() & flags), flags);
    for (const Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowCloseButtonHint,
                                      Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint}) {
      QCOMPARE(bool(dialog.windowFlags() & hint), bool(flags & hint));
    }
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.minimumSize(), QSize(315, 146));
    QCOMPARE(dialog.maximumSize(), QSize(315, 146));
    QVERIFY(dialog.autoFillBackground());
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(dialog.palette().color(QPalette::WindowText), QColor(Qt::black));
  }

  void textOfTheGame() {
    // UTF-8, as the game's texts are; a view need not end with a zero.
    const std::string text = "R\xC3\xA9glages de Tavik 98";
    QCOMPARE(ui::Q(text), QStringLiteral("Réglages de Tavik 98"));
    QCOMPARE(ui::Q(std::string_view(text).substr(0, 9)), QStringLiteral("Réglages"));
    QCOMPARE(ui::Q(""), QString());
  }

  void placeNamesAndPlacesInTwips() {
    QWidget parent;
    auto* label = ui::Place(new QLabel(&parent), QStringLiteral("Label1"), 240, 2810, 855, 255);
    QCOMPARE(label->parentWidget(), &parent);
    QCOMPARE(label->objectName(), QStringLiteral("Label1"));
    QCOMPARE(label->geometry(), QRect(16, 187, 57, 17));
  }

  void letterCellsSideBySide() {
    QWidget frame;
    std::array<Panel3D*, 7> cells{};
    std::array<QLabel*, 7> letters{};
    ui::AddLetterCells(&frame, 480, cells, letters);
    for (int k = 0; k < 7; ++k) {
      const QString at = QString::number(k);
      QVERIFY2(cells[k] != nullptr && letters[k] != nullptr, qPrintable(at));
      QCOMPARE(cells[k]->objectName(), QStringLiteral("Relief(%1)").arg(k));
      QCOMPARE(cells[k]->parentWidget(), &frame);
      QCOMPARE(cells[k]->geometry(), tavik::TwipsRect(120 + 600 * k, 480, 612, 612));
      QCOMPARE(cells[k]->bevel(), Panel3D::Bevel::Raised);
      QCOMPARE(cells[k]->bevelWidth(), 3);
      QCOMPARE(cells[k]->backColor(), ColorFromBgr(ui::kDialogGrey));
      QCOMPARE(letters[k]->objectName(), QStringLiteral("Saisie1(%1)").arg(k));
      QCOMPARE(letters[k]->parentWidget(), cells[k]);
      QCOMPARE(letters[k]->geometry(), tavik::TwipsRect(120, 90, 375, 375));
      QCOMPARE(letters[k]->alignment(), Qt::AlignCenter);
      QCOMPARE(letters[k]->font().pointSizeF(), 18.0);
    }
  }

  void groovesAlongTheButtonRow() {
    GroovedWindow window(0, 1500, 300);  // 0 to 100 pixels, from 20 pixels down
    const QImage image = window.grab().toImage();
    const QColor dark = ColorFromBgr(ui::kGrooveDark);
    // Three grooves 60 twips (4 pixels) apart: a dark line, a white one under it.
    for (const int y : {20, 24, 28}) {
      const QString at = QStringLiteral("y %1").arg(y);
      QVERIFY2(image.pixelColor(50, y) == dark, qPrintable(at));
      QVERIFY2(image.pixelColor(50, y + 1) == QColor(Qt::white), qPrintable(at));
      QVERIFY2(image.pixelColor(0, y) == dark, qPrintable(at));
      QVERIFY2(image.pixelColor(100, y) == dark, qPrintable(at));
      // Nothing beyond the right end.
      QVERIFY2(image.pixelColor(101, y) != dark, qPrintable(at));
    }
    for (const int y : {19, 22, 23, 26, 27, 30}) {
      const QColor c = image.pixelColor(50, y);
      QVERIFY2(c != dark && c != QColor(Qt::white), qPrintable(QStringLiteral("y %1").arg(y)));
    }
  }
};

QTEST_MAIN(DialogFrameTest)
#include "dialog_frame_test.moc"
