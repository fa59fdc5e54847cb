// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/fields.h"

namespace tavik {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// The field is read first, then its separator is consumed. For example, in the text ` "a b" x,7`
// followed by CR LF, the first call gives "a b", dropping " x" and the comma. The second gives
// "7", with LineEnded true. A third call gives nothing.
std::optional<std::string> FieldReader::Next() {
  while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  if (pos_ >= text_.size()) return std::nullopt;

  std::string field;
  if (text_[pos_] == '"') {
    const size_t start = pos_ + 1;
    const size_t close = text_.find('"', start);
    if (close == std::string_view::npos) {
      // An unclosed quote runs to the end of the text.
      field.assign(text_.substr(start));
      pos_ = text_.size();
      return field;
    }
    field.assign(text_.substr(start, close - start));
    pos_ = close + 1;
    // Anything between the closing quote and the separator is dropped.
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
  } else {
    const size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    field.assign(text_.substr(start, pos_ - start));
  }
  SkipSeparator();
  return field;
}

void FieldReader::SkipSeparator() {
  line_ended_ = pos_ >= text_.size() || IsLineEnd(text_[pos_]);
  if (pos_ >= text_.size()) return;
  if (text_[pos_] == ',') {
    ++pos_;
  } else if (text_[pos_] == '\r') {
    ++pos_;
    // CR LF is taken as one line end. Otherwise the LF left behind would make the next call read
    // an empty bare field.
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  } else if (text_[pos_] == '\n') {
    ++pos_;
  }
}

// Nothing is escaped, so a text that holds a double quote would end its field early when read
// back.
std::string Quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  out += text;
  out += '"';
  return out;
}

}  // namespace tavik
