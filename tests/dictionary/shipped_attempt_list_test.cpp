// SPDX-License-Identifier: GPL-3.0-or-later
// The attempt lists a fresh installation holds, with the dictionaries beside
// them, as the word check uses them: every form of a real word counts, junk
// and proper nouns do not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/attempt_list.h"
#include "dictionary/word_list.h"
#include "text/paths.h"

namespace tavik {
namespace {

std::string DataFile(const std::string& name) {
  return std::string(TAVIK_SOURCE_DIR "/data/") + name;
}

// The check of an attempt: in the dictionary or in the attempt list.
struct Check {
  WordList dictionary;
  AttemptList attempts;
  bool Counts(const std::string& word) const {
    return FindWord(dictionary, word).found || attempts.Contains(word);
  }
};

Check Load(const char* langage, int length) {
  Check check;
  EXPECT_EQ(LoadDictionary(DataFile(DictionaryFileName(langage, length)), length, check.dictionary),
            LoadResult::kLoaded);
  EXPECT_EQ(LoadAttemptList(DataFile(AttemptListFileName(langage, length)), length, check.attempts),
            AttemptListRead::kRead);
  return check;
}

struct Case {
  const char* langage;  // "0" French, "1" English
  int length;
  std::vector<std::string> accepted;
  std::vector<std::string> refused;
};

// Base forms, plurals, conjugated forms, feminines, participles and, in
// English, comparatives and both spellings; refused: letters repeated,
// blocklisted words, proper nouns.
const Case kCases[] = {
    {"0",
     6,
     {"MAISON", "CHEVAL", "MANGER",   // base forms
      "CHIENS", "JOLIES", "BELLES",   // plurals
      "MANGEZ", "AIMAIS",             // conjugated
      "PLEINE", "ALLIEE",             // feminines
      "VENDUE", "FINIES", "VOULUS"},  // participles
     {"AAAAAA", "ABABAB", "ZZZZZZ", "SALOPE", "LONDON", "BERLIN", "NICOLE"}},
    {"0",
     7,
     {"CHANTER", "HEUREUX",                        // base forms
      "MAISONS", "PRISONS", "ANCIENS", "CHEVAUX",  // plurals
      "FINIRAI", "JOUERAS", "AIMIONS", "DORMAIS",  // conjugated
      "CHIENNE", "GRANDES",                        // feminines
      "VENDUES", "PARTIES", "VOULUES"},            // participles
     {"ABABABA", "AAAAAAA", "CONNARD", "ENGLAND", "CHARLES", "ANTOINE"}},
    {"1",
     6,
     {"COLOUR", "SOMBER",                      // base forms
      "HOUSES", "ARMORS",                      // plurals
      "WALKED", "PLAYED", "THINKS", "WRITES",  // -ED, third persons
      "BIGGER", "TALLER",                      // comparatives
      "SOMBRE", "COLORS"},                     // the other spellings
     {"AAAAAA", "ABABAB", "WANKER", "LONDON", "BERLIN", "GEORGE"}},
    {"1",
     7,
     {"THOUGHT", "THEATER", "THEATRE",                        // base forms, both spellings
      "COLOURS", "FLAVORS", "CENTRES", "CENTERS",             // plurals, both spellings
      "PLAYING", "WALKING", "CARRIED", "WATCHES", "WRITTEN",  // -ING, -ED, participles
      "BIGGEST", "HAPPIER", "TALLEST",                        // comparatives, superlatives
      "OXIDISE", "OXIDIZE"},                                  // both spellings
     {"AAAAAAA", "ABABABA", "BASTARD", "ENGLAND", "CHARLES", "MICHAEL", "RICHARD"}},
};

TEST(ShippedAttemptList, EveryFormOfARealWordCountsAndNothingElse) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(AttemptListFileName(c.langage, c.length));
    const Check check = Load(c.langage, c.length);
    for (const std::string& word : c.accepted) EXPECT_TRUE(check.Counts(word)) << word;
    for (const std::string& word : c.refused) EXPECT_FALSE(check.Counts(word)) << word;
  }
}

// The inflected forms are in the attempt list, not in the dictionary, whose
// words are the hidden words: the list is what makes them count.
TEST(ShippedAttemptList, InflectedFormsComeFromTheListAlone) {
  const struct {
    const char* langage;
    int length;
    const char* word;
  } forms[] = {{"0", 6, "CHIENS"}, {"0", 6, "MANGEZ"}, {"0", 7, "FINIRAI"},
               {"1", 6, "HOUSES"}, {"1", 6, "WALKED"}, {"1", 7, "PLAYING"}};
  for (const auto& f : forms) {
    SCOPED_TRACE(f.word);
    const Check check = Load(f.langage, f.length);
    EXPECT_FALSE(FindWord(check.dictionary, f.word).found);
    EXPECT_TRUE(check.attempts.Contains(f.word));
  }
}

}  // namespace
}  // namespace tavik
