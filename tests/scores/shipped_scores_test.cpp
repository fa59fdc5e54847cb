// SPDX-License-Identifier: GPL-3.0-or-later
// The score files a fresh installation holds.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scores/score_table.h"
#include "test_util.h"
#include "text/file_io.h"

namespace tavik {
namespace {

// Both shipped score files must load as exactly the cleared table, and writing them back must
// reproduce the shipped bytes.
TEST(ShippedScoreFiles, HoldTheClearedTableAndWriteBackUnchanged) {
  for (const char* name : {"tavik98.SC6", "tavik98.SC7"}) {
    SCOPED_TRACE(name);
    const std::string path = std::string(TAVIK_SOURCE_DIR "/data/") + name;
    const std::optional<std::string> shipped = ReadFileBytes(path);
    ASSERT_TRUE(shipped.has_value());

    const std::optional<ScoreTable> table = LoadScoreTable(path);
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(*table, ClearedScoreTable());

    test::TempDir dir;
    const std::string copy = dir.File(name);
    ASSERT_TRUE(WriteScoreFile(copy, *table));
    // This ties the shipped files to WriteScoreFile's format byte for byte, CR LF line ends
    // included.
    EXPECT_EQ(test::ReadBytes(copy), *shipped);
  }
}

}  // namespace
}  // namespace tavik
