// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game as the game writes one, for the tests that need a whole one.
#pragma once

#include "scores/saved_game.h"

namespace tavik::test {

// A whole saved game of 4000 points after nine words.
inline SavedGame ASavedGame() {
  SavedGame game;
  for (int cell : {0, 6, 12}) game.balls[cell] = 1;
  game.OptionVal = "0";
  game.Aleatoire = "0";
  game.IntervalTemps = "30";
  game.MotExistant = "0";
  game.Poidscore = "1,00";
  game.score = "4000";
  game.WordsPlayed = 9;
  return game;
}

}  // namespace tavik::test
