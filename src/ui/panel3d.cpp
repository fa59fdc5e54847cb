// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panel3d.h"

#include <QtWidgets/qdrawutil.h>

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "ui/colors.h"
#include "ui/fonts.h"

namespace tavik {
namespace {

// The bevel is lit from the top left: white highlight, grey shadow, whatever
// the panel's own colour.
const QColor kBevelLight(0xFF, 0xFF, 0xFF);
const QColor kBevelShadow(0x80, 0x80, 0x80);

// The two shades of the bevel as a palette, made once: a palette is a few
// dozen brushes, and a window paints a hundred panels.
const QPalette& BevelShades() {
  // The lambda runs once, on the first call, and every later paint reuses the same palette.
  static const QPalette shades = [] {
    QPalette p;
    p.setColor(QPalette::Light, kBevelLight);
    p.setColor(QPalette::Dark, kBevelShadow);
    return p;
  }();
  return shades;
}

// Maps Qt's buttons to the numbers the mouse signals carry; any other button gives 0, which the
// press and release handlers ignore.
int ButtonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

// Mouse tracking makes mouseMoved fire with no button held. The opaque-paint attribute holds
// because paintEvent first fills the whole rectangle with the back colour.
Panel3D::Panel3D(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Each setter returns early when nothing changes. It calls updateGeometry only when sizeHint
// depends on the value (caption, wrapping, bevel, widths, picture); colour and fill setters only
// schedule a repaint.
void Panel3D::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  updateGeometry();
  update();
}

void Panel3D::setForeColor(const QColor& color) {
  if (color == fore_color_) return;
  fore_color_ = color;
  update();
}

void Panel3D::setBackColor(const QColor& color) {
  if (color == back_color_) return;
  back_color_ = color;
  update();
}

void Panel3D::setAlignment(Qt::Alignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  update();
}

void Panel3D::setWordWrap(bool on) {
  if (on == word_wrap_) return;
  word_wrap_ = on;
  updateGeometry();
  update();
}

void Panel3D::setBevel(Bevel bevel) {
  if (bevel == bevel_) return;
  bevel_ = bevel;
  updateGeometry();
  update();
}

void Panel3D::setBevelWidth(int pixels) {
  // A negative width is held at 0.
  pixels = std::max(pixels, 0);
  if (pixels == bevel_width_) return;
  bevel_width_ = pixels;
  updateGeometry();
  update();
}

void Panel3D::setBorderWidth(int pixels) {
  pixels = std::max(pixels, 0);
  if (pixels == border_width_) return;
  border_width_ = pixels;
  updateGeometry();
  update();
}

void Panel3D::setFill(Fill fill) {
  if (fill == fill_) return;
  fill_ = fill;
  update();
}

void Panel3D::setFillColor(const QColor& color) {
  if (color == fill_color_) return;
  fill_color_ = color;
  update();
}

void Panel3D::setFillPercent(int percent) {
  // The value is compared after clamping, so 150 on a panel already at 100 does nothing, and -5
  // gives 0.
  percent = std::clamp(percent, 0, 100);
  if (percent == fill_percent_) return;
  fill_percent_ = percent;
  update();
}

// There is no equality test here: every call relayouts and repaints, even with the same pixmap.
void Panel3D::setPicture(const QPixmap& picture) {
  picture_ = picture;
  updateGeometry();
  update();
}

void Panel3D::setPicturePosition(std::optional<QPoint> top_left) {
  if (top_left == picture_position_) return;
  picture_position_ = top_left;
  update();
}

void Panel3D::repaintNow() {
  repaint();
}

// The bevel's width counts only when there is a bevel; the border always counts. Raised with bevel
// 1 and border 2 gives 3 pixels on each side.
int Panel3D::frameWidth() const {
  return (bevel_ == Bevel::None ? 0 : bevel_width_) + border_width_;
}

// The drawn bevel is capped at half the smaller side: a 6-pixel-high panel with bevel width 5
// draws 3.
int Panel3D::BevelLine() const {
  if (bevel_ == Bevel::None || bevel_width_ <= 0) return 0;
  return std::min(bevel_width_, std::min(width(), height()) / 2);
}

// On a panel smaller than twice the frame this rectangle is invalid; paintEvent checks that before
// filling.
QRect Panel3D::contentsRectangle() const {
  const int frame = frameWidth();
  return rect().adjusted(frame, frame, -frame, -frame);
}

// Pairs are replaced before lone returns so each gives one break. The no-break space is put in
// only when wrapping, since unwrapped text never breaks at a space.
QString Panel3D::displayedCaption() const {
  QString text = caption_;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (word_wrap_) {
    for (const QChar mark : {u'!', u'?', u':', u';'}) {
      text.replace(QString(QLatin1Char(' ')) + mark, QString(QChar(0x00A0)) + mark);
    }
  }
  return text;
}

int Panel3D::textFlags() const {
  return static_cast<int>(alignment_) | (word_wrap_ ? Qt::TextWordWrap : 0);
}

QFont Panel3D::captionFont() const {
  const QString text = displayedCaption();
  // Only an unwrapped single line is shrunk to the inside width; wrapped or multi-line captions
  // keep the panel's font.
  if (word_wrap_ || text.contains(QLatin1Char('\n'))) return font();
  return FittingFont(font(), text, contentsRectangle().width());
}

// The caption's bounds get 8x4 pixels of air, and the picture stacks below it (widest width,
// heights added); then the frame is added on both sides, with at least 16 each way. A 40x13
// caption in a 1-pixel frame gives 50x19.
QSize Panel3D::sizeHint() const {
  QSize inside(0, 0);
  if (!caption_.isEmpty()) {
    inside = fontMetrics().boundingRect(QRect(), textFlags(), displayedCaption()).size();
    inside += QSize(8, 4);  // a little air around the text
  }
  if (!picture_.isNull()) {
    const QSize picture = picture_.deviceIndependentSize().toSize();
    inside = QSize(std::max(inside.width(), picture.width()), inside.height() + picture.height());
  }
  const int frame = 2 * frameWidth();
  return QSize(std::max(inside.width() + frame, 16), std::max(inside.height() + frame, 16));
}

QSize Panel3D::minimumSizeHint() const {
  const int frame = 2 * frameWidth();
  // At least one pixel of inside beyond the frame on both sides.
  return QSize(frame + 1, frame + 1);
}

// Order of layers: background, fill, caption, picture, then the bevel last so nothing covers it.
void Panel3D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), back_color_);
  const QRect inside = contentsRectangle();

  if (fill_percent_ > 0 && inside.isValid()) {
    if (fill_ == Fill::LeftToRight) {
      // The bar's width is rounded: 37% of a 200-pixel inside gives 74 pixels.
      const int width = static_cast<int>(std::lround(inside.width() * fill_percent_ / 100.0));
      painter.fillRect(QRect(inside.left(), inside.top(), width, inside.height()), fill_color_);
    } else if (fill_ == Fill::WideningCircle) {
      // The radius grows with the percentage up to half the diagonal, so that
      // the full disc covers the corners too.
      const QRectF area(inside);
      // For a 300x400 inside the diagonal is 500, so 50% gives a radius of 125 and 100% a radius
      // of 250, reaching every corner; the clip keeps the disc inside the bevel.
      const double radius = std::hypot(area.width(), area.height()) / 2.0 * fill_percent_ / 100.0;
      painter.save();
      painter.setClipRect(inside);
      painter.setPen(Qt::NoPen);
      painter.setBrush(fill_color_);
      painter.drawEllipse(area.center(), radius, radius);
      painter.restore();
    }
  }

  if (!caption_.isEmpty()) {
    // A caption of one line wider than the panel is drawn smaller rather
    // than cut.
    const QString text = displayedCaption();
    const QFont font = captionFont();
    painter.setFont(font);
    // The text's own rectangle would cut what reaches past the panel's
    // contents (the tail of "Q" on a key of the on-screen keyboard): it may
    // reach as far as the bevel, over the flat border.
    const int bevel = BevelLine();
    const QRect seen = rect().adjusted(bevel, bevel, -bevel, -bevel);
    const int flags = textFlags() | Qt::TextDontClip;
    painter.setPen(ReadableInk(fore_color_, back_color_));
    // The same rounded width as the bar, so the colour split falls exactly on the bar's edge.
    const int filled = fill_ == Fill::LeftToRight && fill_percent_ > 0
                           ? static_cast<int>(std::lround(inside.width() * fill_percent_ / 100.0))
                           : 0;
    // One pass suffices when there is no bar or the caption's colour already reads on the fill's
    // colour.
    if (filled == 0 || ContrastRatio(fore_color_, fill_color_) >= kReadableContrast) {
      painter.setClipRect(seen);
      painter.drawText(inside, flags, text);
    } else {
      // The part of the text over the fill takes the ink that reads on the
      // fill, the rest its own colour.
      const int edge = inside.left() + filled;
      // The right of the edge, over the plain background, keeps the readable ink set above; the
      // left part, up to the pixel before the edge, is redrawn in the ink chosen for the fill.
      painter.setClipRect(QRect(QPoint(edge, seen.top()), seen.bottomRight()));
      painter.drawText(inside, flags, text);
      painter.setClipRect(QRect(seen.topLeft(), QPoint(edge - 1, seen.bottom())));
      painter.setPen(ContrastingInk(fill_color_));
      painter.drawText(inside, flags, text);
    }
    // Clipping is turned off so the picture and the bevel are not cut by the caption's clip.
    painter.setClipping(false);
  }

  if (!picture_.isNull()) {
    const QSize size = picture_.deviceIndependentSize().toSize();
    // Without a set position the picture is centred: a 20-pixel picture on a 50-pixel panel goes
    // at x 15, and one larger than the panel gets a negative corner.
    const QPoint top_left = picture_position_.value_or(
        QPoint((width() - size.width()) / 2, (height() - size.height()) / 2));
    painter.drawPixmap(top_left, picture_);
  }

  const int line = BevelLine();
  // The bevel is drawn sunken for Inset and raised otherwise.
  if (line > 0) qDrawShadePanel(&painter, rect(), BevelShades(), bevel_ == Bevel::Inset, line);
}

