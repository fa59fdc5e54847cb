// SPDX-License-Identifier: GPL-3.0-or-later
// The scores window: the high-score table of the current word length in five
// columns, the new row framed in blue, and the clearing of the table.
#pragma once

#include <array>
#include <string>

#include "scores/score_table.h"

namespace tavik {

class Game;

// Sets every row to the cleared row and rewrites the file at `path`; false
// when the file could not be written (the table in memory is cleared all the
// same).
bool ClearScoreTable(ScoreTable& table, const std::string& path);

inline constexpr int kScoreColumns = 5;
inline constexpr int kScoreRowTwips = 300;  // the height of one row in a column

struct ScoresModel {
  // Opens on the game's table; a NouvScore other than "0" frames that rank.
  explicit ScoresModel(Game& game);

  // "Delete scores" once the player has confirmed: clears the table, rewrites
  // the file and shows the cleared columns. False when the file could not be
  // written; the window reports it.
  bool DeleteScores();
  // The text of the confirmation, and of the failure message.
  std::string DeleteQuestion() const;
  std::string YesCaption() const;
  std::string NoCaption() const;
  std::string WriteFailure() const;

  std::string Caption;
  std::array<std::string, kScoreColumns> Titre;
  std::array<std::string, kScoreColumns> Label1;  // from FillScoreColumns
  std::string Command1;                           // "Delete scores"
  std::string OK;
  bool FramesVisible = false;  // Shape1(0..4)
  int FrameTop = 0;            // twips inside the column panels

 private:
  Game& game_;
};

}  // namespace tavik
