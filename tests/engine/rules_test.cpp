// SPDX-License-Identifier: GPL-3.0-or-later
// The rules on their own: the marks of an attempt, the points and the lines
// of the ball grid, each without a game around it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/rules.h"

namespace tavik::test {
namespace {

// The marks as a text: W well placed, B badly placed, - absent.
std::string MarkText(const Marks& marks, int length) {
  std::string text;
  for (int k = 0; k < length; ++k) {
    text += marks.mark[k] == kMarkWellPlaced ? 'W' : marks.mark[k] == kMarkBadlyPlaced ? 'B' : '-';
  }
  return text;
}

TEST(MarkAttemptTest, MarksEachLetterOfTheHiddenWordAtMostOnce) {
  struct Case {
    const char* hidden;
    const char* attempt;
    int length;
    const char* marks;
    int points;
  };
  const Case cases[] = {
      {"BALLONS", "BALLONS", 7, "WWWWWWW", 21},
      {"BALLONS", "CERISES", 7, "------W", 3},
      // Both L of the hidden word are taken by the well-placed pass.
      {"BALLON ", "LLLLLL", 6, "--WW--", 6},
      // The first L of the attempt takes the first free L.
      {"BALLON ", "LABOUR", 6, "BWBB--", 6},
      // The L in place keeps its letter; the earlier L takes the other one.
      {"BALLON ", "OLLAAA", 6, "BBWB--", 6},
      // A letter twice in the hidden word, once in the attempt.
      {"BALLON ", "LUTINS", 6, "B---B-", 2},
      // A letter more often in the attempt than in the hidden word.
      {"CERISE ", "EAEAEA", 6, "B-B---", 2},
      // Letters from the length on are not looked at: the seventh letter of
      // a six-letter word (a space in the list) neither marks nor is taken.
      {"BALLON ", "NOLLAB", 6, "BBWWBB", 10},
      {"BALLONS", "SSSSSSS", 7, "------W", 3},
      // An attempt shorter than the length reads '\0' beyond its end, as a
      // hidden word does: two short texts agree there.
      {"ABC", "ABD", 6, "WW-WWW", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hidden) + " / " + c.attempt);
    const Marks marks = MarkAttempt(c.hidden, c.attempt, c.length);
    EXPECT_EQ(MarkText(marks, c.length), c.marks);
    EXPECT_EQ(LetterPoints(marks, c.length), c.points);
    EXPECT_EQ(AllWellPlaced(marks, c.length), std::string(c.marks).find_first_not_of('W') ==
                                                  std::string::npos);
    for (int k = c.length; k < 7; ++k) EXPECT_EQ(marks.mark[k], kMarkAbsent) << k;
  }
}

TEST(MarkAttemptTest, EveryHiddenLetterTakenIsRecorded) {
  // C, E, R and I of CERISE are taken by the attempt, each once.
  const Marks marks = MarkAttempt("CERISE", "RECUIT", 6);
  EXPECT_EQ(MarkText(marks, 6), "BWB-B-");
  const std::array<int16_t, 7> used = {1, 1, 1, 1, 0, 0, 0};
  EXPECT_EQ(marks.hidden_used, used);
}

TEST(ScoreAfterFoundWordTest, PointsFollowTheRowAndTheTwoDecimalCoefficient) {
  struct Case {
    double score;
    int row;
    double coefficient;
    double expected;
  };
  const Case cases[] = {
      {0, 0, 1.0, 100},        // first row, coefficient 1
      {21, 0, 1.0, 121},       // the letter points stay
      {0, 5, 1.0, 50},         // the last row: 10 fewer each row
      {0, 2, 2.0, 160},        //
      {0, 0, 1.15, 115},       // in hundredths: not 114.99...
      {0, 0, 0.5, 50},         //
      {0, 1, 4.29, 386},       // 386.1, floored
      {10.5, 0, 1.0, 110},     // the sum is floored, not only the points
      {0, 0, 1.154, 115},      // the coefficient as its two decimals read
      {0, 0, 24.0, 2400},      // the hardest settings
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScoreAfterFoundWord(c.score, c.row, c.coefficient), c.expected)
        << c.score << " row " << c.row << " x " << c.coefficient;
  }
}

// The grid's cells, read by rows: a line is the five cells in a row, a column
// or one of the two long diagonals.
std::array<int16_t, 31> GridOf(std::initializer_list<int> cells) {
  std::array<int16_t, 31> balls{};
  for (const int cell : cells) balls[cell] = 1;
  return balls;
}

TEST(FirstFullLineTest, FindsRowsColumnsAndDiagonalsInTheirOrder) {
  struct Case {
    const char* name;
    std::array<int16_t, 31> balls;
    int line;
  };
  const Case cases[] = {
      {"empty grid", GridOf({}), 0},
      {"first row", GridOf({0, 1, 2, 3, 4}), 1},
      {"last row", GridOf({20, 21, 22, 23, 24}), 5},
      {"first column", GridOf({0, 5, 10, 15, 20}), 6},
      {"last column", GridOf({4, 9, 14, 19, 24}), 10},
      {"falling diagonal", GridOf({0, 6, 12, 18, 24}), 11},
      {"rising diagonal", GridOf({20, 16, 12, 8, 4}), 12},
      {"one short of a row", GridOf({0, 1, 2, 3}), 0},
      {"five in no line", GridOf({0, 1, 2, 3, 5}), 0},
      {"row wrapping onto the next", GridOf({3, 4, 5, 6, 7}), 0},
      // A row and a column at once: the row comes first.
      {"row 1 and column 3", GridOf({0, 1, 2, 3, 4, 7, 12, 17, 22}), 1},
      // A column and a diagonal at once: the column comes first.
      {"column 5 and rising diagonal", GridOf({4, 9, 14, 19, 24, 8, 12, 16, 20}), 10},
      {"full grid", GridOf({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                            13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}),
       1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstFullLine(c.balls), c.line) << c.name;
  }
}

TEST(FirstFullLineTest, OnlyTheValueOneIsABall) {
  std::array<int16_t, 31> balls = GridOf({0, 1, 2, 3});
  balls[4] = 2;
  EXPECT_EQ(FirstFullLine(balls), 0);
  // The entries past the grid, where a draw finds the black ball, are no cells.
  for (int slot = 25; slot < 31; ++slot) balls[slot] = 1;
  EXPECT_EQ(FirstFullLine(balls), 0);
}

}  // namespace
}  // namespace tavik::test
