// SPDX-License-Identifier: GPL-3.0-or-later
// What the game tells a player who cannot see the board, at the moment it
// happens: the marks of an attempt, a word found or missed, a ball drawn, a
// bonus, the last seconds of an attempt, the end of a game. The engine says
// what happened; the windows put it into words and hand it to the screen
// reader.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/game_state.h"

namespace tavik {

enum class AnnouncementKind {
  kAttempt,      // word, marks, letters: the row just revealed
  kUnknownWord,  // word: refused by the word check, the attempt is lost
  kTimeOut,      // the attempt ran out of time and is lost
  kTimeLeft,     // number: seconds left in the attempt
  kWordFound,    // word, number: the score after the word's points
  kWordMissed,   // word: the hidden word, shown after the last attempt
  kYellowBall,   // a ball drawn into the grid
  kBlackBall,    // the black ball drawn
  kBonus,        // number: the points of a full line
  kGameOver,     // number: the final score
};

struct Announcement {
  Announcement() = default;
  Announcement(AnnouncementKind k, std::string w = {}, double n = 0)
      : kind(k), word(std::move(w)), number(n) {}

  AnnouncementKind kind = AnnouncementKind::kAttempt;
  std::string word;
  // 0 absent, 1 badly placed, 2 well placed; the first `letters` count.
  std::array<int16_t, kMaxLetters> marks{};
  int letters = 0;
  double number = 0;
};

}  // namespace tavik
