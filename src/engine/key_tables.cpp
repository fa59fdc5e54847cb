// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/key_tables.h"

#include <limits>


namespace tavik {
namespace {

// The letters of keys 1 to 27 in each layout; ' ' for the key a layout hides.
constexpr std::string_view kAzerty = "AZERTYUIOPQSDFGHJKLMWXCVBN ";
// Position 27 of AZERTY and position 20 of QWERTY are blank, so those keys get no letter.
constexpr std::string_view kQwerty = "QWERTYUIOPASDFGHJKL ZXCVBNM";

}  // namespace

KeyTables MakeKeyTables() {
  KeyTables t;
  // Entry 0 is empty so that the column number indexes the layout directly.
  const std::string_view layouts[3] = {{}, kAzerty, kQwerty};
  for (int column = 1; column <= 2; ++column) {
    for (int key = 1; key <= 27; ++key) {
      const char letter = layouts[column][key - 1];
      if (letter == ' ') continue;
      t.CodeOfKey[key][column] = static_cast<int16_t>(letter);
      // The unsigned char cast keeps codes above 127 in the 0 to 255 rows.
      t.KeyOfCode[static_cast<unsigned char>(letter)][column] = static_cast<int16_t>(key);
    }
    // Backspace and Enter find their keys in both columns.
    t.KeyOfCode[kCodeBackspace][column] = kKeyBackspace;
    t.KeyOfCode[kCodeEnter][column] = kKeyEnter;
  }
  return t;
}

int LayoutColumn(KeyboardLayout layout) {
  // Any layout other than AZERTY gives column 2.
  return layout == KeyboardLayout::kAzerty ? 1 : 2;
}

bool CountKeyPress(int16_t& key_guard) {
  const bool taken = key_guard == 0;
  // Stopping at the largest value keeps repeated presses from wrapping past zero, which would let
  // a press through again.
  if (key_guard < std::numeric_limits<int16_t>::max()) ++key_guard;
  return taken;
}

}  // namespace tavik
