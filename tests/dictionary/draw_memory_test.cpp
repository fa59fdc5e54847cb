// SPDX-License-Identifier: GPL-3.0-or-later
// Fresh hidden words: the draw that keeps a word away until half of its list
// has been drawn since, the memory of the last draws and its file.
#include "dictionary/draw_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "test_util.h"

namespace tavik {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// A list of n distinct 7-letter words in ascending order.
WordList ListOf(int n) {
  WordList list;
  list.length = 7;
  for (int i = 0; i < n; ++i) {
    std::string word = "AAAAAAA";
    for (int k = 6, v = i; k >= 0; --k, v /= 26)
      word[static_cast<size_t>(k)] = static_cast<char>('A' + v % 26);
    list.entries.push_back(word);
  }
  return list;
}

// The same numbers as the game's own generator: an mt19937's output over 2^32.
struct Uniform {
  explicit Uniform(uint32_t seed) : engine(seed) {}
  double operator()() { return static_cast<double>(engine()) / 4294967296.0; }
  std::mt19937 engine;
};

// Draws from the list with the memory kept in a file between `restart_every`
// draws, as runs of the game do; the words drawn in order.
std::vector<std::string> DrawMany(const WordList& list, int draws, int restart_every, uint32_t seed,
                                  const std::string& path) {
  Uniform uniform(seed);
  std::vector<std::string> drawn;
  DrawMemory memory = LoadDrawMemory(path);
  for (int i = 0; i < draws; ++i) {
    if (restart_every > 0 && i % restart_every == 0) {
      EXPECT_TRUE(SaveDrawMemory(path, memory));
      memory = LoadDrawMemory(path);
    }
    const int index = DrawHiddenWord(list, memory["dk7"], std::ref(uniform));
    EXPECT_GE(index, 0);
    if (index < 0) break;
    drawn.push_back(list.entries[static_cast<size_t>(index)]);
  }
  return drawn;
}

// Each word drawn comes back only after at least half of the list (rounded
// down) has been drawn in between, whatever the size of the list and however
// often the game is restarted; every word is still drawn in time.
TEST(DrawMemoryTest, NoWordComesBackBeforeHalfOfItsListWasDrawn) {
  const int sizes[] = {1, 2, 3, 10, 1621};
  const int restarts[] = {0, 1, 3, 97};  // never, or every so many draws
  for (int n : sizes) {
    for (int restart : restarts) {
      const int draws = std::max(20, 4 * n);
      if (restart > 0 && draws / restart > 200) continue;  // a few hundred runs are enough
      SCOPED_TRACE("list of " + std::to_string(n) + ", restart every " + std::to_string(restart));
      TempDir dir;
      const WordList list = ListOf(n);
      const auto drawn = DrawMany(list, draws, restart, 7, dir.File("tavik98.tir"));
      ASSERT_EQ(static_cast<int>(drawn.size()), draws);
      std::map<std::string, int> last;
      for (int i = 0; i < draws; ++i) {
        const auto seen = last.find(drawn[static_cast<size_t>(i)]);
        if (seen != last.end()) {
          ASSERT_GE(i - seen->second - 1, n / 2)
              << drawn[static_cast<size_t>(i)] << " at draw " << i;
        }
        last[drawn[static_cast<size_t>(i)]] = i;
      }
      if (n <= 10) {
        EXPECT_EQ(last.size(), static_cast<size_t>(n));
      }
      if (n == 2) {  // two words take turns
        for (int i = 2; i < draws; ++i) EXPECT_EQ(drawn[i], drawn[i - 2]);
      }
    }
  }
}

// With the memory holding a given half of the list, each of the other words
// is drawn as often as the others: counts of a fixed seed against the
// uniform law (chi-square, 9 degrees of freedom, p = 0.001 gives 27.9). In
// the second list the allowed words are so rare among empty entries (a file
// shorter than its count) that most draws take them by their rank.
TEST(DrawMemoryTest, AllowedWordsAreDrawnUniformly) {
  WordList sparse = ListOf(20);
  for (size_t i = sparse.entries.size(); i-- > 0;) {
    sparse.entries.insert(sparse.entries.begin() + static_cast<long>(i), 200, std::string());
  }
  for (const WordList& list : {ListOf(20), sparse}) {
    SCOPED_TRACE(list.entries.size());
    std::vector<std::string> words;
    for (const auto& e : list.entries) {
      if (!e.empty()) words.push_back(e);
    }
    const std::vector<std::string> barred(words.begin() + 5, words.begin() + 15);
    Uniform uniform(2024);
    std::map<std::string, int> counts;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
      std::vector<std::string> recent = barred;
      const int index = DrawHiddenWord(list, recent, std::ref(uniform));
      ASSERT_GE(index, 0);
      ++counts[list.entries[static_cast<size_t>(index)]];
      // The word drawn is now the newest, the oldest forgotten.
      ASSERT_EQ(recent.size(), 10u);
      ASSERT_EQ(recent.back(), list.entries[static_cast<size_t>(index)]);
      ASSERT_EQ(recent.front(), barred[1]);
    }
    ASSERT_EQ(counts.size(), 10u);
    for (const auto& word : barred) EXPECT_EQ(counts.count(word), 0u) << word;
    const double expected = draws / 10.0;
    double chi2 = 0;
    for (const auto& [word, count] : counts) {
      chi2 += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chi2, 27.9);
  }
}

