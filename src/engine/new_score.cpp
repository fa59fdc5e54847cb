// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of a final score into the high-score table of the word length.
#include <string>

#include "engine/game.h"
#include "text/text_table.h"

namespace tavik {

void Game::RecordNewScore() {
  auto table = LoadScoreTable(model_.NomSCO);
  if (!table) host_.Fatal(ReinstallMessage(TextId::kScoreFileMissing, settings_.Langage));
  scores_ = *table;

  const double score = ScoreNumber();
  // A game ends at its third missed word: three words played means none found.
  if (!(score > ScoreValue(scores_.rows[kScoreRows - 1])) || state_.WordsPlayed == 3) return;

  model_.NomScore = host_.AskPlayerName();

  // Equal scores stay above the new one.
  int rank = kScoreRows - 1;
  for (int row = 0; row < kScoreRows; ++row) {
    if (ScoreValue(scores_.rows[row]) < score) {
      rank = row;
      break;
    }
  }
  for (int row = kScoreRows - 2; row >= rank; --row) scores_.rows[row + 1] = scores_.rows[row];
  ScoreEntry& entry = scores_.rows[rank];
  entry.name = model_.NomScore;
  entry.score = model_.Score.caption;
  entry.words = std::to_string(state_.WordsPlayed - 3);
  entry.bonuses = std::to_string(state_.LineBonuses);
  entry.date = host_.ShortDate();

  if (!WriteScoreFile(model_.NomSCO, scores_)) {
    host_.ShowMessage(ReinstallMessage(TextId::kWriteFailure, settings_.Langage), "", kStyleStop);
  }
  model_.NouvScore = std::to_string(rank + 1);
  host_.ShowScores();
}

}  // namespace tavik
