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
  const std::string text = Cp1252ToUtf8(*bytes);

  // The rows are taken as they stand: neither sorted nor checked. Line ends
  // count as separators, so the way the fields wrap does not matter, and
  // whatever follows the fiftieth field is left unread.
  FieldReader reader(text);
  ScoreTable table;
  for (ScoreEntry& row : table.rows) {
    for (std::string* field : Fields(row)) {
      std::optional<std::string> value = reader.Next();
      if (!value) return std::nullopt;
      *field = std::move(*value);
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
