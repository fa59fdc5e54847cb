// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/saved_game.h"

#include <optional>

#include "text/codepage.h"
#include "text/fields.h"
#include "text/file_io.h"
#include "text/numbers.h"

namespace tavik {

SavedGameReadResult ReadSavedGame(const std::string& path, char decimal_separator) {
  SavedGameReadResult result;
  const std::optional<std::string> bytes = ReadFileBytes(path, kMaxSmallFileBytes);
  if (!bytes) return result;  // kNoFile
  const std::string text = Cp1252ToUtf8(*bytes);
  FieldReader reader(text);
  SavedGame& game = result.game;

  auto next_int16 = [&]() -> std::optional<int16_t> {
    const std::optional<std::string> field = reader.Next();
    if (!field) return std::nullopt;
    return TextToInt16(*field, decimal_separator);
  };

  // Ball values are not limited to 0 and 1: whatever converts to a 16-bit
  // integer is kept, and the engine decides what a non-zero cell means.
  result.status = SavedGameRead::kBadBalls;
  for (int16_t& ball : game.balls) {
    const std::optional<int16_t> value = next_int16();
    if (!value) return result;
    ball = *value;
  }

  // The four settings are taken together or not at all.
  result.status = SavedGameRead::kBadSettings;
  std::optional<std::string> settings[4];
  for (auto& field : settings) {
    field = reader.Next();
    if (!field) return result;
  }
  game.OptionVal = std::move(*settings[0]);
  game.Aleatoire = std::move(*settings[1]);
  game.IntervalTemps = std::move(*settings[2]);
  game.MotExistant = std::move(*settings[3]);

  result.status = SavedGameRead::kBadRest;
  std::optional<std::string> poidscore = reader.Next();
  if (!poidscore) return result;
  game.Poidscore = std::move(*poidscore);
  std::optional<std::string> score = reader.Next();
  if (!score) return result;
  game.score = std::move(*score);
  for (int16_t* counter : {&game.WordsMissed, &game.WordsPlayed, &game.LineBonuses}) {
    const std::optional<int16_t> value = next_int16();
    if (!value) return result;
    *counter = *value;
  }

  // Anything after the ninth field is left unread.
  result.status = SavedGameRead::kComplete;
  return result;
}

std::string SavedGameBytes(const SavedGame& game) {
  std::string text;
  for (const int16_t ball : game.balls) {
    text += std::to_string(ball);
    text += kLineEnd;
  }
  for (const std::string* field : {&game.OptionVal, &game.Aleatoire, &game.IntervalTemps,
                                   &game.MotExistant, &game.Poidscore, &game.score}) {
    text += Quoted(*field);
    text += ',';
  }
  text += std::to_string(game.WordsMissed);
  text += ',';
  text += std::to_string(game.WordsPlayed);
  text += ',';
  text += std::to_string(game.LineBonuses);
  text += kLineEnd;
  return Utf8ToCp1252(text).value_or(std::string());
}

bool WriteSavedGame(const std::string& path, const SavedGame& game) {
  const std::string bytes = SavedGameBytes(game);
  if (bytes.empty()) return false;  // a text the code page cannot hold
  return WriteFileAtomically(path, bytes);
}

}  // namespace tavik
