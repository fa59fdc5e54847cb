// SPDX-License-Identifier: GPL-3.0-or-later
// Where the data files live: the working directory taken at start-up
// (Repertoire), a '/', and the exact file name.
#pragma once

#include <string>
#include <string_view>

namespace tavik {

inline constexpr std::string_view kSettingsFileName = "tavik98.INI";
inline constexpr std::string_view kHelpFileFrench = "tavik98_FR";
inline constexpr std::string_view kHelpFileEnglish = "tavik98_UK";

// The working directory as Repertoire holds it: no trailing '/' unless it is
// the root.
std::string CurrentRepertoire();

// Repertoire + '/' + name; a directory that already ends with '/' gets none.
std::string DataPath(std::string_view repertoire, std::string_view name);

// "tavik98.da6" / "tavik98.da7" for French ("0"), "tavik98.dk6" / "tavik98.dk7"
// for any other language text.
std::string DictionaryFileName(std::string_view langage, int length);
// "tavik98.SC6" / "tavik98.SC7".
std::string ScoreFileName(int length);
// "tavik98.SA6" / "tavik98.SA7".
std::string SavedGameFileName(int length);

// The word length a Nombre text selects: "6" gives 6, anything else 7.
int WordLengthOf(std::string_view nombre);

}  // namespace tavik
