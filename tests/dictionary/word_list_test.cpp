// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary: file format, loading, searching, editing and saving.
#include "dictionary/word_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_util.h"
#include "text/file_io.h"

namespace tavik {
namespace {

// n distinct words of `length` capital letters in ascending order: word i
// spells i in base 26 times `stride` with the letters A to Z.
std::vector<std::string> MakeWords(int n, int length, int stride = 1) {
  // Each pass writes the lowest base-26 digit of v into the rightmost free letter and moves left.
  // For example, i = 1 and stride = 37 with length 7 gives 37 = 1·26 + 11, so the word is
  // "AAAAABL".
  std::vector<std::string> words;
  for (int i = 0; i < n; ++i) {
    std::string w(static_cast<size_t>(length), 'A');
    for (int v = i * stride, k = length - 1; v > 0 && k >= 0; v /= 26, --k) {
      w[static_cast<size_t>(k)] = static_cast<char>('A' + v % 26);
    }
    words.push_back(w);
  }
  return words;
}

WordList ListOf(const std::vector<std::string>& words, int length) {
  WordList list;
  list.length = length;
  // A 6-letter word is stored with one trailing space, so every entry is 7 characters, the same
  // form LoadDictionary produces.
  for (const auto& w : words) list.entries.push_back(length == 6 ? w + " " : w);
  return list;
}

std::string Concat(const std::vector<std::string>& words) {
  std::string all;
  for (const auto& w : words) all += w;
  return all;
}

// Strict order: adjacent_find returns the first pair with a >= b, so a duplicate fails the check
// just as a descent does.
bool Ascending(const WordList& list) {
  return std::adjacent_find(list.entries.begin(), list.entries.end(),
                            [](const std::string& a, const std::string& b) { return a >= b; }) ==
         list.entries.end();
}

// ---- File layout and round trips -------------------------------------------

TEST(DictionaryFile, SavedFileHasCountRecordThenOneRecordPerWord) {
  // The count record is a space, then the count, then spaces up to the record length. " 812   " is
  // 7 bytes and " 812  " is 6 bytes.
  struct Case {
    int length;
    std::string count_record;
  } cases[] = {{7, " 812   "}, {6, " 812  "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    // A stride of 37 spreads the 812 words over many first letters. The largest value, 811·37 =
    // 30007, is still below 26^6, so every word is distinct and ascending.
    const auto words = MakeWords(812, c.length, 37);
    const WordList list = ListOf(words, c.length);
    test::TempDir dir;
    const std::string path = dir.File("tavik98.dic");

    ASSERT_TRUE(SaveDictionary(path, list));
    const std::string bytes = test::ReadBytes(path);
    EXPECT_EQ(bytes, c.count_record + Concat(words));
    // 813 records of `length` bytes each: the count plus 812 words. In the 6-letter file the
    // stored trailing space is not written, so each record there is 6 bytes.
    EXPECT_EQ(bytes.size(), 813u * static_cast<size_t>(c.length));
    // DictionaryBytes builds the same bytes in memory that SaveDictionary writes to disk.
    EXPECT_EQ(DictionaryBytes(list), bytes);

    WordList loaded;
    ASSERT_EQ(LoadDictionary(path, c.length, loaded), LoadResult::kLoaded);
    EXPECT_EQ(loaded.WordCount(), 812);
    EXPECT_EQ(loaded.length, c.length);
    EXPECT_EQ(loaded.entries, list.entries);
    // Every entry is 7 characters; a 6-letter word carries one trailing space.
    EXPECT_EQ(loaded.entries.front(), c.length == 6 ? words.front() + " " : words.front());
    EXPECT_EQ(loaded.entries.back(), c.length == 6 ? words.back() + " " : words.back());
  }
}

TEST(DictionaryFile, CountRecordForTheLargestList) {
  // With six letters the count record is six bytes. The five digits of 32767 fill all of it but
  // the leading space, and the list plus its count makes 32768 records.
  const WordList list = ListOf(MakeWords(kMaxWordCount, 6), 6);
  const std::string bytes = DictionaryBytes(list);
  EXPECT_EQ(bytes.substr(0, 6), " 32767");
  EXPECT_EQ(bytes.size(), 32768u * 6);
}

// ---- Loading: accepted and rejected files -----------------------------------

TEST(DictionaryFile, LoadAcceptsOrRejects) {
  // Each case loads the bytes as a file of `length`-letter records. `entries` is only checked when
  // `result` is kLoaded.
  struct Case {
    const char* what;
    int length;
    std::string bytes;
    LoadResult result;
    std::vector<std::string> entries;  // when loaded
  } cases[] = {
      {"three words",
       7,
       " 3     ABCDEFGBCDEFGHCDEFGHI",
       LoadResult::kLoaded,
       {"ABCDEFG", "BCDEFGH", "CDEFGHI"}},
      {"six letters", 6, " 2    ABCDEFBCDEFG", LoadResult::kLoaded, {"ABCDEF ", "BCDEFG "}},
      {"line end after the last word",
       7,
       " 2     ABCDEFGBCDEFGH\r\n",
       LoadResult::kLoaded,
       {"ABCDEFG", "BCDEFGH"}},
      {"one word", 7, " 1     ABCDEFG", LoadResult::kLoaded, {"ABCDEFG"}},
      {"count without its leading space",
       6,
       "2     ABCDEFBCDEFG",
       LoadResult::kLoaded,
       {"ABCDEF ", "BCDEFG "}},
      {"fewer word records than the count",
       7,
       " 4     ABCDEFGBCDEFGH",
       LoadResult::kLoaded,
       {"ABCDEFG", "BCDEFGH", "", ""}},
      // Records have a fixed length: a record cut short in the middle shifts
      // every later one, and the piece left at the end is ignored.
      {"record cut short in the middle",
       7,
       " 3     AAAAAAABBBBBBCCCCCCC",
       LoadResult::kLoaded,
       {"AAAAAAA", "BBBBBBC", ""}},
      {"one extra word record", 7, " 2     ABCDEFGBCDEFGHCDEFGHI", LoadResult::kIncorrect, {}},
      {"count 0", 7, " 0     ABCDEFG", LoadResult::kIncorrect, {}},
      {"count with no digit", 7, " x     ABCDEFG", LoadResult::kIncorrect, {}},
      {"negative count", 7, " -1    ABCDEFG", LoadResult::kIncorrect, {}},
      {"count 40000", 7, " 40000 ABCDEFG", LoadResult::kIncorrect, {}},
      {"no word record", 7, " 3     ", LoadResult::kIncorrect, {}},
      {"no word record, a line end", 7, " 3     \r\n", LoadResult::kIncorrect, {}},
      {"empty file", 7, "", LoadResult::kIncorrect, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const std::string path = dir.File("tavik98.da7");
    test::WriteBytes(path, c.bytes);
    // The list starts with a word and with length 6. A successful load must replace both its
    // length and its entries, and a failed one must keep them.
    WordList list = ListOf({"KEEPME"}, 6);
    EXPECT_EQ(LoadDictionary(path, c.length, list), c.result);
    if (c.result == LoadResult::kLoaded) {
      EXPECT_EQ(list.length, c.length);
      EXPECT_EQ(list.entries, c.entries);
    } else {
      // A failed load leaves the list it was given alone.
      EXPECT_EQ(list.entries, std::vector<std::string>{"KEEPME "});
    }
  }
}

// The count record sets WordCount even when only one word record follows. The 32766 missing
// entries are empty strings, up to index 32766.
TEST(DictionaryFile, LoadKeepsTheCountOfAShortFile) {
  test::TempDir dir;
  const std::string path = dir.File("d");
  test::WriteBytes(path, " 32767 ABCDEFG");
  WordList list;
  ASSERT_EQ(LoadDictionary(path, 7, list), LoadResult::kLoaded);
  EXPECT_EQ(list.WordCount(), 32767);
  EXPECT_EQ(list.entries[0], "ABCDEFG");
  EXPECT_EQ(list.entries[32766], "");
}

// A path that cannot be opened as a file is kMissing: a missing file, a missing directory, or a
// name below a regular file. A directory that exists is reported as kIncorrect instead.
TEST(DictionaryFile, LoadTellsMissingFromUnreadable) {
  test::TempDir dir;
  test::WriteBytes(dir.File("plain"), " 1     ABCDEFG");
  std::filesystem::create_directory(dir.File("folder"));
  struct Case {
    std::string path;
    LoadResult result;
  } cases[] = {
      {dir.File("absent"), LoadResult::kMissing},
      {dir.File("no/such/dir"), LoadResult::kMissing},
      {dir.File("plain/x"), LoadResult::kMissing},
      {dir.File("folder"), LoadResult::kIncorrect},
  };
  for (const auto& c : cases) {
    WordList list;
    EXPECT_EQ(LoadDictionary(c.path, 7, list), c.result) << c.path;
  }
}

TEST(DictionaryFile, SaveLeavesOutEntriesNoRecordFilled) {
  test::TempDir dir;
  const std::string path = dir.File("d");
  // The count claims 5 words, but only two 6-byte records follow, then a line end.
  test::WriteBytes(path, " 5    ABCDEFBCDEFG\r\n");
  WordList list;
  ASSERT_EQ(LoadDictionary(path, 6, list), LoadResult::kLoaded);
  ASSERT_EQ(list.WordCount(), 5);
  // Only the two filled entries are written, so the count record becomes 2. The three empty
  // entries and the line end are left out.
  EXPECT_EQ(DictionaryBytes(list), " 2    ABCDEFBCDEFG");
}

// ---- Progress ----------------------------------------------------------------

TEST(DictionaryFile, ProgressRisesByTensToOneHundred) {
  std::vector<int> every_ten;
  for (int p = 0; p <= 100; p += 10) every_ten.push_back(p);
  // Load and save report progress differently. For five words, load reports only 100 while save
  // reports 0, 50 and 100. For 31 words, load starts at 10 but save starts at 0. When the file has
  // fewer records than its count, load reports 0 and 10 and then jumps to 100 at the end of the
  // file.
  struct Case {
    const char* what;
    int count;    // count record
    int records;  // word records in the file
    std::vector<int> load;
    std::vector<int> save;
  } cases[] = {
      {"812 words", 812, 812, every_ten, every_ten},
      {"one word", 1, 1, {100}, {100}},
      {"five words", 5, 5, {100}, {0, 50, 100}},
      {"31 words", 31, 31, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, every_ten},
      {"fewer records than the count", 812, 100, {0, 10, 100}, every_ten},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto words = MakeWords(c.records, 7);
    // The count record is " " plus the decimal count, padded with spaces to 7 bytes, for example "
    // 812   ".
    std::string count = " " + std::to_string(c.count);
    count.resize(7, ' ');
    test::TempDir dir;
    const std::string path = dir.File("d");
    test::WriteBytes(path, count + Concat(words));

    std::vector<int> seen;
    WordList list;
    ASSERT_EQ(LoadDictionary(path, 7, list, [&](int p) { seen.push_back(p); }),
              LoadResult::kLoaded);
    EXPECT_EQ(seen, c.load);

    seen.clear();
    ASSERT_TRUE(SaveDictionary(path, list, [&](int p) { seen.push_back(p); }));
    EXPECT_EQ(seen, c.save);
  }
}

// An empty list still writes a count record, " 0     ", and progress reports 100 once.
TEST(DictionaryFile, SavingAnEmptyListStillEndsAtOneHundred) {
  WordList list;
  std::vector<int> seen;
  test::TempDir dir;
  ASSERT_TRUE(SaveDictionary(dir.File("d"), list, [&](int p) { seen.push_back(p); }));
  EXPECT_EQ(seen, std::vector<int>{100});
  EXPECT_EQ(test::ReadBytes(dir.File("d")), " 0     ");
}

// ---- Failed saves ------------------------------------------------------------

class DictionarySaveFailure : public ::testing::Test {
 protected:
  // Clears the fault hook after each test, so that a failed assertion does not leave write faults
  // active for later tests.
  void TearDown() override { SetWriteFaultHookForTesting({}); }
};

TEST_F(DictionarySaveFailure, OldFileAndListSurvive) {
  test::TempDir dir;
  const std::string path = dir.File("tavik98.dk7");
  const std::string old = " 1     OLDWORD";
  // 20000 words of 7 letters make 140007 bytes, enough for more than one write chunk.
  WordList list = ListOf(MakeWords(20000, 7), 7);  // more than one write chunk
  const WordList before = list;

  test::WriteBytes(path, old);
  // The hook is given the offset of each write. Failing at offset 0 makes the first chunk fail.
  SetWriteFaultHookForTesting([](size_t offset) { return offset == 0; });
  EXPECT_FALSE(SaveDictionary(path, list));
  // Clears the hook before the later saves, so that their failures come only from the paths.
  SetWriteFaultHookForTesting({});
  EXPECT_EQ(test::ReadBytes(path), old);
  EXPECT_EQ(list.entries, before.entries);
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);

  // Saving into a missing directory, or to a name below a regular file, fails and leaves the old
  // file as it was.
  EXPECT_FALSE(SaveDictionary(dir.File("gone/tavik98.dk7"), list));
  EXPECT_FALSE(SaveDictionary(path + "/x", list));
  EXPECT_EQ(test::ReadBytes(path), old);
}

// ---- Search ------------------------------------------------------------------

TEST(WordListSearch, PositionAndInsertionPoint) {
  // Ten words B C D ... K followed by six A.
  std::vector<std::string> words;
  // Entries 0 to 9 are "BAAAAAA" to "KAAAAAA", so entry 4 is "FAAAAAA".
  for (char c = 'B'; c <= 'K'; ++c) words.push_back(std::string(1, c) + "AAAAAA");
  const WordList list = ListOf(words, 7);
  // When the key is not found, `position` is the last entry probed and `insertion` is where the
  // key would go. The probes follow from lo = 0, hi = 9 and mid = (lo + hi) / 2. For "EZZZZZZ": 4
  // is above the key, then 1, 2 and 3 are below it, so the search ends with position 3 and
  // insertion 4.
  struct Case {
    std::string key;
    bool found;
    int position;
    int insertion;
  } cases[] = {
      {"AAAAAAA", false, 0, 0},   // below every word
      {"ZZZZZZZ", false, 9, 10},  // above every word
      {"FAAAAAA", true, 4, 4},    // the first probe
      {"BAAAAAA", true, 0, 0},   {"KAAAAAA", true, 9, 9},
      {"FAAAAAB", false, 5, 5},  // between entries 4 and 5: probes 4, 7, 5
      {"EZZZZZZ", false, 3, 4},  // between entries 3 and 4: probes 4, 1, 2, 3
  };
  for (const auto& c : cases) {
    const SearchResult r = FindWord(list, c.key);
    EXPECT_EQ(r.found, c.found) << c.key;
    EXPECT_EQ(r.position, c.position) << c.key;
    if (!c.found) {
      EXPECT_EQ(r.insertion, c.insertion) << c.key;
    }
  }
}

TEST(WordListSearch, FirstProbeOfTenEntriesIsEntryFour) {
  // Ten equal entries: the search stops at its first probe.
  const WordList list = ListOf(std::vector<std::string>(10, "SAMEONE"), 7);
  // With lo = 0 and hi = 9, the first probe is (0 + 9) / 2 = 4, and it matches at once.
  EXPECT_EQ(FindWord(list, "SAMEONE").position, 4);
}

TEST(WordListSearch, EveryKeyOfEveryListSizeFindsItsPlace) {
  // Words at even steps, keys at every step: odd keys fall between words.
  for (int n = 1; n <= 40; ++n) {
    // Word j spells 2j, while key k spells k. An even key k below 2n is word k / 2, and an odd key
    // falls between two words.
    const WordList list = ListOf(MakeWords(n, 6, 2), 6);
    const auto keys = MakeWords(2 * n + 1, 6);
    for (int k = 0; k <= 2 * n; ++k) {
      const SearchResult r = FindWord(list, keys[static_cast<size_t>(k)]);
      const bool present = k % 2 == 0 && k / 2 < n;
      ASSERT_EQ(r.found, present) << n << " " << k;
      if (present) {
        EXPECT_EQ(r.position, k / 2) << n << " " << k;
      } else {
        // The key of value k goes after the (k + 1) / 2 words below it. For example, k = 3 goes
        // after the words 0 and 2, at index 2.
        EXPECT_EQ(r.insertion, (k + 1) / 2) << n << " " << k;
        // The last probe is always next to the insertion point: either the entry there or the one
        // before it.
        EXPECT_TRUE(r.position == r.insertion || r.position == r.insertion - 1);
      }
    }
  }
}

TEST(WordListSearch, SixLetterKeyIgnoresTheTrailingSpace) {
  const WordList list = ListOf({"BALLON", "CANARD", "MAISON"}, 6);
  // The key is given without the trailing space that the 6-letter entries carry, and it still
  // matches "CANARD ".
  const SearchResult r = FindWord(list, "CANARD");
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.position, 1);
  EXPECT_FALSE(FindWord(list, "CANARE").found);
}

TEST(WordListSearch, EmptyListFindsNothing) {
  WordList list;
  const SearchResult r = FindWord(list, "ABCDEFG");
  EXPECT_FALSE(r.found);
  // With no entries, both `position` and `insertion` are 0.
  EXPECT_EQ(r.position, 0);
  EXPECT_EQ(r.insertion, 0);
  const LetterRange range = FindLetterRange(list, 'A');
  EXPECT_TRUE(range.empty());
}

// ---- Editing -----------------------------------------------------------------

TEST(WordListEdit, AddWordKeepsOrder) {
  WordList list = ListOf({"BALLON", "MAISON"}, 6);
  struct Case {
    std::string word;
    AddResult result;
    int count;
  } cases[] = {
      {"CANARD", AddResult::kAdded, 3},    // between two words
      {"ABIMER", AddResult::kAdded, 4},    // below every word
      {"ZIGZAG", AddResult::kAdded, 5},    // above every word
      {"CANARD", AddResult::kPresent, 5},  // already there
  };
  for (const auto& c : cases) {
    // AddWord inserts at the search's insertion point. A word that is already present gives
    // kPresent and leaves the count unchanged.
    EXPECT_EQ(AddWord(list, c.word), c.result) << c.word;
    EXPECT_EQ(list.WordCount(), c.count) << c.word;
    EXPECT_TRUE(Ascending(list)) << c.word;
    EXPECT_TRUE(FindWord(list, c.word).found) << c.word;
  }
  EXPECT_EQ(list.entries,
            (std::vector<std::string>{"ABIMER ", "BALLON ", "CANARD ", "MAISON ", "ZIGZAG "}));

  // A list with no entries takes its word length from `length`, here 7, so the word is stored
  // without padding.
  WordList empty;
  empty.length = 7;
  EXPECT_EQ(AddWord(empty, "ABCDEFG"), AddResult::kAdded);
  EXPECT_EQ(empty.entries, std::vector<std::string>{"ABCDEFG"});
}

TEST(WordListEdit, InsertAndRemoveAtAnIndex) {
  WordList list = ListOf({"AAAAAAA", "CCCCCCC"}, 7);
  // Any index from 0 to the word count is accepted, and the count itself appends: index 3 of a
  // 3-word list goes at the end.
  EXPECT_TRUE(InsertWordAt(list, "BBBBBBB", 1));
  EXPECT_TRUE(InsertWordAt(list, "DDDDDDD", 3));
  EXPECT_EQ(list.entries, (std::vector<std::string>{"AAAAAAA", "BBBBBBB", "CCCCCCC", "DDDDDDD"}));
  // Index 5 is past the count of 4 and -1 is below 0, so both are refused.
  EXPECT_FALSE(InsertWordAt(list, "EEEEEEE", 5));
  EXPECT_FALSE(InsertWordAt(list, "EEEEEEE", -1));

  EXPECT_TRUE(RemoveWordAt(list, 0));
  EXPECT_TRUE(RemoveWordAt(list, 2));
  EXPECT_EQ(list.entries, (std::vector<std::string>{"BBBBBBB", "CCCCCCC"}));
  // RemoveWordAt accepts indices from 0 to count - 1 only. After the two removals, 2 is past the
  // end.
  EXPECT_FALSE(RemoveWordAt(list, 2));
  EXPECT_FALSE(RemoveWordAt(list, -1));
  EXPECT_EQ(list.WordCount(), 2);
}

TEST(WordListEdit, FullListRefusesAnotherWord) {
  // Stride 2 gives values 0, 2, 4 and so on, so entry 1 is "AAAAAAC". "AAAAAAB" would belong
  // between entries 0 and 1.
  WordList list = ListOf(MakeWords(kMaxWordCount, 7, 2), 7);
  EXPECT_FALSE(InsertWordAt(list, "AAAAAAB", 1));
  EXPECT_EQ(AddWord(list, "AAAAAAB"), AddResult::kFull);
  EXPECT_EQ(list.WordCount(), kMaxWordCount);
  // Entry 1 is unchanged, so neither the refused insert nor AddWord shifted any entry.
  EXPECT_EQ(list.entries[1], "AAAAAAC");
  // The last position of the full list is still found.
  EXPECT_TRUE(FindWord(list, list.entries.back()).found);
}

// ---- Letter ranges -----------------------------------------------------------

TEST(WordListLetters, RangeOfTheWordsOfALetter) {
  const WordList seven =
      ListOf({"BAAAAAA", "BALLONS", "BZZZZZZ", "DOLLARS", "ZAGAIES", "ZZZZZZZ"}, 7);
  const WordList six = ListOf({"BAAAAA", "BOUCLE", "CANARD", "ZZZZZZ"}, 6);
  struct Case {
    const WordList* list;
    char letter;
    int first;
    int last;
  } cases[] = {
      {&seven, 'B', 0, 2},  // the letter + AAAAAA word comes first, + ZZZZZZ last
      {&seven, 'D', 3, 3}, {&seven, 'Z', 4, 5}, {&six, 'B', 0, 1},
      {&six, 'C', 2, 2},   {&six, 'Z', 3, 3},
  };
  for (const auto& c : cases) {
    // `first` and `last` are the indices of the first and last entries that begin with the letter.
    const LetterRange r = FindLetterRange(*c.list, c.letter);
    EXPECT_EQ(r.first, c.first) << c.letter;
    EXPECT_EQ(r.last, c.last) << c.letter;
  }
  // A letter with no words gives an empty range. This holds both between words ('C' and 'Y') and
  // before the first word ('A').
  for (char letter : {'A', 'C', 'E', 'Y'}) {
    EXPECT_TRUE(FindLetterRange(seven, letter).empty()) << letter;
  }
  for (char letter : {'A', 'D', 'Y'}) EXPECT_TRUE(FindLetterRange(six, letter).empty()) << letter;
}

}  // namespace
}  // namespace tavik
