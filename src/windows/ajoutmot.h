// SPDX-License-Identifier: GPL-3.0-or-later
// The unknown-word question: the attempt in large letter cells, Yes adds it
// to the dictionary and rewrites the file at once, No costs the attempt.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "dictionary/word_list.h"
#include "engine/game_state.h"
#include "engine/model.h"

namespace tavik {

class Game;

struct AjoutMotModel {
  // Opens on the word of the main window's input row.
  explicit AjoutMotModel(Game& game);

  // Yes (OKAY, or Enter): adds the word when the row is complete and rewrites
  // the dictionary, the bar of NbMots filling meanwhile; `progress` is called
  // after each step of the bar, for the window to show it. Returns kAddWordYes.
  int16_t Yes(const Progress& progress = {});
  // No (Annuler): the list and the file stay as they are.
  int16_t No() const { return kAddWordNo; }

  std::string Caption;  // the window title
  std::string Fond;     // the frame's question
  std::string OKAY;
  std::string Annuler;
  std::array<std::string, 7> Saisie1;
  bool Relief6Visible = true;  // the seventh cell, for 7-letter words only
  Panel NbMots;                // the save progress bar

 private:
  Game& game_;
};

}  // namespace tavik
