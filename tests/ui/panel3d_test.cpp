// SPDX-License-Identifier: GPL-3.0-or-later
// The 3-D panel drawn and clicked on a real X server.
#include "ui/panel3d.h"

#include <QCursor>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using tavik::Panel3D;

namespace {

// The two colours differ on every channel, so an exact colour match tells fill from background.
// The grey has a brightness of 192, which leaves room for lighter and darker bevel shades.
const QColor kBack(0xC0, 0xC0, 0xC0);
const QColor kFill(0x00, 0x00, 0xFF);

// qGray gives a weighted luminance from 0 to 255; the helpers below take anything under 100 as
// dark text.
int Brightness(QRgb pixel) {
  return qGray(pixel);
}

// Rows of the image holding dark (text) pixels, gathered into runs of
// consecutive rows.
int DarkBands(const QImage& image) {
  // Counts each run of consecutive rows with at least one dark pixel. For example, two text lines
  // separated by blank rows give 2, and a run that reaches the last row still counts.
  int bands = 0;
  bool in_band = false;
  for (int y = 0; y < image.height(); ++y) {
    bool dark = false;
    for (int x = 0; x < image.width() && !dark; ++x) dark = Brightness(image.pixel(x, y)) < 100;
    if (dark && !in_band) ++bands;
    // Updated on every row, so a single row without dark pixels ends the current band.
    in_band = dark;
  }
  return bands;
}

// First and last rows holding dark pixels; (-1, -1) when there are none.
std::pair<int, int> DarkRows(const QImage& image) {
  // first is set once; last is overwritten on every dark row, so it ends on the lowest one.
  int first = -1, last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (Brightness(image.pixel(x, y)) < 100) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  return {first, last};
}

}  // namespace

class Panel3DTest : public QObject {
  Q_OBJECT

 private:
  // Rebuilt by init before every test function and every data row, and destroyed in cleanup, so no
  // setting carries over from one case to the next.
  std::unique_ptr<Panel3D> panel_;

  // The panel as painted, one image pixel per logical pixel.
  QImage Grab() {
    // grab gives device pixels: on a screen with a ratio of 2, a 60 × 40 panel yields 120 × 80.
    // Scaling back lets every coordinate below be a logical pixel.
    QImage image = panel_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (image.size() != panel_->size()) image = image.scaled(panel_->size());
    return image;
  }

  void ShowPanel(int width, int height) {
    panel_->resize(width, height);
    panel_->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
  }

 private slots:
  void init() {
    panel_ = std::make_unique<Panel3D>();
    panel_->setBackColor(kBack);
    panel_->setFillColor(kFill);
  }
  void cleanup() { panel_.reset(); }

  void bevelShading_data() {
    QTest::addColumn<int>("bevel");
    QTest::addColumn<int>("topLeft");  // -1 darker than the panel, 0 same, 1 lighter
    QTest::addColumn<int>("bottomRight");
    QTest::newRow("raised") << int(Panel3D::Bevel::Raised) << 1 << -1;
    QTest::newRow("inset") << int(Panel3D::Bevel::Inset) << -1 << 1;
    QTest::newRow("none") << int(Panel3D::Bevel::None) << 0 << 0;
  }
  void bevelShading() {
    QFETCH(int, bevel);
    QFETCH(int, topLeft);
    QFETCH(int, bottomRight);
    panel_->setBevel(static_cast<Panel3D::Bevel>(bevel));
    panel_->setBevelWidth(5);
    // With a bevel of 5 and a border of 3 on a 60 × 40 panel, the bevel covers x 0–4 and 55–59 and
    // y 0–4 and 35–39. So x 2, x 57, y 2 and y 37 fall in the bevel, and x 6 falls in the border
    // band.
    panel_->setBorderWidth(3);
    ShowPanel(60, 40);
    const QImage image = Grab();
    const int panel = Brightness(kBack.rgb());
    auto side = [&](int x, int y) {
      const int b = Brightness(image.pixel(x, y));
      // Gives 1 for lighter than the plain panel, -1 for darker and 0 for exactly the same.
      return b > panel ? 1 : (b < panel ? -1 : 0);
    };
    // Both ends of the bevel band, along the edges and inside the band.
    QCOMPARE(side(2, 20), topLeft);       // left edge
    QCOMPARE(side(30, 2), topLeft);       // top edge
    QCOMPARE(side(57, 20), bottomRight);  // right edge
    QCOMPARE(side(30, 37), bottomRight);  // bottom edge
    // Within the border band and the inside: the plain panel colour.
    QCOMPARE(side(6, 20), 0);
    QCOMPARE(side(30, 20), 0);
  }

