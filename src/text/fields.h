// SPDX-License-Identifier: GPL-3.0-or-later
// The field style shared by the settings, score and saved-game files: fields
// separated by commas, texts between double quotes with nothing escaped,
// integers bare, lines ended by CR LF (LF or CR alone are accepted too).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavik {

// Reads fields in sequence from text already converted to UTF-8.
// A quoted field runs to its closing quote; a bare field runs to the next
// comma or line end with its leading blanks skipped. A line end separates
// fields like a comma, so the reader does not depend on the line structure.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  // The next field, or nothing when the text is used up.
  std::optional<std::string> Next();

  bool AtEnd() const { return pos_ >= text_.size(); }

  // Whether the field last read ended its line: a line end or the end of the
  // text followed it, rather than a comma.
  bool LineEnded() const { return line_ended_; }

 private:
  void SkipSeparator();

  std::string_view text_;
  size_t pos_ = 0;
  bool line_ended_ = false;
};

// A text field as written: between double quotes, nothing escaped.
std::string Quoted(std::string_view text);

inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace tavik
