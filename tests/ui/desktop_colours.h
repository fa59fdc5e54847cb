// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests that the game's texts keep their own colours on any desktop.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <algorithm>

namespace tavik::test {

// For as long as it lives, the desktop writes its windows' texts in `text`
// (a dark theme writes in white); the desktop's own palette comes back after.
class DesktopTextColour {
 public:
  explicit DesktopTextColour(const QColor& text) : before_(QApplication::palette()) {
    QPalette changed = before_;
    changed.setColor(QPalette::WindowText, text);
    QApplication::setPalette(changed);
  }
  ~DesktopTextColour() { QApplication::setPalette(before_); }
  DesktopTextColour(const DesktopTextColour&) = delete;
  DesktopTextColour& operator=(const DesktopTextColour&) = delete;

 private:
  QPalette before_;
};

// For as long as it lives, the desktop has a dark theme: dark windows, boxes
// and buttons with white texts; the desktop's own palette comes back after.
class DarkDesktop {
 public:
  DarkDesktop() : before_(QApplication::palette()) {
    const QColor dark(0x30, 0x30, 0x30);
    QPalette palette(Qt::white, QColor(0x45, 0x45, 0x45), QColor(0x60, 0x60, 0x60), Qt::black,
                     QColor(0x40, 0x40, 0x40), Qt::white, Qt::white, QColor(0x20, 0x20, 0x20),
                     dark);
    palette.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::ToolTipBase, dark);
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x8A, 0xB4, 0xF8));
    QApplication::setPalette(palette);
  }
  ~DarkDesktop() { QApplication::setPalette(before_); }
  DarkDesktop(const DarkDesktop&) = delete;
  DarkDesktop& operator=(const DarkDesktop&) = delete;

 private:
  QPalette before_;
};

// The lightness (0 to 255) of the darkest pixel the widget draws.
inline int DarkestLightness(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  int least = 255;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      least = std::min(least, image.pixelColor(x, y).lightness());
    }
  }
  return least;
}

}  // namespace tavik::test
