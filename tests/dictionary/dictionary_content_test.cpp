// SPDX-License-Identifier: GPL-3.0-or-later
// What the four shipped dictionaries hold, read through the game's own loader:
// no word of the blocklists, every everyday word of the must-accept lists,
// no plain inflection or name, and enough words to play with. And what the
// attempt lists beside them hold: every form of a word, the dictionary's words
// included, and nothing a player should not be credited for.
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

// The words of a shipped attempt list, checked for its format on the way: one
// word of `length` capitals a line, LF line ends, strictly ascending.
std::set<std::string> Attempts(const Language& lang, int length) {
  const std::string name = std::string("tavik98.t") + (lang.code[0] == '0' ? "a" : "k") +
                           std::to_string(length);
  const std::string text = test::ReadBytes(TAVIK_SOURCE_DIR "/data/" + name);
  std::set<std::string> words;
  std::string previous;
  size_t start = 0;
  EXPECT_FALSE(text.empty()) << name;
  EXPECT_TRUE(text.empty() || text.back() == '\n') << name << ": the last line has no line end";
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const std::string word = text.substr(start, end - start);
    start = end == std::string::npos ? text.size() : end + 1;
    if (static_cast<int>(word.size()) != length || !GameWord(word)) {
      ADD_FAILURE() << name << ": \"" << word << "\" is not a word of " << length << " capitals";
      continue;
    }
    EXPECT_LT(previous, word) << name << ": out of order or repeated";
    previous = word;
    words.insert(word);
  }
  return words;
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
    const std::set<std::string> attempts[] = {Attempts(lang, 6), Attempts(lang, 7)};
    for (const std::string& w : blocked) {
      // A misspelt entry (lower case, accent, wrong length) would block nothing.
      ASSERT_TRUE(GameWord(w)) << w;
      EXPECT_FALSE(Holds(w.size() == 6 ? six : seven, w)) << w;
      EXPECT_EQ(attempts[w.size() - 6].count(w), 0u) << w << " is an accepted attempt";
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
        "LINEMEN", "LOOTED", "PASTED", "BASKETS", "WALKED",
        // participles, even used as adjectives
        "DOOMED", "SCENTED", "SETTLED", "EXCITED", "MARRIED", "AMAZING", "BROKEN",
        // a noun used in the plural, a word of one author's fiction, an
        // adjective of a people
        "TROUSER", "SCISSOR", "HOBBIT", "FRENCH",
        // literary and archaic words
        "JOCULAR", "SECLUDE", "THEREON", "PHYSIC",
        // an -ING form whose noun is a mine's, a prefix written alone
        "WORKING", "PSEUDO",
        // words used with a capital first: a proper adjective, names
        "PACIFIC", "SOVIET", "PHOEBE", "SAWYER", "NEWTON"},
       {"MORNING", "EVENING", "WEDDING", "CLOTHES", "SPECIES", "BASKET",
        // nouns of their own beside a verb, a word of its own beside a plural
        "HUNTING", "OPENING", "READING", "SAILING", "THOUGHT", "RAGGED", "PARENT",
        // words also written with a capital, known in small letters
        "TURKEY", "POLISH", "AUGUST", "HUNTER", "PHOENIX", "JASMINE", "BOURBON", "LISTEN"}},
      {{"0", "fr"},
       {"ZYTHUM", "REZZOU", "BICHOF", "UREIDE", "ECCEITE", "JABLOIR", "MELAENA", "WURMIEN",
        "NESCAFE", "MAISONS", "LONDRES", "JOSEPH",
        // feminine adjectives, participles and verb forms, an English word,
        // words of a fixed phrase
        "GRANDE", "CHAUDE", "PRIVEE", "IMPOLIE", "REMONTE", "ACCORDE", "CENTER", "PRIORI",
        "ECHEANT",
        // minerals, an element, a plant, an insect, a reptile
        "ALBITE", "STIBINE", "RUTILE", "ASTATE", "CALLUNE", "MACHAON", "GAVIAL", "ONDATRA",
        // rare words of the letter A, which the small dictionaries list fully
        "ACCOTER", "ACETATE", "AERONEF", "ALCALI", "AUBADE",
        // a feminine pronoun, a region's and a language's word, a feminine
        // noun known only through its masculine
        "AUCUNE", "MORAVE", "QUECHUA", "PAONNE"},
       {"PLANTE", "COMMUNE", "DROITE", "COUSINE", "EPOUSE", "MOYENNE", "QUATRE", "MAISON",
        // nouns of their own beside a verb form or a feminine adjective
        "ENTREE", "SORTIE", "THEIERE", "CENTRE", "FOURMI",
        // frequent or everyday words of the letter A, of a people, of a woman
        "ABEILLE", "AGNEAU", "CHINOIS", "BRETON", "BERGERE"}},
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

