// SPDX-License-Identifier: GPL-3.0-or-later
// The tables between characters and on-screen keys, for both layouts, and the
// guard that takes one key press per key stroke.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "settings/game_settings.h"

namespace tavik {

inline constexpr int kKeyBackspace = 28;
inline constexpr int kKeyEnter = 29;
inline constexpr int kKeyClear = 30;

// Character codes the input takes.
inline constexpr int kCodeBackspace = 8;
inline constexpr int kCodeEnter = 13;
inline constexpr int kCodeDelete = 46;  // key code of Delete, seen on key down

struct KeyTables {
  // KeyOfCode[code][column]: the key of a character code 0 to 256; column 1
  // AZERTY, 2 QWERTY; 0 for none.
  std::array<std::array<int16_t, 3>, 257> KeyOfCode{};
  // CodeOfKey[key][column]: the character of letter key 1 to 27; 0 for none.
  std::array<std::array<int16_t, 3>, 28> CodeOfKey{};
};

// Both tables filled; every other cell 0.
KeyTables MakeKeyTables();

// The column of a layout in the tables: 1 AZERTY, 2 QWERTY.
int LayoutColumn(KeyboardLayout layout);

// Counts a key press in the shared guard (stopping at the largest 16-bit
// value) and says whether it is taken: only when no press came since the
// last key release.
bool CountKeyPress(int16_t& key_guard);

}  // namespace tavik
