// SPDX-License-Identifier: GPL-3.0-or-later
// The attempt list: its strict file format, and the search of a word in it.
#include "dictionary/attempt_list.h"

#include <gtest/gtest.h>

#include <string>

#include "test_util.h"
#include "text/file_io.h"

namespace tavik {
namespace {

using test::TempDir;
using test::WriteBytes;

TEST(AttemptListTest, FileNamesStandBesideTheDictionaries) {
  EXPECT_EQ(AttemptListFileName("0", 6), "tavik98.ta6");
  EXPECT_EQ(AttemptListFileName("0", 7), "tavik98.ta7");
  EXPECT_EQ(AttemptListFileName("1", 6), "tavik98.tk6");
  EXPECT_EQ(AttemptListFileName("1", 7), "tavik98.tk7");
}

TEST(AttemptListTest, FindsEveryWordOfTheFileAndNoOther) {
  TempDir dir;
  WriteBytes(dir.File("l"), "AAAAAAA\nCHIENNE\nMANGEZZ\nZZZZZZZ\n");
  AttemptList list;
  ASSERT_EQ(LoadAttemptList(dir.File("l"), 7, list), AttemptListRead::kRead);
  for (const char* word : {"AAAAAAA", "CHIENNE", "MANGEZZ", "ZZZZZZZ"}) {
    EXPECT_TRUE(list.Contains(word)) << word;
  }
  // Neighbours in the order, the empty text, other lengths, other characters.
  for (const char* word : {"AAAAAAB", "CHIENND", "CHIENNF", "ZZZZZZY", "", "CHIENN", "CHIENNES",
                           "chienne", "CHIEN E", "CHIEN@E", "CHIEN[E"}) {
    EXPECT_FALSE(list.Contains(word)) << word;
  }
}

// The packing keeps the order of the characters, so the file's own order is
// the search's: a list at the edges of the alphabet still finds its words.
TEST(AttemptListTest, PackingKeepsTheOrderOfTheWords) {
  const char* ascending[] = {"AAAAAA", "AAAAAB", "AAAAAZ", "AAAABA", "MZZZZZ", "NAAAAA", "ZZZZZZ"};
  for (size_t i = 1; i < std::size(ascending); ++i) {
    EXPECT_LT(PackedAttempt(ascending[i - 1]), PackedAttempt(ascending[i])) << ascending[i];
  }
  EXPECT_EQ(PackedAttempt("ABCDEa"), 0u);
  EXPECT_EQ(PackedAttempt(""), 0u);
}

TEST(AttemptListTest, AnythingButTheFormatIsDamaged) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"CR LF line ends", "CHIENS\r\nMANGEZ\r\n"},
      {"no line end after the last word", "CHIENS\nMANGEZ"},
      {"a word of another length", "CHIENS\nMANGEONS\n"},
      {"a small letter", "CHIENS\nMaNGEZ\n"},
      {"an accented letter", "CHIENS\nMANG\xC9Z\n"},
      {"a space", "CHIENS\nMANGE \n"},
      {"an empty line", "CHIENS\n\nMANGEZ\n"},
      {"out of order", "MANGEZ\nCHIENS\n"},
      {"a word twice", "CHIENS\nCHIENS\nMANGEZ\n"},
      {"a NUL byte", std::string("CHIENS\nMANGE\0\n", 14)},
      {"a dictionary file", " 2    CHIENSMANGEZ"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(dir.File("l"), c.bytes);
    AttemptList list;
    list.words = {1, 2, 3};  // whatever an earlier load left
    EXPECT_EQ(LoadAttemptList(dir.File("l"), 6, list), AttemptListRead::kDamaged);
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(list.Contains("CHIENS"));
  }
}

TEST(AttemptListTest, MissingFileAndLimit) {
  TempDir dir;
  AttemptList list;
  EXPECT_EQ(LoadAttemptList(dir.File("none"), 6, list), AttemptListRead::kMissing);

  // A list up to the limit loads; one word more is refused.
  std::string bytes;
  const size_t words = kMaxAttemptListFileBytes / 7;
  bytes.reserve(words * 7 + 7);
  std::string word = "AAAAAA";
  for (size_t i = 0; i < words; ++i) {
    bytes += word + '\n';
    for (int k = 5; k >= 0 && ++word[static_cast<size_t>(k)] > 'Z'; --k)
      word[static_cast<size_t>(k)] = 'A';
  }
  WriteBytes(dir.File("l"), bytes);
  ASSERT_EQ(LoadAttemptList(dir.File("l"), 6, list), AttemptListRead::kRead);
  EXPECT_EQ(list.words.size(), words);
  EXPECT_TRUE(list.Contains(bytes.substr(bytes.size() - 7, 6)));
  bytes += word + '\n';
  ASSERT_GT(bytes.size(), kMaxAttemptListFileBytes);
  WriteBytes(dir.File("l"), bytes);
  EXPECT_EQ(LoadAttemptList(dir.File("l"), 6, list), AttemptListRead::kDamaged);
}

}  // namespace
}  // namespace tavik
