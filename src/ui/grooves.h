// SPDX-License-Identifier: GPL-3.0-or-later
// Engraved grooves: a dark line with a white line one pixel (15 twips) below,
// drawn across a window or a frame.
#pragma once

#include <QColor>
#include <QPainter>
#include <QWidget>
#include <initializer_list>

#include "ui/twips.h"

namespace tavik::ui {

// Paints one groove per y (twips) from x = left to x = right (twips).
inline void PaintGrooves(QPainter& painter, int left, int right, std::initializer_list<int> ys,
                         const QColor& dark) {
  for (const int y : ys) {
    const int top = TwipsToPixels(y);
    painter.setPen(dark);
    painter.drawLine(TwipsToPixels(left), top, TwipsToPixels(right), top);
    painter.setPen(Qt::white);
    painter.drawLine(TwipsToPixels(left), top + 1, TwipsToPixels(right), top + 1);
  }
}

// A groove as a control of its own, two pixels high, for the frames whose
// controls would cover a groove painted by the frame itself.
class Groove : public QWidget {
 public:
  Groove(QWidget* parent, const QColor& dark) : QWidget(parent), dark_(dark) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(dark_);
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(Qt::white);
    painter.drawLine(0, 1, width() - 1, 1);
  }

 private:
  QColor dark_;
};

}  // namespace tavik::ui
