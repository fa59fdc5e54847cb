// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered texts of both languages: the French text has an even id, the
// English one the next id. The game names them by TextId (text/text_ids.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/text_ids.h"

namespace tavik {

// The text of an id by its number (UTF-8); empty for an id the table does not
// use. For the checks of the table itself: the game names its texts.
const std::string& Text(int id);

// A text in French or in English.
const std::string& Text(TextId text, bool english);

// The text of the French id plus the numeric value of the Langage text: the
// interface language, or nothing when Langage holds no language.
const std::string& LocalText(TextId text, std::string_view langage);
// The same with the number Langage starts with already read.
const std::string& LocalText(TextId text, double shift);

// Two texts joined by a carriage return, as the two-line messages are.
std::string JoinLines(std::string_view first, std::string_view second);

// The message of a data file the game cannot find, read or write: the fault,
// then the advice to reinstall, in the interface language.
std::string ReinstallMessage(TextId fault, std::string_view langage);

}  // namespace tavik
