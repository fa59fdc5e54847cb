// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the game as plain functions of their inputs: the marks of an
// attempt, the letter and word points, and the lines of the ball grid.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tavik {

inline constexpr int kMarkAbsent = 0;
inline constexpr int kMarkBadlyPlaced = 1;
inline constexpr int kMarkWellPlaced = 2;

// Letter k + 1 of a text, '\0' beyond its end.
char LetterAt(std::string_view text, int k);

// The marks of an attempt, one a letter; entries from the word length on
// stay absent.
struct Marks {
  std::array<int16_t, 7> mark{};         // kMarkAbsent, kMarkBadlyPlaced or kMarkWellPlaced
  std::array<int16_t, 7> hidden_used{};  // 1 where a letter of the hidden word was taken
};

// Marks the first `length` letters (6 or 7) of an attempt against the hidden
// word; a text shorter than the length reads '\0' beyond its end. Well-placed
// letters first, so that a letter found in place is never also counted
// elsewhere; then each other letter takes the leftmost free equal letter.
Marks MarkAttempt(std::string_view hidden, std::string_view attempt, int length);

// The points the marks earn: 1 a badly placed letter, 3 a well-placed one.
int LetterPoints(const Marks& marks, int length);

// Whether every letter of the attempt is well placed: the word is found.
bool AllWellPlaced(const Marks& marks, int length);

// The score after a word found on attempt row 0 to 5: 100 points on the
// first row, 10 fewer each row after, times the coefficient as its
// two-decimal text reads (counted in hundredths, so that 1,15 gives 115 on
// the first row, not 114.99...), the sum floored.
double ScoreAfterFoundWord(double score, int row, double coefficient);

// The 12 lines of the 5 x 5 ball grid, cells 0 to 24 read by rows: five
// rows, five columns, the diagonal from the top-left corner and the one from
// the bottom-left corner upwards.
inline constexpr int kGridLines = 12;
using GridLine = std::array<int, 5>;
extern const std::array<GridLine, kGridLines> kGridLineCells;

// The first line (1 to 12) whose five cells hold a ball (value 1 in `balls`,
// indexed by cell), 0 for none.
int FirstFullLine(std::span<const int16_t> balls);

}  // namespace tavik
