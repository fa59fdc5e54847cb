// SPDX-License-Identifier: GPL-3.0-or-later
// Score files as a player may leave them: the table is read when the file
// holds 50 fields, no line ending inside a row, and refused otherwise, and
// writing it back keeps it.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_util.h"
#include "scores/score_table.h"
#include "text/codepage.h"
#include "text/fields.h"
#include "text/file_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tavik;
  using namespace tavik::fuzz;
  const std::string_view bytes = AsText(data, size);
  const std::string path = ScratchDir() + "/tavik98.SC7";
  WriteRaw(path, bytes);

  const auto table = LoadScoreTable(path);
  // Any run of line ends counts as one, and no line may end inside a row.
  std::string text;
  for (const char c : Cp1252ToUtf8(bytes)) {
    const bool line_end = c == '\r' || c == '\n';
    if (!line_end) {
      text += c;
    } else if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) {
      text += "\r\n";
    }
  }
  FieldReader reader(text);
  int fields = 0;
  bool row_cut = false;
  while (fields < 50 && reader.Next()) {
    ++fields;
    if (fields % 5 != 0 && reader.LineEnded()) row_cut = true;
  }
  FUZZ_CHECK(table.has_value() == (fields == 50 && !row_cut));
  if (!table) return 0;

  for (const ScoreEntry& row : table->rows) FUZZ_CHECK(!std::isnan(ScoreValue(row)));
  const auto columns = FillScoreColumns(*table);
  for (const std::string& caption : columns) FUZZ_CHECK(caption.size() >= 10);

  // Written back, every field reads the same, up to a double quote that a
  // hand-edited bare field may hold (a quoted field ends there).
  const std::string copy = ScratchDir() + "/copy.SC7";
  FUZZ_CHECK(WriteScoreFile(copy, *table));
  const auto again = LoadScoreTable(copy);
  FUZZ_CHECK(again.has_value());
  for (int r = 0; r < kScoreRows; ++r) {
    const ScoreEntry& was = table->rows[r];
    const ScoreEntry& is = again->rows[r];
    FUZZ_CHECK(is.name == UpToQuote(was.name));
    FUZZ_CHECK(is.score == UpToQuote(was.score));
    FUZZ_CHECK(is.words == UpToQuote(was.words));
    FUZZ_CHECK(is.bonuses == UpToQuote(was.bonuses));
    FUZZ_CHECK(is.date == UpToQuote(was.date));
  }
  return 0;
}
