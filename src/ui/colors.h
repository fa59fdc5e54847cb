// SPDX-License-Identifier: GPL-3.0-or-later
// The game keeps its colours as 24-bit 0x00BBGGRR values: blue in the high
// byte, red in the low one.
#pragma once

#include <QColor>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tavik {

// The colour of a 0x00BBGGRR value; the top byte is ignored.
inline QColor ColorFromBgr(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                static_cast<int>((bgr >> 16) & 0xFFu));
}

// The least contrast at which the game's texts read well.
inline constexpr double kReadableContrast = 4.5;

// The contrast ratio of two colours as readers measure it, from 1 (the
// same lightness) to 21 (black on white).
inline double ContrastRatio(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto channel = [](double v) {
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Black or white, whichever reads better on the colour.
inline QColor ContrastingInk(const QColor& back) {
  return ContrastRatio(Qt::black, back) >= ContrastRatio(Qt::white, back) ? QColor(Qt::black)
                                                                          : QColor(Qt::white);
}

// The ink itself when it reads on `back`; otherwise the nearest shade of it,
// deeper on a light ground and paler on a dark one, that reads (the red of a
// selected sound on its pale yellow row becomes a deeper red).
inline QColor ReadableInk(const QColor& ink, const QColor& back) {
  if (ContrastRatio(ink, back) >= kReadableContrast) return ink;
  const bool deepen = ContrastingInk(back) == QColor(Qt::black);
  for (int step = 1; step <= 20; ++step) {
    const double t = step / 20.0;
    auto shade = [&](double v) { return deepen ? v * (1 - t) : v + (1 - v) * t; };
    const QColor shaded = QColor::fromRgbF(static_cast<float>(shade(ink.redF())),
                                           static_cast<float>(shade(ink.greenF())),
                                           static_cast<float>(shade(ink.blueF())));
    if (ContrastRatio(shaded, back) >= kReadableContrast) return shaded;
  }
  return ContrastingInk(back);
}

// The colours of every part of the game's windows, whatever the desktop's
// theme: the window's own colour, black texts, white boxes with black
// texts, grey buttons, a navy selection; texts of disabled controls in grey.
inline QPalette GamePalette(const QColor& window = QColor(0xC0, 0xC0, 0xC0)) {
  const QColor grey(0xC0, 0xC0, 0xC0);
  QPalette palette(Qt::black, grey, Qt::white, QColor(0x80, 0x80, 0x80), QColor(0xA0, 0xA0, 0xA0),
                   Qt::black, Qt::white, Qt::white, window);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::ButtonText, Qt::black);
    palette.setColor(group, QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    palette.setColor(group, QPalette::HighlightedText, Qt::white);
    palette.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(group, QPalette::ToolTipText, Qt::black);
    palette.setColor(group, QPalette::PlaceholderText, QColor(0x60, 0x60, 0x60));
    palette.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xA0));
    palette.setColor(group, QPalette::AlternateBase, QColor(0xF0, 0xF0, 0xF0));
  }
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
  }
  palette.setColor(QPalette::Disabled, QPalette::Base, grey);
  return palette;
}

}  // namespace tavik
