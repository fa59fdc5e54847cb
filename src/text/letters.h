// SPDX-License-Identifier: GPL-3.0-or-later
// The letters words are typed with: A to Z and a to z, whatever the locale
// (an accented letter is not one of them).
#pragma once

namespace tavik {

inline bool IsUpperLetter(int c) {
  return c >= 'A' && c <= 'Z';
}
inline bool IsLowerLetter(int c) {
  return c >= 'a' && c <= 'z';
}

}  // namespace tavik
