// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/scores.h"

#include "engine/game.h"
#include "text/numbers.h"
#include "text/text_table.h"

namespace tavik {

bool ClearScoreTable(ScoreTable& table, const std::string& path) {
  table = ClearedScoreTable();
  return WriteScoreFile(path, table);
}

ScoresModel::ScoresModel(Game& game) : game_(game) {
  Command1 = game.Local(408);
  OK = game.Local(410);
  Titre = {game.Local(404), "SCORES", game.Local(406), "BONUS", "DATE"};
  Caption = game.Local(game.WordLength() == 6 ? 402 : 400);
  Label1 = FillScoreColumns(game.score_table());
  const int rank = ToInt16(game.NumberOf(game.model().NouvScore)).value_or(0);
  if (rank != 0) {
    FrameTop = 30 + (rank - 1) * kScoreRowTwips;
    FramesVisible = true;
  }
}

bool ScoresModel::DeleteScores() {
  const bool written = ClearScoreTable(game_.score_table(), game_.model().NomSCO);
  Label1 = FillScoreColumns(game_.score_table());
  return written;
}

std::string ScoresModel::DeleteQuestion() const {
  return game_.Local(412);
}

std::string ScoresModel::YesCaption() const {
  return game_.Local(106);
}

std::string ScoresModel::NoCaption() const {
  return game_.Local(108);
}

std::string ScoresModel::WriteFailure() const {
  return JoinLines(game_.Local(124), game_.Local(118));
}

}  // namespace tavik
