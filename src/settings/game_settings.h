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

enum class KeyboardLayout { kAzerty, kQwerty };

// The settings as the game uses them, converted once from their texts when
// they are read or changed, with the locale's decimal separator; a text that
// is no number reads as 0.
struct SettingsView {
  // OptionVal, the letters shown at the start of a word, as a number (the
  // score coefficient and the settings dialog read it so) and as the letters
  // the board shows: 0, 1 or 2 for exactly that text, -1 for any other text,
  // which shows none and leaves the letters known as they were.
  double option_val = 2;
  int start_letters = 2;
  // Aleatoire: the letters are shown at random places when not 0.
  double aleatoire = 0;
  bool random_places = false;
  // IntervalTemps: the seconds of an attempt; 0 for no time limit.
  double interval = 30;
  // MotExistant: attempts must be known words when not 0 (the coefficient
  // doubles for 1 only).
  double mot_existant = 0;
  bool word_check = false;
  // Poidscore, the coefficient as its two-decimal text reads.
  double coefficient = 1;
  // Nombre: the word length, 6 for exactly "6" and 7 for any other text,
  // and the number the text holds.
  int word_length = 7;
  double nombre = 7;
  // Langage: English for any number but 0; 5 until a language is chosen.
  double langage = 5;
  bool english = true;
  // What every text's number is shifted by to find it in the language: the
  // number Langage starts with, whatever follows it.
  double text_shift = 5;
  // Visiclavier: the on-screen keyboard is shown for 1 only.
  double visiclavier = 1;
  bool keyboard_shown = true;
  // Typeclavier: the letters the keys type, AZERTY for a text reading 0; the
  // captions the keys show change only for exactly "0" or "1".
  KeyboardLayout layout = KeyboardLayout::kAzerty;
  std::optional<KeyboardLayout> key_captions = KeyboardLayout::kAzerty;
  // MaxiJoueur and Fondclavier, the window and keyboard colours; nothing for
  // a text that is no 32-bit integer.
  std::optional<int32_t> back_colour = 16744576;
  std::optional<int32_t> keyboard_colour = 16711680;

  bool operator==(const SettingsView&) const = default;
};

SettingsView ViewOf(const GameSettings& settings, char decimal_separator);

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
