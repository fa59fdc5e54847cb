// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered texts of both languages: the French text has an even id, the
// English one the next id.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavik {

// The text of an explicit id (UTF-8); empty for an id the table does not use.
const std::string& Text(int id);

// The text of the French id plus the numeric value of the Langage text.
const std::string& LocalText(int base, std::string_view langage);

// Two texts joined by a carriage return, as the two-line messages are.
std::string JoinLines(std::string_view first, std::string_view second);

}  // namespace tavik