  void leftToRightFill_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("filledWidth");  // of the 90-pixel inside
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("50") << 50 << 45;
    QTest::newRow("100") << 100 << 90;
    // 0.9, 13.5 and 89.1 pixels: the nearest whole pixel, a half up.
    QTest::newRow("1 rounds up to a pixel") << 1 << 1;
    QTest::newRow("15 rounds its half pixel up") << 15 << 14;
    QTest::newRow("99 rounds down") << 99 << 89;
    // The percentage is clamped at both ends: 130 fills the whole 90 pixels, and -5 fills none.
    QTest::newRow("above 100 shows full") << 130 << 90;
    QTest::newRow("negative shows nothing") << -5 << 0;
  }
  void leftToRightFill() {
    QFETCH(int, percent);
    QFETCH(int, filledWidth);
    // 100 pixels wide, bevel 2 and border 3: the inside runs from x 5 to 94.
    panel_->setBevel(Panel3D::Bevel::Inset);
    panel_->setBevelWidth(2);
    panel_->setBorderWidth(3);
    panel_->setFill(Panel3D::Fill::LeftToRight);
    panel_->setFillPercent(percent);
    // At a height of 30, y 15 is the middle row. y 4 lies in the border band (bevel 0–1, border
    // 2–4), where the fill must not reach.
    ShowPanel(100, 30);
    const QImage image = Grab();
    for (int x = 5; x < 95; ++x) {
      const bool filled = QColor(image.pixel(x, 15)) == kFill;
      // Each inside column is checked on the middle row; a failure names the column.
      QVERIFY2(filled == (x < 5 + filledWidth), qPrintable(QStringLiteral("x = %1").arg(x)));
    }
    // Never over the border band or the bevel.
    QVERIFY(QColor(image.pixel(4, 15)) != kFill);
    QVERIFY(QColor(image.pixel(95, 15)) != kFill);
    QVERIFY(QColor(image.pixel(50, 4)) != kFill);
  }

  void circleFill_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("centre");
    QTest::addColumn<bool>("corners");
    QTest::newRow("0 paints nothing") << 0 << false << false;
    QTest::newRow("50 covers the middle only") << 50 << true << false;
    QTest::newRow("100 reaches the corners") << 100 << true << true;
  }
  void circleFill() {
    QFETCH(int, percent);
    QFETCH(bool, centre);
    QFETCH(bool, corners);
    panel_->setBevel(Panel3D::Bevel::None);
    panel_->setFill(Panel3D::Fill::WideningCircle);
    panel_->setFillPercent(percent);
    // 80 × 50 with no bevel: the centre is (40, 25), and the four sampled corners are the farthest
    // pixels from it.
    ShowPanel(80, 50);
    const QImage image = Grab();
    auto filled = [&](int x, int y) { return QColor(image.pixel(x, y)) == kFill; };
    QCOMPARE(filled(40, 25), centre);
    for (const QPoint corner : {QPoint(0, 0), QPoint(79, 0), QPoint(0, 49), QPoint(79, 49)})
      QCOMPARE(filled(corner.x(), corner.y()), corners);
    // At 0, every pixel is checked, not only the sample points.
    if (percent == 0) {
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) QVERIFY(!filled(x, y));
    }
  }

  void fillStyleNoneHidesThePercentage() {
    // Clearing a ball cell drops its fill style and leaves the percentage.
    panel_->setBevel(Panel3D::Bevel::None);
    panel_->setFill(Panel3D::Fill::WideningCircle);
    panel_->setFillPercent(100);
    ShowPanel(30, 30);
    QCOMPARE(QColor(Grab().pixel(15, 15)), kFill);
    panel_->setFill(Panel3D::Fill::None);
    QCOMPARE(QColor(Grab().pixel(15, 15)), kBack);
    // Dropping the fill style hides the fill but leaves the percentage unchanged.
    QCOMPARE(panel_->fillPercent(), 100);
  }

  void captionLines_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("lines");
    QTest::newRow("one line") << QStringLiteral("ABCD") << 1;
    QTest::newRow("carriage return") << QStringLiteral("AB\rCD") << 2;
    QTest::newRow("carriage return and line feed") << QStringLiteral("AB\r\nCD") << 2;
    QTest::newRow("three lines") << QStringLiteral("1\r2\r3") << 3;
  }
  void captionLines() {
    QFETCH(QString, caption);
    QFETCH(int, lines);
    panel_->setBackColor(Qt::white);
    panel_->setBevel(Panel3D::Bevel::None);
    QFont font = panel_->font();
    font.setPixelSize(20);
    panel_->setFont(font);
    panel_->setCaption(caption);
    // At 20-pixel text on white with no bevel, each line of the caption should show as one run of
    // dark rows, counted by DarkBands.
    ShowPanel(120, 110);
    QCOMPARE(DarkBands(Grab()), lines);
  }

  void captionAlignment_data() {
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("half");
    QTest::newRow("top") << int(Qt::AlignHCenter | Qt::AlignTop) << QStringLiteral("top");
    QTest::newRow("centred at the bottom")
        << int(Qt::AlignHCenter | Qt::AlignBottom) << QStringLiteral("bottom");
  }
  void captionAlignment() {
    QFETCH(int, alignment);
    QFETCH(QString, half);
    panel_->setBackColor(Qt::white);
    panel_->setBevel(Panel3D::Bevel::None);
    panel_->setAlignment(Qt::Alignment(alignment));
    panel_->setCaption(QStringLiteral("Help"));
    ShowPanel(80, 80);
    const auto [first, last] = DarkRows(Grab());
    QVERIFY(first >= 0);
    // Half of the 80-pixel height is 40: top-aligned text must end above row 40, and
    // bottom-aligned text must start at row 40 or lower.
    if (half == QLatin1String("top"))
      QVERIFY2(last < 40, qPrintable(QString::number(last)));
    else
      QVERIFY2(first >= 40, qPrintable(QString::number(first)));
  }

  void pictureIsCentredUnlessPlaced() {
    panel_->setBevel(Panel3D::Bevel::None);
    QPixmap red(10, 10);
    red.fill(Qt::red);
    panel_->setPicture(red);
    ShowPanel(40, 30);
    QImage image = Grab();
    // A 10 × 10 picture centred in 40 × 30 starts at ((40 − 10) / 2, (30 − 10) / 2) = (15, 10).
    // The checks probe both inner corners and the pixels just outside them.
    QCOMPARE(QColor(image.pixel(15, 10)), QColor(Qt::red));  // (15..24, 10..19)
    QCOMPARE(QColor(image.pixel(24, 19)), QColor(Qt::red));
    QCOMPARE(QColor(image.pixel(14, 10)), kBack);
    QCOMPARE(QColor(image.pixel(25, 19)), kBack);

    panel_->setPicturePosition(QPoint(2, 3));
    image = Grab();
    QCOMPARE(QColor(image.pixel(2, 3)), QColor(Qt::red));
    // Once placed at (2, 3), the picture no longer covers the centred spot, so a given position
    // replaces the centring.
    QCOMPARE(QColor(image.pixel(20, 15)), kBack);

    // An empty pixmap clears the picture; nothing is drawn.
    panel_->setPicture(QPixmap());
    QCOMPARE(QColor(Grab().pixel(2, 3)), kBack);
  }

  void mouseButtons_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("number");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<bool>("click");
    // Buttons are reported as numbers: left is 1 and right is 2. Only a left press released inside
    // the panel counts as a click. A release at x 200, outside the 40-pixel width, still gives
    // mouseUp but no click.
    QTest::newRow("left") << int(Qt::LeftButton) << 1 << QPoint(10, 10) << true;
    QTest::newRow("right") << int(Qt::RightButton) << 2 << QPoint(10, 10) << false;
    QTest::newRow("left released outside") << int(Qt::LeftButton) << 1 << QPoint(200, 10) << false;
  }
  void mouseButtons() {
    QFETCH(int, button);
    QFETCH(int, number);
    QFETCH(QPoint, releaseAt);
    QFETCH(bool, click);
    ShowPanel(40, 30);
    QSignalSpy downs(panel_.get(), &Panel3D::mouseDown);
    QSignalSpy ups(panel_.get(), &Panel3D::mouseUp);
    QSignalSpy clicks(panel_.get(), &Panel3D::clicked);
    const auto qt_button = static_cast<Qt::MouseButton>(button);

    QTest::mousePress(panel_.get(), qt_button, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(downs.count(), 1);
    // Each mouseDown carries the button number followed by the position.
    QCOMPARE(downs.at(0).at(0).toInt(), number);
    QCOMPARE(downs.at(0).at(1).toPoint(), QPoint(10, 10));
    QCOMPARE(ups.count(), 0);

    QTest::mouseRelease(panel_.get(), qt_button, Qt::NoModifier, releaseAt);
    QCOMPARE(ups.count(), 1);
    QCOMPARE(ups.at(0).at(0).toInt(), number);
    QCOMPARE(clicks.count(), click ? 1 : 0);
  }

  void mouseMoveWithoutButton() {
    // The hover of the command bar follows bare moves. The pointer is first
    // put on another point of the panel: a move to where the pointer already
    // is (left there by an earlier run on this X server) reports nothing.
    ShowPanel(40, 30);
    const QPoint elsewhere = panel_->mapToGlobal(QPoint(30, 20));
    QCursor::setPos(elsewhere);
    // Waits until the server reports the pointer at the new spot, so that the following move is a
    // real change of position.
    QTRY_COMPARE(QCursor::pos(), elsewhere);
    QSignalSpy moves(panel_.get(), &Panel3D::mouseMoved);
    QTest::mouseMove(panel_.get(), QPoint(12, 7));
    QTRY_VERIFY(!moves.isEmpty());
    QCOMPARE(moves.last().at(0).toPoint(), QPoint(12, 7));
  }

  void sizeHintCoversCaptionAndFrame() {
    panel_->setBevelWidth(5);
    panel_->setBorderWidth(3);
    panel_->setCaption(QStringLiteral("Dictionary"));
    const QSize hint = panel_->sizeHint();
    const QFontMetrics metrics(panel_->font());
    // A bevel of 5 plus a border of 3 on each side adds 2 × (5 + 3) = 16 pixels to the caption's
    // width and height.
    QVERIFY(hint.width() >= metrics.horizontalAdvance(QStringLiteral("Dictionary")) + 16);
    QVERIFY(hint.height() >= metrics.height() + 16);
    const QSize one_line = hint;
    panel_->setCaption(QStringLiteral("Dictionary\rDictionary"));
    // A second caption line must add at least one full line height.
    QVERIFY(panel_->sizeHint().height() >= one_line.height() + metrics.height());
  }
};

QTEST_MAIN(Panel3DTest)
#include "panel3d_test.moc"
