// SPDX-License-Identifier: GPL-3.0-or-later
// Putting a game aside between two words and resuming it at the next
// "New game" of the same word length.
#include "engine/game.h"
#include "scores/saved_game.h"
#include "text/fields.h"
#include "text/file_io.h"
#include "text/paths.h"
#include "text/text_table.h"

namespace tavik {
namespace {

// Whether the file holds the 25 ball values and the nine fields of the last
// line, whatever they say. The whole file is read before any value is taken:
// a file cut short is refused as a whole, while a counter that is no number
// fails only after the settings have been installed.
bool HoldsEveryField(const std::string& path) {
  const std::optional<std::string> bytes = ReadFileBytes(path, kMaxSmallFileBytes);
  if (!bytes) return false;
  FieldReader reader(*bytes);  // separators and quotes are plain ASCII
  for (int i = 0; i < 25 + 9; ++i) {
    if (!reader.Next()) return false;
  }
  return true;
}

}  // namespace

void Game::SaveGame() {
  const std::string path = DataPath(model_.Repertoire, SavedGameFileName(WordLength()));
  // A grid with a full line has just earned its bonus and waits to be dealt
  // again at the next word: a fresh grid is saved instead, the display stays.
  while (AnyFullLine()) {
    for (int i = 0; i < kBallCells; ++i) state_.Balls[i] = 0;
    for (int i = 0; i < 6; ++i) state_.Balls[DrawFreeCell()] = 1;
  }
  SavedGame game;
  for (int i = 0; i < kBallCells; ++i) game.balls[i] = state_.Balls[i];
  game.OptionVal = settings_.OptionVal;
  game.Aleatoire = settings_.Aleatoire;
  game.IntervalTemps = settings_.IntervalTemps;
  game.MotExistant = settings_.MotExistant;
  game.Poidscore = settings_.Poidscore;
  game.score = model_.Score.caption;
  game.WordsMissed = state_.WordsMissed;
  game.WordsPlayed = state_.WordsPlayed;
  game.LineBonuses = state_.LineBonuses;
  // The player asked for the save: a failure must not pass for success.
  if (!WriteSavedGame(path, game)) {
    host_.ShowMessage(ReinstallMessage(TextId::kWriteFailure, settings_.Langage), "", kStyleStop);
  }
}

void Game::ApplyRestoredSettings(const std::string& option_val, const std::string& aleatoire,
                                 const std::string& interval, const std::string& mot_existant) {
  ChangeSettings([&](GameSettings& s) {
    s.OptionVal = option_val;
    s.Aleatoire = aleatoire;
    s.IntervalTemps = interval;
    s.MotExistant = mot_existant;
  });
  model_.Reg[1] = !view_.word_check;
  ComputeScoreCoefficient();
}

void Game::RestoreGame() {
  state_.RestoreChosen = 0;
  const std::string path = DataPath(model_.Repertoire, SavedGameFileName(WordLength()));
  const SavedGameReadResult read = ReadSavedGame(path, host_.DecimalSeparator());
  // The settings stay in force when a later step fails (a counter that is no
  // number, a file that cannot be deleted); anything else read is undone by
  // the fresh start that follows.
  if (read.status != SavedGameRead::kBadRest && read.status != SavedGameRead::kComplete) return;
  if (read.status == SavedGameRead::kBadRest && !HoldsEveryField(path)) return;
  const SavedGame& game = read.game;
  ApplyRestoredSettings(game.OptionVal, game.Aleatoire, game.IntervalTemps, game.MotExistant);
  if (read.status != SavedGameRead::kComplete) return;

  model_.Score.caption = game.score;
  state_.WordsMissed = game.WordsMissed;
  state_.WordsPlayed = game.WordsPlayed;
  ShowCounters();
  state_.LineBonuses = game.LineBonuses;
  for (int i = 0; i < kBallCells; ++i) state_.SavedBalls[i] = game.balls[i];
  // A file that cannot be deleted would be resumed again and again.
  if (!RemoveFile(path)) return;
  state_.RestoreChosen = 1;
}

}  // namespace tavik
