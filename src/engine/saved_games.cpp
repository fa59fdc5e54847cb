// Putting a game aside between two words and resuming it at the next
// "New game" of the same word length.
#include "engine/game.h"
#include "scores/saved_game.h"
#include "text/file_io.h"
#include "text/paths.h"
#include "text/text_table.h"

namespace tavik {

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
    host_.ShowMessage(JoinLines(Local(124), Local(118)), "", kStyleStop);
  }
}

void Game::ApplyRestoredSettings(const std::string& option_val, const std::string& aleatoire,
                                 const std::string& interval, const std::string& mot_existant) {
  settings_.OptionVal = option_val;
  settings_.Aleatoire = aleatoire;
  settings_.IntervalTemps = interval;
  settings_.MotExistant = mot_existant;
  model_.Reg[1] = !IsTrue(settings_.MotExistant);
  ComputeScoreCoefficient();
}

void Game::RestoreGame() {
  state_.RestoreChosen = 0;
  const std::string path = DataPath(model_.Repertoire, SavedGameFileName(WordLength()));
  const SavedGameReadResult read = ReadSavedGame(path, host_.DecimalSeparator());
  // The settings, once read, stay in force even when a later step fails;
  // anything else read is undone by the fresh start that follows.
  if (read.status != SavedGameRead::kBadRest && read.status != SavedGameRead::kComplete) return;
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
