// SPDX-License-Identifier: GPL-3.0-or-later
// A shape control: a rectangle, square, oval or circle with a fill and a
// border, drawn behind the board letters and inside the logo panels.
#pragma once

#include <QColor>
#include <QWidget>

namespace tavik {

class Shape : public QWidget {
  Q_OBJECT

 public:
  // A square or a circle takes the largest size that fits the control,
  // centred; a rectangle or an oval fills it.
  enum class Kind { Rectangle, Square, Oval, Circle };

  explicit Shape(QWidget* parent = nullptr);

  void setKind(Kind kind);
  Kind kind() const { return kind_; }
  void setFillColor(const QColor& color);
  const QColor& fillColor() const { return fill_color_; }
  // A transparent fill lets what lies behind show through.
  void setFillOpaque(bool opaque);
  bool fillOpaque() const { return fill_opaque_; }
  void setBorderColor(const QColor& color);
  const QColor& borderColor() const { return border_color_; }
  void setBorderVisible(bool visible);
  bool borderVisible() const { return border_visible_; }

  // The rectangle the figure is drawn in, in the control's pixels.
  QRect figureRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_ = Kind::Rectangle;
  QColor fill_color_{Qt::black};
  bool fill_opaque_ = false;
  QColor border_color_{Qt::black};
  bool border_visible_ = false;
};

}  // namespace tavik
