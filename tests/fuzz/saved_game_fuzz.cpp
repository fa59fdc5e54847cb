// SPDX-License-Identifier: GPL-3.0-or-later
// Saved-game files as a player may leave them: the read goes as far as the
// file allows, fields past a failing step keep their defaults, and a complete
// game written back reads the same.
#include <cstdint>
#include <string>

#include "fuzz_util.h"
#include "scores/saved_game.h"
#include "text/file_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tavik;
  using namespace tavik::fuzz;
  const std::string path = ScratchDir() + "/tavik98.SA7";
  const std::string copy = ScratchDir() + "/copy.SA7";
  WriteRaw(path, AsText(data, size));

  for (const char separator : {',', '.'}) {
    const SavedGameReadResult read = ReadSavedGame(path, separator);
    FUZZ_CHECK(read.status != SavedGameRead::kNoFile);
    const SavedGame& game = read.game;
    const SavedGame fresh;
    if (read.status < SavedGameRead::kBadRest) {
      // The four settings are taken together or not at all.
      FUZZ_CHECK(game.OptionVal.empty() && game.Aleatoire.empty() && game.IntervalTemps.empty() &&
                 game.MotExistant.empty());
      FUZZ_CHECK(game.Poidscore.empty() && game.score.empty());
      FUZZ_CHECK(game.WordsMissed == 0 && game.WordsPlayed == 0 && game.LineBonuses == 0);
    }
    if (read.status == SavedGameRead::kBadBalls) FUZZ_CHECK(game.balls[24] == fresh.balls[24]);
    if (read.status != SavedGameRead::kComplete) continue;

    FUZZ_CHECK(WriteSavedGame(copy, game));
    const SavedGameReadResult again = ReadSavedGame(copy, separator);
    FUZZ_CHECK(again.status == SavedGameRead::kComplete);
    const SavedGame& g = again.game;
    FUZZ_CHECK(g.balls == game.balls);
    FUZZ_CHECK(g.OptionVal == UpToQuote(game.OptionVal));
    FUZZ_CHECK(g.Aleatoire == UpToQuote(game.Aleatoire));
    FUZZ_CHECK(g.IntervalTemps == UpToQuote(game.IntervalTemps));
    FUZZ_CHECK(g.MotExistant == UpToQuote(game.MotExistant));
    FUZZ_CHECK(g.Poidscore == UpToQuote(game.Poidscore));
    FUZZ_CHECK(g.score == UpToQuote(game.score));
    FUZZ_CHECK(g.WordsMissed == game.WordsMissed && g.WordsPlayed == game.WordsPlayed &&
               g.LineBonuses == game.LineBonuses);
  }
  return 0;
}
