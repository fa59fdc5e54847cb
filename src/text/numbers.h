// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric conversions of texts held by the labels and files. None of them
// follows the C library's locale: the separator is the one passed, so a game
// run under a French or German locale reads and writes the same numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavik {

// The leading number of a text: blanks are skipped, then a sign, digits, a
// decimal point and an exponent are read up to the first character that cannot
// continue the number. A text without a number gives 0. The decimal point is
// always '.', whatever the locale.
double LeadingNumber(std::string_view text);

// The whole text as a number, the way the locale-aware conversion reads a
// setting: surrounding blanks allowed, a sign, digits, the locale's decimal
// separator (or '.') and an exponent. Nothing when the text is not a number.
std::optional<double> ParseNumber(std::string_view text, char decimal_separator = ',');

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// Conversion to a 16- or 32-bit integer with halves to even; nothing on overflow.
std::optional<int16_t> ToInt16(double value);
std::optional<int32_t> ToInt32(double value);

// Text to 16-bit integer through ParseNumber; nothing when either step fails.
std::optional<int16_t> TextToInt16(std::string_view text, char decimal_separator = ',');
std::optional<int32_t> TextToInt32(std::string_view text, char decimal_separator = ',');

// The "0.00" format: two decimals, halves away from zero, with the given
// decimal separator ("1,25" for 1.25 and ',').
std::string FormatTwoDecimals(double value, char decimal_separator);

}  // namespace tavik
