// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tavik {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads sign, digits, fraction and exponent from text[pos...]; writes a
// normalised copy ('.' as decimal point) into out. Returns the digits seen.
int ScanNumber(std::string_view text, size_t& pos, char separator, bool skip_blanks,
               std::string& out) {
  auto skip = [&] {
    while (skip_blanks && pos < text.size() && IsBlank(text[pos])) ++pos;
  };
  skip();
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    out += text[pos++];
    skip();
  }
  int digits = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    out += text[pos++];
    ++digits;
    skip();
  }
  if (pos < text.size() && (text[pos] == '.' || text[pos] == separator)) {
    const size_t save = pos;
    ++pos;
    skip();
    std::string frac;
    while (pos < text.size() && IsDigit(text[pos])) {
      frac += text[pos++];
      skip();
    }
    if (frac.empty() && digits == 0) {
      pos = save;
    } else {
      out += '.';
      out += frac;
      digits += static_cast<int>(frac.size());
    }
  }
  if (digits > 0 && pos < text.size() &&
      (text[pos] == 'e' || text[pos] == 'E' || text[pos] == 'd' || text[pos] == 'D')) {
    size_t p = pos + 1;
    std::string exp = "e";
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) exp += text[p++];
    size_t exp_digits = 0;
    while (p < text.size() && IsDigit(text[p])) {
      exp += text[p++];
      ++exp_digits;
    }
    if (exp_digits > 0) {
      out += exp;
      pos = p;
    }
  }
  return digits;
}

// The value of a text ScanNumber normalised ("-12.5e3", "+.5", "7."), read
// the same way whatever the C library's numeric locale is: the game runs
// under the player's locale, where strtod would stop at the '.' of a French
// or German system. Out of range: an infinity when too large, a zero when too
// small, signed as the text.
double NormalValue(const std::string& normal) {
  std::string_view text = normal;
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    // The place of the first significant digit against the decimal point,
    // moved by the exponent, tells a huge value from a tiny one.
    long long magnitude = 0;
    bool seen_point = false;
    bool seen_significant = false;
    size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
      if (text[i] == '.') {
        seen_point = true;
      } else if (!seen_significant) {
        if (text[i] != '0') {
          seen_significant = true;
          if (!seen_point) ++magnitude;
        } else if (seen_point) {
          --magnitude;
        }
      } else if (!seen_point) {
        ++magnitude;
      }
    }
    long long exponent = 0;
    bool exponent_negative = false;
    if (i < text.size()) {
      ++i;
      if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
      for (; i < text.size() && exponent < 1'000'000'000; ++i) exponent = exponent * 10 + (text[i] - '0');
    }
    magnitude += exponent_negative ? -exponent : exponent;
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc()) {
    value = 0.0;
  }
  return negative ? -value : value;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  size_t pos = 0;
  std::string normal;
  if (ScanNumber(text, pos, '.', true, normal) == 0) return 0.0;
  return NormalValue(normal);
}

std::optional<double> ParseNumber(std::string_view text, char decimal_separator) {
  size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  std::string normal;
  if (ScanNumber(text, pos, decimal_separator, false, normal) == 0) return std::nullopt;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  if (pos != text.size()) return std::nullopt;
  const double value = NormalValue(normal);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

double RoundHalfEven(double value) {
  return std::nearbyint(value);  // the default rounding mode rounds halves to even
}

std::optional<int16_t> ToInt16(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double r = RoundHalfEven(value);
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<int16_t>(r);
}

std::optional<int32_t> ToInt32(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double r = RoundHalfEven(value);
  if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
  return static_cast<int32_t>(r);
}

std::optional<int16_t> TextToInt16(std::string_view text, char decimal_separator) {
  const auto n = ParseNumber(text, decimal_separator);
  if (!n) return std::nullopt;
  return ToInt16(*n);
}

std::optional<int32_t> TextToInt32(std::string_view text, char decimal_separator) {
  const auto n = ParseNumber(text, decimal_separator);
  if (!n) return std::nullopt;
  return ToInt32(*n);
}

std::string FormatTwoDecimals(double value, char decimal_separator) {
  // Round on the decimal digits the value prints with, so 1.005 typed as a
  // float does not turn into 1.00 through binary noise.
  const double hundredths = std::round(value * 100.0 + (value >= 0 ? 1e-9 : -1e-9));
  const bool negative = hundredths < 0;
  const long long h = static_cast<long long>(std::fabs(hundredths));
  const long long cents = h % 100;
  std::string text = negative ? "-" : "";
  text += std::to_string(h / 100);
  text += decimal_separator;
  text += static_cast<char>('0' + cents / 10);
  text += static_cast<char>('0' + cents % 10);
  return text;
}

}  // namespace tavik
