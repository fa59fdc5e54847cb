// The game keeps its colours as 24-bit 0x00BBGGRR values: blue in the high
// byte, red in the low one.
#pragma once

#include <QColor>
#include <cstdint>

namespace tavik {

// The colour of a 0x00BBGGRR value; the top byte is ignored.
inline QColor ColorFromBgr(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                static_cast<int>((bgr >> 16) & 0xFFu));
}

}  // namespace tavik
