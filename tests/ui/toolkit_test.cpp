// SPDX-License-Identifier: GPL-3.0-or-later
// Units, colours, symbol captions, modal dialogs and the busy pointer.
#include <QDialog>
#include <QFontMetrics>
#include <QPointer>
#include <QRawFont>
#include <QTest>
#include <QTimer>

#include "ui/colors.h"
#include "ui/fonts.h"
#include "ui/modal.h"
#include "ui/twips.h"

namespace {

// Deletes its own parent as soon as it runs, as a main window closing under
// an open dialog would.
class ParentKillingDialog : public QDialog {
 public:
  explicit ParentKillingDialog(QWidget* parent) : QDialog(parent) {}
  int exec() override {
    QTimer::singleShot(0, qApp, [parent = QPointer<QWidget>(parentWidget())] { delete parent; });
    return QDialog::exec();
  }
};

class AcceptingDialog : public QDialog {
 public:
  AcceptingDialog(QWidget* parent, int* destroyed) : QDialog(parent), destroyed_(destroyed) {}
  ~AcceptingDialog() override { ++*destroyed_; }
  int exec() override {
    QTimer::singleShot(0, this, &QDialog::accept);
    return QDialog::exec();
  }

 private:
  int* destroyed_;
};

}  // namespace

class ToolkitTest : public QObject {
  Q_OBJECT

 private slots:
  void twipsToPixels_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("just under half a pixel") << 7 << 0;
    QTest::newRow("just over half a pixel") << 8 << 1;
    QTest::newRow("board cell") << 612 << 41;
    QTest::newRow("window width") << 7560 << 504;
    QTest::newRow("negative rounds to nearest too") << -756 << -50;
    QTest::newRow("small negative") << -8 << -1;
    QTest::newRow("tiny negative") << -7 << 0;
  }
  void twipsToPixels() {
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(tavik::TwipsToPixels(twips), pixels);
  }

  void twipsRectKeepsEqualSizesEqual() {
    // Board cells are 612 twips wide at lefts 600 apart: every cell must come
    // out the same size wherever its left edge rounds.
    for (int column = 0; column < 7; ++column) {
      const QRect cell = tavik::TwipsRect(2040 + 600 * column, 876, 612, 612);
      QCOMPARE(cell.size(), QSize(41, 41));
      QCOMPARE(cell.left(), tavik::TwipsToPixels(2040 + 600 * column));
    }
  }

  void colorFromBgr_data() {
    QTest::addColumn<uint>("bgr");
    QTest::addColumn<QColor>("color");
    QTest::newRow("red") << 0x000000FFu << QColor(255, 0, 0);
    QTest::newRow("green") << 0x0000FF00u << QColor(0, 255, 0);
    QTest::newRow("blue") << 0x00FF0000u << QColor(0, 0, 255);
    QTest::newRow("window default") << 0x008080FFu << QColor(255, 128, 128);
    QTest::newRow("orange backspace key") << 0x000080FFu << QColor(255, 128, 0);
    QTest::newRow("top byte ignored") << 0x80C0C0C0u << QColor(192, 192, 192);
  }
  void colorFromBgr() {
    QFETCH(uint, bgr);
    QFETCH(QColor, color);
    QCOMPARE(tavik::ColorFromBgr(bgr), color);
  }

  void symbolsHaveGlyphs_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<uint>("symbol");
    QTest::newRow("ball cell diamond") << int('w') << 0x25C6u;
    QTest::newRow("backspace arrow") << 0xEF << 0x21E6u;
    QTest::newRow("enter check mark") << 0xFC << 0x2714u;
    QTest::newRow("clear cross") << 0xFB << 0x2718u;
  }
  void symbolsHaveGlyphs() {
    QFETCH(int, code);
    QFETCH(uint, symbol);
    const QString text = tavik::WingdingsText(static_cast<unsigned char>(code));
    QCOMPARE(text, QString(QChar(char16_t(symbol))));
    // The font the keys use must draw the symbol itself, not a missing-glyph
    // box: the installed fonts are what can fail here.
    const QRawFont raw = QRawFont::fromFont(tavik::SymbolFont(16, true));
    QVERIFY2(raw.isValid(), qPrintable(raw.familyName()));
    QVERIFY2(raw.supportsCharacter(symbol), qPrintable(raw.familyName()));
  }

  void otherCodesShowAsThemselves() {
    QCOMPARE(tavik::WingdingsText('A'), QStringLiteral("A"));
    QCOMPARE(tavik::WingdingsText(0xE9), QString(QChar(0xE9)));
  }

  void sansFontKeepsSizeAndWeight() {
    const QFont font = tavik::SansFont(7.8, true);
    QCOMPARE(font.pointSizeF(), 7.8);
    QVERIFY(font.bold());
    QCOMPARE(font.styleHint(), QFont::SansSerif);
    QVERIFY(!tavik::SansFont(9.6).bold());
  }

  void modalDialogIsDeletedOnce() {
    int destroyed = 0;
    QWidget owner;
    const int result = tavik::RunModal<AcceptingDialog>(&owner, &destroyed);
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(destroyed, 1);
    QVERIFY(owner.findChildren<QDialog*>().isEmpty());
  }

  void modalDialogSurvivesItsParentGoing() {
    // The parent, and with it the dialog, is deleted inside exec(): the holder
    // must notice and not delete the dialog a second time.
    auto* owner = new QWidget;
    QPointer<QWidget> watch(owner);
    tavik::ModalDialog<ParentKillingDialog> dialog(owner);
    QVERIFY(dialog);
    dialog.exec();
    QVERIFY(watch.isNull());
    QVERIFY(!dialog);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
  }

  void busyCursorIsRestored() {
    QVERIFY(QApplication::overrideCursor() == nullptr);
    {
      tavik::BusyCursor busy;
      QVERIFY(QApplication::overrideCursor() != nullptr);
      QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
      { tavik::BusyCursor nested; }
      QVERIFY(QApplication::overrideCursor() != nullptr);
    }
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }
};

QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
