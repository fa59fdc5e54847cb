// SPDX-License-Identifier: GPL-3.0-or-later
// Score files: format, reading, writing and the captions of the columns.
#include "scores/score_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "test_util.h"
#include "text/file_io.h"

namespace tavik {
namespace {

// One row of the cleared table as the file holds it: five quoted fields, the last one empty, ended
// by CR LF. Ten such rows make the whole cleared file.
constexpr std::string_view kClearedLine = "\"TAVIK 98\",\"0\",\"0\",\"0\",\"\"\r\n";

// Joins times copies of line; zero or a negative count gives an empty string.
std::string Repeat(std::string_view line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

// Ten distinct rows as the game writes them, with an accented date byte.
std::string SampleFile() {
  std::string out;
  for (int i = 0; i < kScoreRows; ++i) {
    // Row i has score 1000 - 10*i, so row 0 reads "1000" and row 9 reads "910". The fourth field
    // cycles 0, 1, 2 through i % 3, and each date ends in two accented bytes.
    out += "\"NAME" + std::to_string(i) + "\",\"" + std::to_string(1000 - i * 10) + "\",\"" +
           std::to_string(i) + "\",\"" + std::to_string(i % 3) + "\",\"0" + std::to_string(i) +
           "/03/1998 \xE9t\xE9\"\r\n";
  }
  return out;
}

TEST(ScoreTableFile, ClearedTableHasItsExactBytes) {
  const std::optional<std::string> bytes = ScoreFileBytes(ClearedScoreTable());
  ASSERT_TRUE(bytes.has_value());
  // A cleared table writes as ten identical rows, and each row's ScoreValue is 0.
  EXPECT_EQ(*bytes, Repeat(kClearedLine, 10));
  for (const ScoreEntry& row : ClearedScoreTable().rows) EXPECT_EQ(ScoreValue(row), 0.0);
}

TEST(ScoreTableFile, ReadAndWrittenBackByteForByte) {
  test::TempDir dir;
  const std::string path = dir.File("tavik98.SC7");
  const std::string original = SampleFile();
  test::WriteBytes(path, original);

  // The loaded rows hold unquoted text with the accented bytes read back as "été", and writing
  // them back must reproduce the input exactly.
  const std::optional<ScoreTable> table = LoadScoreTable(path);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->rows[0], (ScoreEntry{"NAME0", "1000", "0", "0", "00/03/1998 été"}));
  EXPECT_EQ(table->rows[9].name, "NAME9");

  const std::string copy = dir.File("copy.SC7");
  ASSERT_TRUE(WriteScoreFile(copy, *table));
  EXPECT_EQ(test::ReadBytes(copy), original);
}

TEST(ScoreTableFile, ReadsWhatItCanAndRefusesShortFiles) {
  // All 50 fields sit on one line; the case list expects these to load as ten whole rows.
  std::string one_line;  // all 50 fields on one line
  for (int i = 0; i < 10; ++i)
    one_line += std::string(i ? "," : "") + "\"TAVIK 98\",\"0\",\"0\",\"0\",\"\"";
  one_line += "\r\n";
  std::string lf_only = Repeat(kClearedLine, 10);
  for (size_t p; (p = lf_only.find('\r')) != std::string::npos;) lf_only.erase(p, 1);
  // The score "12abc" is kept as text, while ScoreValue takes its leading number, 12.
  const std::string odd_score = "\"BOB\",\"12abc\",\"1\",\"0\",\"x\"\r\n" + Repeat(kClearedLine, 9);
  // Unquoted fields load as well. The score " 15 " comes back as "15 ", losing only its leading
  // space, and its value is 15.
  const std::string bare_fields = "BOB, 15 ,1,0,\r\n" + Repeat(kClearedLine, 9);
  // Line ends after a second CR LF conversion, and what still shifts rows.
  auto line_ends = [](std::string text, std::string_view end) {
    std::string out;
    for (size_t p = 0, q; (q = text.find("\r\n", p)) != std::string::npos; p = q + 2) {
      out += text.substr(p, q - p);
      out += end;
    }
    return out;
  };
  // A row with a nonzero score, so the first row can be seen to stay first under odd line ends.
  const std::string bob = "\"BOB\",\"278\",\"9\",\"1\",\"14/12/2026\"\r\n";
  // In these cases a line end that falls inside a row refuses the whole file, even though 50 or
  // more fields follow. A line holding several whole rows still loads.
  const std::string four_fields = "\"BOB\",\"278\",\"9\",\"1\"\r\n" + Repeat(kClearedLine, 10);
  const std::string six_fields =
      "\"BOB\",\"278\",\"9\",\"1\",\"14/12/2026\",\"\"\r\n" + Repeat(kClearedLine, 10);

  // first_value is what ScoreValue must give for row 0 when the file loads.
  struct Case {
    const char* what;
    std::optional<std::string> bytes;  // nothing: no file at all
    bool loads;
    std::string first_name;
    std::string first_score;
    double first_value;
  } cases[] = {
      {"missing file", std::nullopt, false, "", "", 0},
      {"empty file", "", false, "", "", 0},
      {"nine lines", Repeat(kClearedLine, 9), false, "", "", 0},
      {"49 fields", Repeat(kClearedLine, 9) + "\"TAVIK 98\",\"0\",\"0\",\"0\"\r\n", false, "", "",
       0},
      {"ten lines", Repeat(kClearedLine, 10), true, "TAVIK 98", "0", 0},
      {"one line", one_line, true, "TAVIK 98", "0", 0},
      {"LF alone", lf_only, true, "TAVIK 98", "0", 0},
      {"no final line end", Repeat(kClearedLine, 10).substr(0, 10 * kClearedLine.size() - 2), true,
       "TAVIK 98", "0", 0},
      {"twelve lines", Repeat(kClearedLine, 12), true, "TAVIK 98", "0", 0},
      {"score not a number", odd_score, true, "BOB", "12abc", 12},
      {"bare fields", bare_fields, true, "BOB", "15 ", 15},
      {"CR CR LF", line_ends(bob + Repeat(kClearedLine, 9), "\r\r\n"), true, "BOB", "278", 278},
      {"LF CR", line_ends(bob + Repeat(kClearedLine, 9), "\n\r"), true, "BOB", "278", 278},
      {"CR CR CR LF", line_ends(bob + Repeat(kClearedLine, 9), "\r\r\r\n"), true, "BOB", "278",
       278},
      {"blank lines between rows", line_ends(bob + Repeat(kClearedLine, 9), "\r\n\r\n"), true,
       "BOB", "278", 278},
      {"a line of four fields", four_fields, false, "", "", 0},
      {"a line of six fields", six_fields, false, "", "", 0},
      {"a row cut by a line end", "\"BOB\",\"278\"\r\n\"9\",\"1\",\"\"\r\n" + Repeat(kClearedLine, 9),
       false, "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const std::string path = dir.File("tavik98.SC6");
    if (c.bytes) test::WriteBytes(path, *c.bytes);
    const std::optional<ScoreTable> table = LoadScoreTable(path);
    // A wrong load outcome ends the case, and a refused file leaves nothing more to check.
    ASSERT_EQ(table.has_value(), c.loads);
    if (!table) continue;
    EXPECT_EQ(table->rows[0].name, c.first_name);
    EXPECT_EQ(table->rows[0].score, c.first_score);
    EXPECT_DOUBLE_EQ(ScoreValue(table->rows[0]), c.first_value);
    // Row 9 is a cleared row in every case that loads, so rows shifted by odd line ends or blank
    // lines would show up here.
    EXPECT_EQ(table->rows[9], ClearedScoreTable().rows[9]);
  }
}

// A table read from doubled line ends is written back with the game's own.
TEST(ScoreTableFile, DoubledLineEndsAreWrittenBackAsCrLf) {
  test::TempDir dir;
  const std::string path = dir.File("tavik98.SC7");
  std::string doubled = SampleFile();
  // Inserting a CR before each CR LF gives CR CR LF; p += 3 steps past the new triple.
  for (size_t p = 0; (p = doubled.find("\r\n", p)) != std::string::npos; p += 3) {
    doubled.insert(p, "\r");
  }
  test::WriteBytes(path, doubled);
  const std::optional<ScoreTable> table = LoadScoreTable(path);
  ASSERT_TRUE(table.has_value());
  ASSERT_TRUE(WriteScoreFile(path, *table));
  // Writing back must give plain CR LF line ends, the same bytes as SampleFile().
  EXPECT_EQ(test::ReadBytes(path), SampleFile());
}

TEST(ScoreTableFile, WritingDropsExtraRowsAndKeepsOddTexts) {
  test::TempDir dir;
  const std::string path = dir.File("tavik98.SC6");
  const std::string first = "\"BOB\",\"n/a\",\"1\",\"0\",\"x\"\r\n";
  // The file holds twelve rows: a first row with the score "n/a" and eleven cleared rows.
  test::WriteBytes(path, first + Repeat(kClearedLine, 11));

  const std::optional<ScoreTable> table = LoadScoreTable(path);
  ASSERT_TRUE(table.has_value());
  // "n/a" has no leading number, so its value is 0.
  EXPECT_EQ(ScoreValue(table->rows[0]), 0.0);
  ASSERT_TRUE(WriteScoreFile(path, *table));
  // Only the first ten rows are written back, the first row followed by nine cleared ones. Its odd
  // texts "n/a" and "x" are kept as they were read.
  EXPECT_EQ(test::ReadBytes(path), first + Repeat(kClearedLine, 9));
}

TEST(ScoreTableFile, FailedWriteLeavesTheOldFileWhole) {
  test::TempDir dir;
  const std::string path = dir.File("tavik98.SC7");
  const std::string original = SampleFile();
  test::WriteBytes(path, original);
  ScoreTable changed = ClearedScoreTable();

  // A hook that answers false is expected to make the write fail; it is cleared at once so it
  // reaches no later write.
  SetWriteFaultHookForTesting([](size_t) { return false; });
  const bool written = WriteScoreFile(path, changed);
  SetWriteFaultHookForTesting(nullptr);
  EXPECT_FALSE(written);
  EXPECT_EQ(test::ReadBytes(path), original);

  EXPECT_FALSE(WriteScoreFile(dir.File("no such dir/tavik98.SC7"), changed));

  // A name the code page cannot hold is a write error, not a damaged file.
  changed.rows[3].name = "日本";
  // ScoreFileBytes reports a name it cannot encode by returning an empty optional.
  EXPECT_FALSE(ScoreFileBytes(changed).has_value());
  EXPECT_FALSE(WriteScoreFile(path, changed));
  EXPECT_EQ(test::ReadBytes(path), original);
}

TEST(ScoreTableColumns, EachRowEndsWithALoneCarriageReturn) {
  ScoreTable table = ClearedScoreTable();
  table.rows[0] = {"ANNE", "1234", "7", "2", "12/05/1998"};
  table.rows[9] = {"ZOE", "5", "1", "0", ""};
  // Each caption holds one field for all ten rows, every row's text followed by a lone CR, the
  // last row included.
  const std::array<std::string, 5> captions = FillScoreColumns(table);

  const std::string middle_names = Repeat("TAVIK 98\r", 8);
  const std::string middle_zeros = Repeat("0\r", 8);
  // Rows 1 to 8 are still cleared, so they carry the cleared name.
  EXPECT_EQ(captions[0], "ANNE\r" + middle_names + "ZOE\r");
  EXPECT_EQ(captions[1], "1234\r" + middle_zeros + "5\r");
  EXPECT_EQ(captions[2], "7\r" + middle_zeros + "1\r");
  EXPECT_EQ(captions[3], "2\r" + middle_zeros + "0\r");
  // The nine empty dates after the first row each leave only a bare CR.
  EXPECT_EQ(captions[4], "12/05/1998\r" + Repeat("\r", 9));
}

}  // namespace
}  // namespace tavik
