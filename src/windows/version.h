// SPDX-License-Identifier: GPL-3.0-or-later
// The first-start language choice Version without its window. Its texts are
// fixed and the same in both languages, since no language is known yet.
#pragma once

#include <string_view>

namespace tavik {

class Game;

inline constexpr std::string_view kVersionIntro = "TAVIK 98";
inline constexpr std::string_view kVersionChoix[3] = {"Français", "English", "Other countries"};
inline constexpr std::string_view kVersionInfoTitle = "Info";
// The three lines of the "Other countries" message, joined by carriage returns.
inline constexpr std::string_view kVersionInfoText =
    "Interface game use only French or English language\r"
    "but the word dictionary can be translate in all language.\r"
    "See help file for more information";

// The choice of column i: 0 French, 1 English, 2 other countries (a click on
// Choix(i), on Drapeaux(i) or on the yellow box Fond(2)). French and English
// store Langage, write the settings file and return true: the dialog closes.
// Other countries shows the "Info" message and returns false: the dialog
// stays open and nothing is written.
bool ChooseLanguage(Game& game, int choice);

}  // namespace tavik
