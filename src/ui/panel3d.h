// SPDX-License-Identifier: GPL-3.0-or-later
// The 3-D panel every window is built from: board cells, displays, command
// buttons, on-screen keys and ball cells. It paints a caption, an optional
// picture, an outer bevel and a progress fill, and reports the mouse.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>

namespace tavik {

class Panel3D : public QWidget {
  Q_OBJECT

 public:
  // The values the game stores: 0 flat, 1 sunk, 2 raised.
  enum class Bevel { None = 0, Inset = 1, Raised = 2 };
  // 0 none, 1 a bar growing from the left edge, 5 a disc growing from the
  // centre until it covers the corners.
  enum class Fill { None = 0, LeftToRight = 1, WideningCircle = 5 };

  explicit Panel3D(QWidget* parent = nullptr);

  // Lines of a caption are separated by a carriage return ("\r" or "\r\n").
  void setCaption(const QString& caption);
  const QString& caption() const { return caption_; }
  // The font the caption is drawn in: the panel's, smaller for a caption of
  // one line that would not fit otherwise.
  QFont captionFont() const;
  // The caption as drawn: its lines split by "\n"; in a wrapped caption the
  // space before "!", "?", ":" or ";" does not break, so that the mark never
  // stands alone on a line.
  QString displayedCaption() const;

  void setForeColor(const QColor& color);
  const QColor& foreColor() const { return fore_color_; }
  void setBackColor(const QColor& color);
  const QColor& backColor() const { return back_color_; }

  // Horizontal and vertical placement of the caption inside the border;
  // centred by default. The command buttons use AlignHCenter | AlignBottom.
  void setAlignment(Qt::Alignment alignment);
  Qt::Alignment alignment() const { return alignment_; }
  // Long captions break between words to fit the width. Off by default.
  void setWordWrap(bool on);
  bool wordWrap() const { return word_wrap_; }

  void setBevel(Bevel bevel);
  Bevel bevel() const { return bevel_; }
  // Width in pixels of the outer bevel (1 by default).
  void setBevelWidth(int pixels);
  int bevelWidth() const { return bevel_width_; }
  // Width in pixels of the plain band between the bevel and the inside, where
  // the caption and the fill go (0 by default).
  void setBorderWidth(int pixels);
  int borderWidth() const { return border_width_; }

  void setFill(Fill fill);
  Fill fill() const { return fill_; }
  void setFillColor(const QColor& color);
  const QColor& fillColor() const { return fill_color_; }
  // The share shown, 0 to 100; values outside are held at the nearer end.
  void setFillPercent(int percent);
  int fillPercent() const { return fill_percent_; }

  // A picture drawn over the caption, centred in the panel unless a top-left
  // corner is given. A null pixmap removes it.
  void setPicture(const QPixmap& picture);
  const QPixmap& picture() const { return picture_; }
  void setPicturePosition(std::optional<QPoint> top_left);
  std::optional<QPoint> picturePosition() const { return picture_position_; }

  // The inside of the panel: what lies within the bevel and the border.
  QRect contentsRectangle() const;

  // Paints the panel now rather than at the next return to the event loop,
  // for the animations and flashes that run inside one handler.
  void repaintNow();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // button: 1 left, 2 right, 4 middle; pos in the panel's pixels.
  void mouseDown(int button, QPoint pos);
  void mouseUp(int button, QPoint pos);
  void mouseMoved(QPoint pos);
  // A left press and release both on the panel; comes after mouseUp.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int frameWidth() const;
  // The width of the bevel as drawn, 0 for none.
  int BevelLine() const;
  int textFlags() const;

  QString caption_;
  QColor fore_color_{Qt::black};
  QColor back_color_{0xC0, 0xC0, 0xC0};
  Qt::Alignment alignment_ = Qt::AlignCenter;
  bool word_wrap_ = false;
  Bevel bevel_ = Bevel::Raised;
  int bevel_width_ = 1;
  int border_width_ = 0;
  Fill fill_ = Fill::None;
  QColor fill_color_{0x00, 0x00, 0xFF};
  int fill_percent_ = 0;
  QPixmap picture_;
  std::optional<QPoint> picture_position_;
  bool left_pressed_ = false;
};

// A label lying over a panel whose fill grows from the left (the countdown's
// digits over its bar): the part of its text over the fill is drawn in the
// ink that reads on the fill's colour, the rest in the label's own colour.
class FillOverLabel : public QLabel {
  Q_OBJECT

 public:
  explicit FillOverLabel(Panel3D* panel);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Panel3D* panel_;
};

}  // namespace tavik
