// SPDX-License-Identifier: GPL-3.0-or-later
// What the four shipped dictionaries hold, read through the game's own loader:
// no word of the blocklists, every everyday word of the must-accept lists,
// no plain inflection or name, and enough words to play with.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/word_list.h"
#include "test_util.h"
#include "text/paths.h"

namespace tavik {
namespace {

constexpr int kFewestWords = 1500;

struct Language {
  const char* code;   // the dictionary file's language digit
  const char* lists;  // the suffix of the committed word lists of tools/
};
constexpr Language kLanguages[] = {{"0", "fr"}, {"1", "en"}};

WordList Shipped(const Language& lang, int length) {
  WordList list;
  const std::string path =
      std::string(TAVIK_SOURCE_DIR "/data/") + DictionaryFileName(lang.code, length);
  EXPECT_EQ(LoadDictionary(path, length, list), LoadResult::kLoaded) << path;
  return list;
}

// The words of a committed list of tools/: one a line, '#' starts a comment.
std::vector<std::string> ToolList(const std::string& name) {
  const std::string text = test::ReadBytes(TAVIK_SOURCE_DIR "/tools/" + name);
  EXPECT_FALSE(text.empty()) << name;
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream fields(line);
    std::string word;
    while (fields >> word) words.push_back(word);
  }
  return words;
}

bool GameWord(const std::string& w) {
  if (w.size() != 6 && w.size() != 7) return false;
  for (char c : w) {
    if (c < 'A' || c > 'Z') return false;
  }
  return true;
}

bool Holds(const WordList& list, const std::string& word) {
  return FindWord(list, word).found;
}

TEST(ShippedDictionaryContent, EachFileHoldsEnoughWordsToPlay) {
  for (const Language& lang : kLanguages) {
    for (int length : {6, 7}) {
      SCOPED_TRACE(DictionaryFileName(lang.code, length));
      EXPECT_GE(Shipped(lang, length).WordCount(), kFewestWords);
    }
  }
}

TEST(ShippedDictionaryContent, NoBlocklistedWordCanBeDrawnOrAccepted) {
  for (const Language& lang : kLanguages) {
    const std::string name = std::string("dictionary_blocklist_") + lang.lists + ".txt";
    SCOPED_TRACE(name);
    const std::vector<std::string> blocked = ToolList(name);
    EXPECT_GE(blocked.size(), 30u);
    const WordList six = Shipped(lang, 6);
    const WordList seven = Shipped(lang, 7);
    for (const std::string& w : blocked) {
      // A misspelt entry (lower case, accent, wrong length) would block nothing.
      ASSERT_TRUE(GameWord(w)) << w;
      EXPECT_FALSE(Holds(w.size() == 6 ? six : seven, w)) << w;
    }
  }
}

TEST(ShippedDictionaryContent, EveryEverydayWordIsAccepted) {
  for (const Language& lang : kLanguages) {
    const std::string name = std::string("dictionary_must_accept_") + lang.lists + ".txt";
    SCOPED_TRACE(name);
    const std::vector<std::string> everyday = ToolList(name);
    const std::set<std::string> distinct(everyday.begin(), everyday.end());
    EXPECT_GE(distinct.size(), 300u);
    const std::vector<std::string> blocked =
        ToolList(std::string("dictionary_blocklist_") + lang.lists + ".txt");
    const WordList six = Shipped(lang, 6);
    const WordList seven = Shipped(lang, 7);
    for (const std::string& w : everyday) {
      ASSERT_TRUE(GameWord(w)) << w;
      EXPECT_TRUE(Holds(w.size() == 6 ? six : seven, w)) << w;
      EXPECT_EQ(std::count(blocked.begin(), blocked.end(), w), 0) << w << " is on both lists";
    }
  }
}

// Words players met as hidden words in earlier lists although they are only
// inflections of other words, names, or words nobody knows.
TEST(ShippedDictionaryContent, InflectionsNamesAndRareWordsAreNotDrawn) {
  struct Case {
    Language lang;
    std::vector<std::string> absent;
    std::vector<std::string> present;  // the words of their own beside them
  } cases[] = {
      {{"1", "en"},
       {"FOUGHT", "KNIVES", "STOLEN", "BETOOK", "SANEST", "SADDER", "CHASTER", "OXYMORA", "JOYRODE",
        "LINEMEN", "LOOTED", "PASTED", "BASKETS", "WALKED"},
       {"MORNING", "EVENING", "WEDDING", "CLOTHES", "SPECIES", "EXCITED", "MARRIED", "BASKET"}},
      {{"0", "fr"},
       {"ZYTHUM", "REZZOU", "BICHOF", "UREIDE", "ECCEITE", "JABLOIR", "MELAENA", "WURMIEN",
        "NESCAFE", "MAISONS", "LONDRES", "JOSEPH"},
       {"PLANTE", "COMMUNE", "DROITE", "COUSINE", "EPOUSE", "MOYENNE", "QUATRE", "MAISON"}},
  };
  for (const Case& c : cases) {
    const WordList six = Shipped(c.lang, 6);
    const WordList seven = Shipped(c.lang, 7);
    for (const std::string& w : c.absent) {
      EXPECT_FALSE(Holds(w.size() == 6 ? six : seven, w)) << w;
    }
    for (const std::string& w : c.present) {
      EXPECT_TRUE(Holds(w.size() == 6 ? six : seven, w)) << w;
    }
  }
}

}  // namespace
}  // namespace tavik
