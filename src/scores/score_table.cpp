// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/score_table.h"

#include "text/codepage.h"
#include "text/fields.h"
#include "text/file_io.h"
#include "text/numbers.h"

namespace tavik {
namespace {

constexpr int kColumns = 5;

// The fields of a row in column order: name, score, words, bonuses, date.
std::array<const std::string*, kColumns> Fields(const ScoreEntry& entry) {
  return {&entry.name, &entry.score, &entry.words, &entry.bonuses, &entry.date};
}

std::array<std::string*, kColumns> Fields(ScoreEntry& entry) {
  return {&entry.name, &entry.score, &entry.words, &entry.bonuses, &entry.date};
}

// A file passed twice through a CR LF conversion ends its lines in CR CR LF,
// or LF CR: any run of line-end characters (blank lines too) is one line end.
std::string OneLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      out += text[i];
      continue;
    }
    while (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n')) ++i;
    out += kLineEnd;
  }
  return out;
}

}  // namespace

double ScoreValue(const ScoreEntry& entry) {
  return LeadingNumber(entry.score);
}

ScoreTable ClearedScoreTable() {
  ScoreTable table;
  for (ScoreEntry& row : table.rows) row = ScoreEntry{"TAVIK 98", "0", "0", "0", ""};
  return table;
}

std::optional<ScoreTable> LoadScoreTable(const std::string& path) {
  const std::optional<std::string> bytes = ReadFileBytes(path, kMaxSmallFileBytes);
  if (!bytes) return std::nullopt;
  const std::string text = OneLineEnds(Cp1252ToUtf8(*bytes));

  // The rows are taken as they stand: neither sorted nor checked, and
  // whatever follows the fiftieth field is left unread. Line ends count as
  // separators, so rows may share a line (all fifty fields on one line), but
  // a line never ends inside a row: a line of four or six fields would shift
  // every later row (names in the score column), and the next score entry
  // would write the scrambled table back for good. Such a file is refused as
  // an unreadable one.
  FieldReader reader(text);
  ScoreTable table;
  for (ScoreEntry& row : table.rows) {
    int column = 0;
    for (std::string* field : Fields(row)) {
      std::optional<std::string> value = reader.Next();
      if (!value) return std::nullopt;
      *field = std::move(*value);
      if (++column < kColumns && reader.LineEnded()) return std::nullopt;
    }
  }
  return table;
}

std::optional<std::string> ScoreFileBytes(const ScoreTable& table) {
  std::string text;
  for (const ScoreEntry& row : table.rows) {
    bool first = true;
    for (const std::string* field : Fields(row)) {
      if (!first) text += ',';
      first = false;
      text += Quoted(*field);
    }
    text += kLineEnd;
  }
  return Utf8ToCp1252(text);
}

bool WriteScoreFile(const std::string& path, const ScoreTable& table) {
  const std::optional<std::string> bytes = ScoreFileBytes(table);
  if (!bytes) return false;
  return WriteFileAtomically(path, *bytes);
}

std::array<std::string, 5> FillScoreColumns(const ScoreTable& table) {
  std::array<std::string, kColumns> captions;
  for (const ScoreEntry& row : table.rows) {
    const auto fields = Fields(row);
    for (int column = 0; column < kColumns; ++column) {
      captions[column] += *fields[column];
      captions[column] += '\r';  // a lone carriage return starts the panel's next line
    }
  }
  return captions;
}

}  // namespace tavik
