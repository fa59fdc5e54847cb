// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings: the texts of the main window's hidden labels, the
// sound switch and the thirteen sound files, kept in tavik98.INI.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavik {

inline constexpr int kSoundEventCount = 13;

// Default WAV file names, by sound event number.
inline constexpr std::array<std::string_view, kSoundEventCount> kDefaultSoundFiles = {
    "wstart.wav", "wend.wav", "wnew.wav",  "wstop.wav", "wlgod.wav", "wlbad.wav", "wlnot.wav",
    "wyes.wav",   "wno.wav",  "wtime.wav", "wby.wav",   "wbn.wav",   "wsup.wav"};

struct GameSettings {
  // Label fields: held as text, exactly as read or set; users convert.
  std::string OptionVal = "2";
  std::string Aleatoire = "0";
  std::string IntervalTemps = "30";
  std::string MotExistant = "0";
  std::string MaxiJoueur = "16744576";  // &H00FF8080&
  std::string Poidscore = "1,00";
  std::string Nombre = "7";
  std::string Langage = "5";
  std::string Visiclavier = "1";
  std::string Typeclavier = "0";
  std::string Fondclavier = "16711680";  // &H00FF0000&
  // Not labels.
  int16_t ActivationSons = 0;
  std::array<std::string, kSoundEventCount> FichiersSons;

  bool operator==(const GameSettings&) const = default;
};

// How the file keeps a sound path: as it stands when Windows-1252 holds it;
// a path under the game folder that it cannot hold (a folder named in
// Cyrillic, say) relative to the game folder. Any other path stays as it is,
// and writing it fails.
std::string StoredSoundPath(std::string_view game_folder, std::string_view path);

// The file a sound path of the settings names: a relative path is read
// against the game folder. Absolute paths, no sound, and paths written on the
// original platform (a drive letter or backslashes) stand as they are.
std::string SoundFileOnDisk(std::string_view game_folder, std::string_view stored);

// Repertoire + "/tavik98.INI".
std::string SettingsPath(std::string_view repertoire);

// The defaults, with the sound files in the given directory.
GameSettings DefaultSettings(std::string_view directory);

// The line WriteDefaultSettings writes for the given directory (fields 2, 4,
// 9 and 12 bare), in UTF-8 with its CR LF.
std::string DefaultSettingsLine(std::string_view directory);

// How fields 2, 4 and 9 (Aleatoire, MotExistant, Visiclavier) are written:
// quoted like the other texts, or bare, as the settings dialog writes the
// values of its check boxes. A bare field is only written for a text of
// digits; any other text stays quoted, so that it cannot split the line.
enum class CheckBoxFields { kQuoted, kBare };

// The line SaveSettings writes (fields 1 to 11 quoted, 12 bare), in UTF-8
// with its CR LF.
std::string SettingsLine(const GameSettings& settings,
                         CheckBoxFields check_boxes = CheckBoxFields::kQuoted);

// Parses the 25 fields of a settings line (UTF-8). Nothing when a field is
// missing or a value that the game converts does not convert. Poidscore is
// taken as read; the caller recomputes it.
std::optional<GameSettings> ParseSettings(std::string_view text, char decimal_separator);

// Writes the default file for the directory; false when it cannot be written.
// Trailing spaces of the directory are dropped before the sound paths are made.
bool WriteDefaultSettings(std::string_view repertoire, std::string_view directory);

// Writes the settings file; false when it cannot be written, the old file then
// left whole. A text that Windows-1252 cannot hold, or that holds a double
// quote (it would end its field early and shift every later one), is a write
// failure too.
bool SaveSettings(std::string_view repertoire, const GameSettings& settings,
                  CheckBoxFields check_boxes = CheckBoxFields::kQuoted);

// Reads the settings file, writing the default file first when it is missing
// or damaged. Nothing when even the default file cannot be read back (for
// instance a read-only directory); the caller reports that as fatal.
std::optional<GameSettings> LoadSettings(std::string_view repertoire, std::string_view directory,
                                         char decimal_separator);

// The message shown before the program ends when LoadSettings gives nothing:
// "Cannot find INI file !", a carriage return, "Please re-initialize the game."
// (English, since no language is known at that point).
std::string SettingsFatalMessage();

}  // namespace tavik
