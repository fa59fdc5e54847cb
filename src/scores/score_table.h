// SPDX-License-Identifier: GPL-3.0-or-later
// The ten best games of one word length and their file, tavik98.SC6 / .SC7.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tavik {

struct ScoreEntry {
  std::string name;     // 3 to 6 letters, "TAVIK 98" in a cleared row
  std::string score;    // all held as text, exactly as read
  std::string words;
  std::string bonuses;
  std::string date;

  bool operator==(const ScoreEntry&) const = default;
};

inline constexpr int kScoreRows = 10;

struct ScoreTable {
  std::array<ScoreEntry, kScoreRows> rows;
  bool operator==(const ScoreTable&) const = default;
};

// The numeric value of a row's score (leading-number parse; text that is no
// number counts 0).
double ScoreValue(const ScoreEntry& entry);

ScoreTable ClearedScoreTable();

// Nothing when the file is missing, unreadable or holds fewer than 50 fields.
std::optional<ScoreTable> LoadScoreTable(const std::string& path);

// The file bytes: ten lines of five quoted fields, CR LF, Windows-1252.
// Nothing when a field holds a character the code page cannot hold.
std::optional<std::string> ScoreFileBytes(const ScoreTable& table);

// Rewrites the file atomically; false on failure (the old file stays whole).
bool WriteScoreFile(const std::string& path, const ScoreTable& table);

// Captions of the five column panels: each row's field followed by a lone CR.
std::array<std::string, 5> FillScoreColumns(const ScoreTable& table);

}  // namespace tavik
