// SPDX-License-Identifier: GPL-3.0-or-later
// Window positions and sizes are given in twips; Qt works in logical pixels,
// which its high-DPI scaling maps to the screen.
#pragma once

#include <QRect>

namespace tavik {

inline constexpr int kTwipsPerPixel = 15;

// Twips to logical pixels, rounded to the nearest pixel (no integer number of
// twips lies exactly half-way, so no tie rule is needed).
constexpr int TwipsToPixels(int twips) {
  return twips >= 0 ? (2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel)
                    : -((-2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel));
}

// Logical pixels back to twips, for the windows that compute in twips.
constexpr int PixelsToTwips(int pixels) {
  return pixels * kTwipsPerPixel;
}

// A rectangle from its left, top, width and height in twips. Sizes convert on
// their own, so controls of one size in twips keep one size on screen.
inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
               TwipsToPixels(height));
}

}  // namespace tavik