// The judged lists of tools/: a misspelt entry (lower case, accent, wrong
// length) would keep or leave out nothing. A word left out is still a word
// players may type, and is never drawn.
TEST(ShippedDictionaryContent, JudgedListsHoldGameWordsAndLeftOutWordsAreOnlyAttempts) {
  for (const char* name : {"dictionary_forms_kept_fr.txt", "dictionary_forms_kept_en.txt",
                           "dictionary_trade_words_fr.txt", "dictionary_left_out_fr.txt",
                           "dictionary_left_out_en.txt"}) {
    SCOPED_TRACE(name);
    for (const std::string& w : ToolList(name)) {
      EXPECT_TRUE(GameWord(w)) << w;
    }
  }
  for (const Language& lang : kLanguages) {
    const std::string name = std::string("dictionary_left_out_") + lang.lists + ".txt";
    SCOPED_TRACE(name);
    const WordList lists[] = {Shipped(lang, 6), Shipped(lang, 7)};
    const std::set<std::string> attempts[] = {Attempts(lang, 6), Attempts(lang, 7)};
    for (const std::string& w : ToolList(name)) {
      if (!GameWord(w)) continue;
      EXPECT_FALSE(Holds(lists[w.size() - 6], w)) << w;
      EXPECT_EQ(attempts[w.size() - 6].count(w), 1u) << w;
    }
  }
}

TEST(ShippedAttemptList, HoldsEveryWordOfItsDictionary) {
  for (const Language& lang : kLanguages) {
    for (int length : {6, 7}) {
      SCOPED_TRACE(DictionaryFileName(lang.code, length));
      const std::set<std::string> attempts = Attempts(lang, length);
      // Several times the dictionary: the forms of its words and rarer words.
      EXPECT_GE(attempts.size(), 3 * static_cast<size_t>(kFewestWords));
      for (const std::string& entry : Shipped(lang, length).entries) {
        const std::string w = entry.substr(0, static_cast<size_t>(length));
        EXPECT_EQ(attempts.count(w), 1u) << w;
      }
    }
  }
}

// The forms players type that the dictionaries leave out, each kind of form
// once, and the strings no list of real words holds.
TEST(ShippedAttemptList, AcceptsEveryFormOfAWordAndNothingElse) {
  struct Case {
    Language lang;
    std::vector<std::string> accepted;
    std::vector<std::string> refused;
  } cases[] = {
      {{"0", "fr"},
       {// plurals, of nouns and of adjectives, irregular ones included
        "CHIENS", "CHEVAUX", "NOYAUX", "GRANDES",
        // feminines, participles
        "PLEINE", "CHAUDES", "AIMEES", "VENDUES", "PARTIES",
        // conjugated forms at several tenses and persons
        "MANGEZ", "MANGIEZ", "FINIRAI", "IRAIENT", "SOYONS", "VOULUT",
        // base forms, and a word the dictionary keeps for the hidden words
        "MAISON", "QUATRE", "COUSINE"},
       {// a repeated letter, proper nouns, a form cut before an apostrophe,
        // blocked words and their inflections, an English word
        "AAAAAA", "NANTES", "TOULON", "MICHEL", "LORSQU", "PUTAIN", "ENCULES", "SALOPES",
        "WALKED"}},
      {{"1", "en"},
       {// plurals, third persons, pasts, -ING, comparatives, superlatives
        "HOUSES", "WOLVES", "WALKED", "PLAYED", "PLAYING", "THOUGHT", "BIGGER", "HAPPIER",
        "BIGGEST",
        // British, American and Canadian spellings alike
        "SOMBRE", "SOMBER", "OXIDISE", "OXIDIZE", "COLOUR", "COLORS", "CENTRES", "CENTERS",
        "DEFENCE", "DEFENSE", "GREYER", "GRAYEST", "SPELLED",
        // base forms
        "BASKET", "MORNING"},
       {// a repeated letter, proper nouns, an abbreviation, blocked words and
        // their inflections, a French form
        "AAAAAA", "MICHAEL", "GERMANY", "LONDON", "NASDAQ", "NIGGERS", "TOSSERS", "MANGEZ"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang.lists);
    const std::set<std::string> attempts[] = {Attempts(c.lang, 6), Attempts(c.lang, 7)};
    for (const std::string& w : c.accepted) {
      EXPECT_EQ(attempts[w.size() - 6].count(w), 1u) << w << " is refused";
    }
    for (const std::string& w : c.refused) {
      EXPECT_EQ(attempts[w.size() - 6].count(w), 0u) << w << " is accepted";
    }
  }
}

}  // namespace
}  // namespace tavik
