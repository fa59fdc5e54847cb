// SPDX-License-Identifier: GPL-3.0-or-later
// Fresh hidden words through the game: the last words drawn are kept in the
// game folder, so that they stay away in the next run too, each language and
// length apart.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dictionary/draw_memory.h"
#include "scripted_host.h"
#include "text/file_io.h"

namespace tavik::test {
namespace {

class EngineFreshWordsTest : public EngineTest {
 protected:
  std::vector<std::string> Draw(int words) {
    std::vector<std::string> drawn;
    for (int i = 0; i < words; ++i) {
      g().StartWord();
      drawn.push_back(m().Mot1);
    }
    return drawn;
  }
};

// A word comes back only after four others (half of eight) were drawn,
// across the end of a run and the start of the next: the file keeps the
// last four.
TEST_F(EngineFreshWordsTest, LastWordsStayAwayInTheNextRun) {
  Load(5);
  std::vector<std::string> drawn = Draw(6);
  EXPECT_EQ(ReadBytes(dir.File("tavik98.tir")),
            "dk7 " + drawn[2] + ' ' + drawn[3] + ' ' + drawn[4] + ' ' + drawn[5] + "\r\n");
  const std::set<std::string> last_four(drawn.begin() + 2, drawn.end());

  for (int run = 0; run < 5; ++run) {
    game.reset();
    Load(5, false);  // the same seed: the same numbers as the first run
    const std::vector<std::string> more = Draw(6);
    if (run == 0) {
      EXPECT_EQ(last_four.count(more[0]), 0u) << more[0];
    }
    drawn.insert(drawn.end(), more.begin(), more.end());
  }
  for (size_t i = 0; i < drawn.size(); ++i) {
    for (size_t j = i + 1; j < drawn.size() && j <= i + 4; ++j) {
      EXPECT_NE(drawn[i], drawn[j]) << "draws " << i << " and " << j;
    }
  }
}

// Each language and length keeps its own draws; the file holds every list
// drawn from so far.
TEST_F(EngineFreshWordsTest, EachListKeepsItsOwnDraws) {
  Load();
  Draw(1);
  g().SetSetting(&GameSettings::Nombre, "6");
  g().ApplyWordLength(6);
  Draw(2);
  g().SetSetting(&GameSettings::Langage, "0");
  g().ApplyWordLength(6);
  Draw(1);
  const auto memory = ParseDrawMemory(ReadBytes(dir.File("tavik98.tir")));
  ASSERT_TRUE(memory.has_value());
  EXPECT_EQ(memory->at("dk7").size(), 1u);
  EXPECT_EQ(memory->at("dk6").size(), 2u);
  EXPECT_EQ(memory->at("da6").size(), 1u);
  EXPECT_EQ(memory->count("da7"), 0u);
}

// A memory that cannot be read is forgotten: the game starts its word as
// though it had none, and writes a good one over it.
TEST_F(EngineFreshWordsTest, DamagedMemoryIsForgotten) {
  Load(5);
  const std::string first = Draw(1)[0];
  WriteBytes(dir.File("tavik98.tir"), "dk7 " + first + " ZZZ\r\n");
  game.reset();
  Load(5, false);
  EXPECT_EQ(Draw(1)[0], first);
  EXPECT_EQ(ReadBytes(dir.File("tavik98.tir")), "dk7 " + first + "\r\n");
}

// A word deleted from the dictionary is never drawn; one added may be drawn
// at once.
TEST_F(EngineFreshWordsTest, DrawFollowsTheDictionaryAsEdited) {
  Load();
  ASSERT_TRUE(RemoveWordAt(g().word_list(), 2));  // CAMIONS
  ASSERT_EQ(AddWord(g().word_list(), "ZEBRURE"), AddResult::kAdded);
  bool added_first = false;
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    RemoveFile(dir.File("tavik98.tir"));
    g().random().Seed(seed);
    const std::vector<std::string> drawn = Draw(8);
    for (const auto& word : drawn) ASSERT_NE(word, "CAMIONS");
    added_first = added_first || drawn[0] == "ZEBRURE";
  }
  EXPECT_TRUE(added_first);
}

}  // namespace
}  // namespace tavik::test
