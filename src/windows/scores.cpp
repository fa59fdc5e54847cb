// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/scores.h"

#include "engine/game.h"
#include "text/numbers.h"
#include "text/text_table.h"

namespace tavik {

bool ClearScoreTable(ScoreTable& table, const std::string& path) {
  // The table in memory is cleared before the write, so it stays cleared when WriteScoreFile
  // fails.
  table = ClearedScoreTable();
  return WriteScoreFile(path, table);
}

ScoresModel::ScoresModel(Game& game) : game_(game) {
  Command1 = game.Local(TextId::kDeleteScores);
  OK = game.Local(TextId::kThatsGreat);
  Titre = {game.Local(TextId::kNamesColumn), "SCORES", game.Local(TextId::kWordsColumn), "BONUS",
           "DATE"};
  // Any word length other than 6 selects the seven-letter caption.
  Caption = game.Local(game.WordLength() == 6 ? TextId::kChampionsOf6Letters
                                              : TextId::kChampionsOf7Letters);
  Label1 = FillScoreColumns(game.score_table());
  // When ToInt16 yields no value, the rank is taken as 0 and no frame is shown.
  const int rank = ToInt16(game.NumberOf(game.model().NouvScore)).value_or(0);
  if (rank != 0) {
    // The frame sits 30 twips from the top plus one row height per rank above it. Rank 3 gives 30
    // + 2 × 300 = 630.
    FrameTop = 30 + (rank - 1) * kScoreRowTwips;
    FramesVisible = true;
  }
}

bool ScoresModel::DeleteScores() {
  const bool written = ClearScoreTable(game_.score_table(), game_.model().NomSCO);
  // The columns are refilled from the cleared table whether or not the file was written.
  Label1 = FillScoreColumns(game_.score_table());
  return written;
}

std::string ScoresModel::DeleteQuestion() const {
  return game_.Local(TextId::kDeleteScoresQuestion);
}

std::string ScoresModel::YesCaption() const {
  return game_.Local(TextId::kYes);
}

std::string ScoresModel::NoCaption() const {
  return game_.Local(TextId::kNo);
}

std::string ScoresModel::WriteFailure() const {
  return ReinstallMessage(TextId::kWriteFailure, game_.settings().Langage);
}

}  // namespace tavik
