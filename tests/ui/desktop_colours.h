// Window tests that the game's texts keep their own colours on any desktop.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <algorithm>

namespace tavik::uitest {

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

}  // namespace tavik::uitest