void Panel3D::mousePressEvent(QMouseEvent* event) {
  const int button = ButtonNumber(event->button());
  if (button == 0) return;
  // Only a left press is remembered, for clicked(); the other buttons only report down and up.
  if (button == 1) left_pressed_ = true;
  emit mouseDown(button, event->position().toPoint());
}

void Panel3D::mouseReleaseEvent(QMouseEvent* event) {
  const int button = ButtonNumber(event->button());
  if (button == 0) return;
  const QPoint pos = event->position().toPoint();
  // The click is judged, and the flag cleared, before mouseUp is emitted, so a handler that
  // re-enters sees the press already consumed.
  const bool click = button == 1 && left_pressed_ && rect().contains(pos);
  if (button == 1) left_pressed_ = false;
  // A handler may close the window that holds the panel.
  QPointer<Panel3D> alive(this);
  emit mouseUp(button, pos);
  // clicked() is skipped when a mouseUp handler destroyed the panel, and when the release fell
  // outside it.
  if (alive && click) emit clicked();
}

void Panel3D::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(event->position().toPoint());
}

FillOverLabel::FillOverLabel(Panel3D* panel) : QLabel(panel), panel_(panel) {}

// The fill's width uses the panel's own formula, so the label's colour split meets the panel's
// bar.
void FillOverLabel::paintEvent(QPaintEvent* event) {
  const QColor ink = palette().color(QPalette::WindowText);
  const QRect inside = panel_->contentsRectangle();
  const int filled =
      panel_->fill() == Panel3D::Fill::LeftToRight
          ? static_cast<int>(std::lround(inside.width() * panel_->fillPercent() / 100.0))
          : 0;
  // Qt's usual painting is used when no bar lies under the text, there is no text, or the label's
  // ink already reads on the fill.
  if (filled <= 0 || text().isEmpty() ||
      ContrastRatio(ink, panel_->fillColor()) >= kReadableContrast) {
    QLabel::paintEvent(event);
    return;
  }
  // The fill's right end, in the label's own coordinates.
  const int edge = inside.left() + filled - pos().x();
  const QRect area = contentsRect();
  QPainter painter(this);
  painter.setFont(font());
  painter.setClipRect(QRect(edge, 0, width() - edge, height()));
  painter.setPen(ink);
  // The text is drawn twice in the contents rectangle, clipped right of the edge in the label's
  // ink and left of it in the fill's contrasting ink; only the alignment flags are passed.
  painter.drawText(area, static_cast<int>(alignment()), text());
  painter.setClipRect(QRect(0, 0, edge, height()));
  painter.setPen(ContrastingInk(panel_->fillColor()));
  painter.drawText(area, static_cast<int>(alignment()), text());
}

}  // namespace tavik
