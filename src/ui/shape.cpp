// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shape.h"

#include <QPainter>
#include <algorithm>

namespace tavik {

Shape::Shape(QWidget* parent) : QWidget(parent) {
  // A shape only shows things; the control under it takes the mouse.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Without a system background, nothing is painted behind the figure, so a transparent fill or a
  // hidden border lets what lies behind the control show through.
  setAttribute(Qt::WA_NoSystemBackground);
}

void Shape::setKind(Kind kind) {
  // An unchanged value returns early, so no repaint is queued; each setter below follows the same
  // rule.
  if (kind == kind_) return;
  kind_ = kind;
  update();
}

void Shape::setFillColor(const QColor& color) {
  if (color == fill_color_) return;
  fill_color_ = color;
  update();
}

void Shape::setFillOpaque(bool opaque) {
  if (opaque == fill_opaque_) return;
  fill_opaque_ = opaque;
  update();
}

void Shape::setBorderColor(const QColor& color) {
  if (color == border_color_) return;
  border_color_ = color;
  update();
}

void Shape::setBorderVisible(bool visible) {
  if (visible == border_visible_) return;
  border_visible_ = visible;
  update();
}

QRect Shape::figureRect() const {
  QRect box = rect();
  if (kind_ == Kind::Square || kind_ == Kind::Circle) {
    // The figure is centred, and integer division leaves an odd pixel on the right or bottom: a
    // 101×60 control gives side 60 and offset 20, so QRect(20, 0, 60, 60).
    const int side = std::min(box.width(), box.height());
    box =
        QRect(box.x() + (box.width() - side) / 2, box.y() + (box.height() - side) / 2, side, side);
  }
  return box;
}

void Shape::paintEvent(QPaintEvent*) {
  // With no fill and no border there is nothing to draw, so no painter is made.
  if (!fill_opaque_ && !border_visible_) return;
  QPainter painter(this);
  const bool round = kind_ == Kind::Oval || kind_ == Kind::Circle;
  // Antialiasing is on only for curves, which keeps the half-pixel-aligned rectangle edges sharp.
  painter.setRenderHint(QPainter::Antialiasing, round);
  painter.setPen(border_visible_ ? QPen(border_color_, 1) : QPen(Qt::NoPen));
  painter.setBrush(fill_opaque_ ? QBrush(fill_color_) : QBrush(Qt::NoBrush));
  // The pen is drawn half outside the path: keep it inside the control.
  const QRectF figure = QRectF(figureRect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (round) {
    painter.drawEllipse(figure);
  } else {
    painter.drawRect(figure);
  }
}

}  // namespace tavik
