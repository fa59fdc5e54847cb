// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/game_settings.h"

#include <vector>

#include "text/codepage.h"
#include "text/fields.h"
#include "text/file_io.h"
#include "text/numbers.h"
#include "text/paths.h"
#include "text/text_table.h"

namespace tavik {
namespace {

constexpr int kFieldCount = 12 + kSoundEventCount;

// The directory the default sound paths start with: trailing spaces dropped,
// then a '/' unless it already ends with one (the root).
std::string SoundDirectoryPrefix(std::string_view directory) {
  std::string dir(directory);
  while (!dir.empty() && dir.back() == ' ') dir.pop_back();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

bool IsNumber(const std::string& text, char separator) {
  return ParseNumber(text, separator).has_value();
}

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Appends a field and its separator: a comma between fields, the line end
// after the last.
void AppendField(std::string& line, std::string_view field, bool last) {
  line += field;
  line += last ? kLineEnd : std::string_view(",");
}

// A quoted field runs to the next double quote: a text holding one would end
// its field early and shift every later field, so it cannot be written.
bool QuotableTexts(const GameSettings& s) {
  auto quotable = [](const std::string& text) { return text.find('"') == std::string::npos; };
  for (const std::string* text :
       {&s.OptionVal, &s.Aleatoire, &s.IntervalTemps, &s.MotExistant, &s.MaxiJoueur, &s.Poidscore,
        &s.Nombre, &s.Langage, &s.Visiclavier, &s.Typeclavier, &s.Fondclavier}) {
    if (!quotable(*text)) return false;
  }
  for (const std::string& path : s.FichiersSons) {
    if (!quotable(path)) return false;
  }
  return true;
}

// The file holds Windows-1252: a text the code page cannot hold fails the
// write rather than turning into something else.
bool WriteSettingsFile(std::string_view repertoire, std::string_view line) {
  const auto bytes = Utf8ToCp1252(line);
  if (!bytes) return false;
  return WriteFileAtomically(SettingsPath(repertoire), *bytes);
}

// The settings as the file keeps them: sound paths the code page cannot hold
// made relative to the game folder where they lie under it.
GameSettings Storable(std::string_view game_folder, GameSettings s) {
  for (std::string& path : s.FichiersSons) path = StoredSoundPath(game_folder, path);
  return s;
}

bool Encodable(std::string_view text) {
  return Utf8ToCp1252(text).has_value();
}

}  // namespace

SettingsView ViewOf(const GameSettings& s, char decimal_separator) {
  auto number = [&](const std::string& text) {
    return ParseNumber(text, decimal_separator).value_or(0.0);
  };
  SettingsView v;
  v.option_val = number(s.OptionVal);
  v.start_letters = s.OptionVal == "0" ? 0 : s.OptionVal == "1" ? 1 : s.OptionVal == "2" ? 2 : -1;
  v.aleatoire = number(s.Aleatoire);
  v.random_places = v.aleatoire != 0;
  v.interval = number(s.IntervalTemps);
  v.mot_existant = number(s.MotExistant);
  v.word_check = v.mot_existant != 0;
  v.coefficient = number(s.Poidscore);
  v.word_length = WordLengthOf(s.Nombre);
  v.nombre = number(s.Nombre);
  v.langage = number(s.Langage);
  v.english = v.langage != 0;
  v.text_shift = LeadingNumber(s.Langage);
  v.visiclavier = number(s.Visiclavier);
  v.keyboard_shown = v.visiclavier == 1;
  v.layout = number(s.Typeclavier) == 0 ? KeyboardLayout::kAzerty : KeyboardLayout::kQwerty;
  v.key_captions = s.Typeclavier == "0"   ? std::optional(KeyboardLayout::kAzerty)
                   : s.Typeclavier == "1" ? std::optional(KeyboardLayout::kQwerty)
                                          : std::nullopt;
  v.back_colour = TextToInt32(s.MaxiJoueur, decimal_separator);
  v.keyboard_colour = TextToInt32(s.Fondclavier, decimal_separator);
  return v;
}

std::string StoredSoundPath(std::string_view game_folder, std::string_view path) {
  if (Encodable(path)) return std::string(path);
  std::string folder = SoundDirectoryPrefix(game_folder);
  if (path.size() > folder.size() && path.substr(0, folder.size()) == folder) {
    const std::string_view relative = path.substr(folder.size());
    if (Encodable(relative)) return std::string(relative);
  }
  return std::string(path);
}

std::string SoundFileOnDisk(std::string_view game_folder, std::string_view stored) {
  const bool other_platform =
      stored.find('\\') != std::string_view::npos || (stored.size() >= 2 && stored[1] == ':');
  if (stored.empty() || stored.front() == '/' || other_platform) return std::string(stored);
  return DataPath(game_folder, stored);
}

std::string SettingsPath(std::string_view repertoire) {
  return DataPath(repertoire, kSettingsFileName);
}

GameSettings DefaultSettings(std::string_view directory) {
  GameSettings s;
  const std::string prefix = SoundDirectoryPrefix(directory);
  for (int i = 0; i < kSoundEventCount; ++i) {
    s.FichiersSons[i] = StoredSoundPath(directory, prefix + std::string(kDefaultSoundFiles[i]));
  }
  return s;
}

std::string DefaultSettingsLine(std::string_view directory) {
  const GameSettings d = DefaultSettings(directory);
  std::string line;
  AppendField(line, Quoted(d.OptionVal), false);
  AppendField(line, d.Aleatoire, false);
  AppendField(line, Quoted(d.IntervalTemps), false);
  AppendField(line, d.MotExistant, false);
  AppendField(line, Quoted(d.MaxiJoueur), false);
  AppendField(line, Quoted(d.Poidscore), false);
  AppendField(line, Quoted(d.Nombre), false);
  AppendField(line, Quoted(d.Langage), false);
  AppendField(line, d.Visiclavier, false);
  AppendField(line, Quoted(d.Typeclavier), false);
  AppendField(line, Quoted(d.Fondclavier), false);
  AppendField(line, std::to_string(d.ActivationSons), false);
  for (int i = 0; i < kSoundEventCount; ++i) {
    AppendField(line, Quoted(d.FichiersSons[i]), i == kSoundEventCount - 1);
  }
  return line;
}

std::string SettingsLine(const GameSettings& s, CheckBoxFields check_boxes) {
  std::string line;
  for (const std::string* text :
       {&s.OptionVal, &s.Aleatoire, &s.IntervalTemps, &s.MotExistant, &s.MaxiJoueur, &s.Poidscore,
        &s.Nombre, &s.Langage, &s.Visiclavier, &s.Typeclavier, &s.Fondclavier}) {
    const bool check_box = text == &s.Aleatoire || text == &s.MotExistant || text == &s.Visiclavier;
    const bool bare = check_box && check_boxes == CheckBoxFields::kBare && IsDigits(*text);
    AppendField(line, bare ? *text : Quoted(*text), false);
  }
  AppendField(line, std::to_string(s.ActivationSons), false);
  for (int i = 0; i < kSoundEventCount; ++i) {
    AppendField(line, Quoted(s.FichiersSons[i]), i == kSoundEventCount - 1);
  }
  return line;
}

std::optional<GameSettings> ParseSettings(std::string_view text, char decimal_separator) {
  FieldReader reader(text);
  std::vector<std::string> f;
  f.reserve(kFieldCount);
  while (static_cast<int>(f.size()) < kFieldCount) {
    auto field = reader.Next();
    if (!field) return std::nullopt;
    f.push_back(std::move(*field));
  }

  GameSettings s;
  s.OptionVal = f[0];
  s.Aleatoire = f[1];
  s.IntervalTemps = f[2];
  s.MotExistant = f[3];
  s.MaxiJoueur = f[4];
  s.Poidscore = f[5];  // derived: the caller recomputes it
  s.Nombre = f[6];
  s.Langage = f[7];
  s.Visiclavier = f[8];
  s.Typeclavier = f[9];
  s.Fondclavier = f[10];
  const auto sounds_on = TextToInt16(f[11], decimal_separator);
  if (!sounds_on) return std::nullopt;
  s.ActivationSons = *sounds_on;
  for (int i = 0; i < kSoundEventCount; ++i) s.FichiersSons[i] = f[12 + i];

  // The colours become window colours, 32-bit integers.
  if (!TextToInt32(s.MaxiJoueur, decimal_separator) ||
      !TextToInt32(s.Fondclavier, decimal_separator)) {
    return std::nullopt;
  }
  // Every other label the game turns into a number later must be one now, or
  // the game would fail in the middle of a turn.
  for (const std::string* number : {&s.OptionVal, &s.Aleatoire, &s.IntervalTemps, &s.MotExistant,
                                    &s.Nombre, &s.Visiclavier, &s.Typeclavier}) {
    if (!IsNumber(*number, decimal_separator)) return std::nullopt;
  }
  // Only French, English and "not chosen yet" have texts.
  const auto language = ParseNumber(s.Langage, decimal_separator);
  if (!language || (*language != 0 && *language != 1 && *language != 5)) return std::nullopt;
  return s;
}

bool WriteDefaultSettings(std::string_view repertoire, std::string_view directory) {
  if (!QuotableTexts(DefaultSettings(directory))) return false;
  return WriteSettingsFile(repertoire, DefaultSettingsLine(directory));
}

bool SaveSettings(std::string_view repertoire, const GameSettings& settings,
                  CheckBoxFields check_boxes) {
  const GameSettings stored = Storable(repertoire, settings);
  if (!QuotableTexts(stored)) return false;
  return WriteSettingsFile(repertoire, SettingsLine(stored, check_boxes));
}

std::optional<GameSettings> LoadSettings(std::string_view repertoire, std::string_view directory,
                                         char decimal_separator) {
  const std::string path = SettingsPath(repertoire);
  auto read = [&]() -> std::optional<GameSettings> {
    const auto bytes = ReadFileBytes(path, kMaxSmallFileBytes);
    if (!bytes) return std::nullopt;
    return ParseSettings(Cp1252ToUtf8(*bytes), decimal_separator);
  };
  if (auto settings = read()) return settings;
  // Missing or damaged: the defaults replace it, silently. One try only: when
  // even the fresh default file cannot be read back there is nothing to load.
  if (!WriteDefaultSettings(repertoire, directory)) return std::nullopt;
  return read();
}

std::string SettingsFatalMessage() {
  return ReinstallMessage(TextId::kSettingsFileMissing, "1");  // Langage 1: English
}

}  // namespace tavik
