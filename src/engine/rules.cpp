// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules.h"

#include <cmath>

namespace tavik {
char LetterAt(std::string_view text, int k) {
  return k < static_cast<int>(text.size()) ? text[k] : '\0';
}

// For hidden ABBCDE and attempt BBXYZW, the first pass marks B at 1 well placed. The second pass
// gives B at 0 the free hidden B at 2, so it is badly placed. Once a letter is marked, the absent
// check keeps it from taking a second hidden letter.
Marks MarkAttempt(std::string_view hidden, std::string_view attempt, int length) {
  Marks m;
  for (int k = 0; k < length; ++k) {
    if (LetterAt(hidden, k) == LetterAt(attempt, k)) {
      m.mark[k] = kMarkWellPlaced;
      m.hidden_used[k] = 1;
    }
  }
  for (int i = 0; i < length; ++i) {
    for (int j = 0; j < length; ++j) {
      if (m.mark[i] == kMarkAbsent && m.hidden_used[j] == 0 &&
          LetterAt(hidden, j) == LetterAt(attempt, i)) {
        m.mark[i] = kMarkBadlyPlaced;
        m.hidden_used[j] = 1;
      }
    }
  }
  return m;
}

int LetterPoints(const Marks& marks, int length) {
  int points = 0;
  for (int k = 0; k < length; ++k) {
    if (marks.mark[k] == kMarkBadlyPlaced) points += 1;
    if (marks.mark[k] == kMarkWellPlaced) points += 3;
  }
  return points;
}

bool AllWellPlaced(const Marks& marks, int length) {
  for (int k = 0; k < length; ++k) {
    if (marks.mark[k] != kMarkWellPlaced) return false;
  }
  return true;
}

// For score 200, row 2 and coefficient 1.15, base is 80 and hundredths 115, giving floor(200 + 80
// × 115 / 100) = 292.
double ScoreAfterFoundWord(double score, int row, double coefficient) {
  const int base = 100 - 10 * row;
  const double hundredths = std::round(coefficient * 100.0);
  return std::floor(score + base * hundredths / 100.0);
}

const std::array<GridLine, kGridLines> kGridLineCells = {{
    {0, 1, 2, 3, 4},
    {5, 6, 7, 8, 9},
    {10, 11, 12, 13, 14},
    {15, 16, 17, 18, 19},
    {20, 21, 22, 23, 24},
    {0, 5, 10, 15, 20},
    {1, 6, 11, 16, 21},
    {2, 7, 12, 17, 22},
    {3, 8, 13, 18, 23},
    {4, 9, 14, 19, 24},
    {0, 6, 12, 18, 24},
    {20, 16, 12, 8, 4},
}};

// Lines are returned as 1 to 12 so that 0 can mean none. Any value other than 1 counts as an empty
// cell, and balls must hold all 25 cells.
int FirstFullLine(std::span<const int16_t> balls) {
  for (int line = 0; line < kGridLines; ++line) {
    int count = 0;
    for (const int cell : kGridLineCells[line]) {
      if (balls[cell] == 1) ++count;
    }
    if (count == 5) return line + 1;
  }
  return 0;
}

}  // namespace tavik