// A word gone from the list is never drawn; a word new to it may be drawn
// at once; empty entries (a file shorter than its count) are never drawn.
TEST(DrawMemoryTest, FollowsTheListAsItIsNow) {
  WordList list = ListOf(6);
  const std::string gone = list.entries[2];
  list.entries.erase(list.entries.begin() + 2);
  list.entries.insert(list.entries.begin() + 1, "");
  list.entries.push_back("");
  list.entries.push_back("ZZZZZZZ");  // added: never drawn before
  std::set<std::string> first_draws;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    Uniform uniform(seed);
    std::vector<std::string> recent;
    for (int i = 0; i < 12; ++i) {
      const int index = DrawHiddenWord(list, recent, std::ref(uniform));
      ASSERT_GE(index, 0);
      const std::string& word = list.entries[static_cast<size_t>(index)];
      ASSERT_FALSE(word.empty());
      ASSERT_NE(word, gone);
      if (i == 0) first_draws.insert(word);
    }
  }
  EXPECT_EQ(first_draws.count("ZZZZZZZ"), 1u);
  EXPECT_EQ(first_draws.size(), 6u);
}

// The draw always ends: on a list of empty entries it draws nothing, and a
// memory that bars every word (a list holding a word twice, a memory longer
// than its half) still lets a word be drawn.
TEST(DrawMemoryTest, DrawAlwaysEnds) {
  Uniform uniform(3);
  WordList empty;
  empty.entries = {"", "", ""};
  std::vector<std::string> recent;
  EXPECT_EQ(DrawHiddenWord(empty, recent, std::ref(uniform)), -1);

  WordList twice;
  twice.entries = {"ABRICOT", "ABRICOT"};
  recent = {"ABRICOT"};
  EXPECT_GE(DrawHiddenWord(twice, recent, std::ref(uniform)), 0);

  WordList three = ListOf(3);
  recent = three.entries;  // more than the one word a list of three keeps away
  const int index = DrawHiddenWord(three, recent, std::ref(uniform));
  ASSERT_GE(index, 0);
  EXPECT_NE(three.entries[static_cast<size_t>(index)], three.entries[2]);
  EXPECT_EQ(recent, std::vector<std::string>{three.entries[static_cast<size_t>(index)]});
}

// A six-letter list keeps its words without the entries' trailing space.
TEST(DrawMemoryTest, SixLetterWordsAreRememberedWithoutTheirSpace) {
  WordList list;
  list.length = 6;
  list.entries = {"BALLON ", "CERISE "};
  Uniform uniform(1);
  std::vector<std::string> recent;
  const int first = DrawHiddenWord(list, recent, std::ref(uniform));
  ASSERT_GE(first, 0);
  EXPECT_EQ(recent,
            std::vector<std::string>{list.entries[static_cast<size_t>(first)].substr(0, 6)});
  EXPECT_EQ(DrawHiddenWord(list, recent, std::ref(uniform)), 1 - first);
  EXPECT_TRUE(ParseDrawMemory(DrawMemoryBytes({{"dk6", recent}})).has_value());
}

TEST(DrawMemoryTest, FileKeepsEachListAndRefusesAnythingElse) {
  const DrawMemory memory = {{"da6", {"BALLON", "CERISE"}}, {"dk7", {"ABRICOT"}}, {"dk6", {}}};
  const std::string bytes = DrawMemoryBytes(memory);
  EXPECT_EQ(bytes, "da6 BALLON CERISE\r\ndk6\r\ndk7 ABRICOT\r\n");
  EXPECT_EQ(ParseDrawMemory(bytes), memory);
  EXPECT_EQ(ParseDrawMemory("da6 BALLON CERISE\ndk7 ABRICOT\n"),
            (DrawMemory{{"da6", {"BALLON", "CERISE"}}, {"dk7", {"ABRICOT"}}}));
  EXPECT_EQ(ParseDrawMemory(""), DrawMemory{});

  const char* damaged[] = {
      "da6 BALLON",                    // no line end
      "da6 BALLON\r\nda6 CERISE\r\n",  // a list twice
      "dx6 BALLON\r\n",                // an unknown list
      "DA6 BALLON\r\n",
      "da6 BALLONS\r\n",  // a word of another length
      "da6 BALLO\r\n",
      "da6 ballon\r\n",
      "da6 BALLON  CERISE\r\n",  // two spaces
      "da6 BALLON \r\n",         // a space at the end
      "da6\tBALLON\r\n",
      "\r\n",                // an empty line
      "da6 BALLON\r\n\x1a",  // junk after the last line
  };
  for (const char* text : damaged) {
    EXPECT_EQ(ParseDrawMemory(text), std::nullopt) << text;
  }
  // No list remembers more than half of the largest dictionary.
  std::string line = "da7";
  for (int i = 0; i <= kMaxWordCount / 2; ++i) line += " ABRICOT";
  EXPECT_EQ(ParseDrawMemory(line + "\r\n"), std::nullopt);
}

TEST(DrawMemoryTest, DamagedOrMissingFileIsForgotten) {
  TempDir dir;
  EXPECT_EQ(LoadDrawMemory(dir.File("tavik98.tir")), DrawMemory{});
  WriteBytes(dir.File("tavik98.tir"), "da6 BALLON\r\nda6 CERISE\r\n");
  EXPECT_EQ(LoadDrawMemory(dir.File("tavik98.tir")), DrawMemory{});
  const DrawMemory memory = {{"dk7", {"ABRICOT", "BALLONS"}}};
  ASSERT_TRUE(SaveDrawMemory(dir.File("tavik98.tir"), memory));
  EXPECT_EQ(ReadBytes(dir.File("tavik98.tir")), "dk7 ABRICOT BALLONS\r\n");
  EXPECT_EQ(LoadDrawMemory(dir.File("tavik98.tir")), memory);
}

TEST(DrawMemoryTest, KeyIsTheDictionaryExtension) {
  EXPECT_EQ(DrawMemoryKey("/home/a.b/tavik98.dk7"), "dk7");
  EXPECT_EQ(DrawMemoryKey("tavik98.da6"), "da6");
}

}  // namespace
}  // namespace tavik
