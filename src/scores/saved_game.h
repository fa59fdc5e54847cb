// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game of one word length, tavik98.SA6 / .SA7: 25 ball cells and a
// line of nine fields.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavik {

struct SavedGame {
  // One value per ball cell, 0 to 24. The game writes 1 for a ball and 0 for
  // an empty cell; any 16-bit value is read as it stands (the engine counts
  // only a 1 as a ball).
  std::array<int16_t, 25> balls{};
  std::string OptionVal;
  std::string Aleatoire;
  std::string IntervalTemps;
  std::string MotExistant;
  std::string Poidscore;  // written, ignored when read
  std::string score;      // caption of Score
  int16_t WordsMissed = 0;
  int16_t WordsPlayed = 0;
  int16_t LineBonuses = 0;

  bool operator==(const SavedGame&) const = default;
};

// How far a read got, in the order of the steps. The four settings (fields 1
// to 4) are taken together: from kBadRest on they are read; before that they
// are left empty and count as not taken. The engine keeps them in force after
// a counter that is no number, but not when the file was cut short.
enum class SavedGameRead {
  kNoFile,       // missing or unreadable
  kBadBalls,     // fewer than 25 ball values, or one that does not convert
  kBadSettings,  // fewer than the four settings fields
  kBadRest,      // settings read; a later field missing or, for 7 to 9, not a number
  kComplete,
};

struct SavedGameReadResult {
  SavedGameRead status = SavedGameRead::kNoFile;
  SavedGame game;  // filled as far as the read got; the rest keeps its default
};

// Reads 25 ball values, then the nine fields, in sequence (a line end
// separates fields like a comma); whatever follows the ninth field is ignored.
// Numbers are converted to 16-bit integers with the given decimal separator.
SavedGameReadResult ReadSavedGame(const std::string& path, char decimal_separator);

// The file bytes (CR LF, Windows-1252); empty when a text cannot be encoded.
std::string SavedGameBytes(const SavedGame& game);

// Rewrites the file atomically; false on failure (the old file stays whole).
bool WriteSavedGame(const std::string& path, const SavedGame& game);

}  // namespace tavik
