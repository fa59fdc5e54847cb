// The four dictionaries a fresh installation holds, and the generator that
// makes them from Debian's word lists.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/word_list.h"
#include "test_util.h"
#include "text/file_io.h"

namespace tavik {
namespace {

struct Shipped {
  const char* name;
  int length;
};
constexpr Shipped kShipped[] = {
    {"tavik98.da6", 6}, {"tavik98.da7", 7}, {"tavik98.dk6", 6}, {"tavik98.dk7", 7}};

std::string DataFile(const char* name) {
  return std::string(TAVIK_SOURCE_DIR "/data/") + name;
}

TEST(ShippedDictionary, LoadsAsStrictlyAscendingCapitals) {
  for (const Shipped& s : kShipped) {
    SCOPED_TRACE(s.name);
    WordList list;
    ASSERT_EQ(LoadDictionary(DataFile(s.name), s.length, list), LoadResult::kLoaded);
    EXPECT_GE(list.WordCount(), 2000);
    EXPECT_LE(list.entries.size(), static_cast<size_t>(kMaxWordCount));
    for (size_t i = 0; i < list.entries.size(); ++i) {
      const std::string& e = list.entries[i];
      ASSERT_EQ(e.size(), 7u) << i;
      for (int k = 0; k < s.length; ++k) {
        ASSERT_TRUE(e[static_cast<size_t>(k)] >= 'A' && e[static_cast<size_t>(k)] <= 'Z') << e;
      }
      if (s.length == 6) {
        ASSERT_EQ(e[6], ' ') << e;
      }
      if (i > 0) {
        ASSERT_LT(list.entries[i - 1], e);
      }
    }
    // Nothing in the file beyond the records the count announces.
    EXPECT_EQ(DictionaryBytes(list), test::ReadBytes(DataFile(s.name)));
  }
}

#ifdef TAVIK_MAKE_DICTIONARIES

// Runs the generator with the given arguments; its exit status, its output in
// `output`.
int RunGenerator(const std::string& args, const test::TempDir& dir, std::string* output) {
  const std::string log = dir.File("generator.log");
  const std::string command =
      std::string("'" TAVIK_MAKE_DICTIONARIES "' ") + args + " >'" + log + "' 2>&1";
  const int status = std::system(command.c_str());
  *output = test::ReadBytes(log);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A small tree of word lists laid out as the Debian packages install them.
class DictionaryGenerator : public ::testing::Test {
 protected:
  void Write(const std::string& relative, std::string_view text) {
    const std::filesystem::path path = std::filesystem::path(root_.path()) / relative;
    std::filesystem::create_directories(path.parent_path());
    test::WriteBytes(path.string(), text);
  }

  void WriteSources() {
    Write("usr/share/hunspell/fr.dic",
          "19\n"
          "éclair/S. po:nom is:mas\n"
          "œillet/S. po:nom is:mas\n"
          "garçon/S. po:nom is:mas\n"
          "tænia/S. po:nom is:mas\n"
          "pécher/a0p+ po:v1_i____zz\n"
          "pêcher/a0p+ po:v1__t___zz\n"
          "annales po:nom is:fem is:pl\n"
          "boréals po:adj is:mas is:pl\n"
          "Barbade/L'D'Q' po:nom is:fem is:inv\n"
          "abader po:infi\n"
          "xxviii po:nbro\n"
          "arc-en-ciel/D'Q' po:nom is:mas\n"
          "aujourd'hui po:adv\n"
          "chapeau/X. po:nom is:mas\n"  // not in the second list
          "cheval po:nom is:mas\n"      // 6 letters, both lists
          "maison/S. po:nom is:fem\n"
          "ruban/S. po:nom is:mas\n"  // 5 letters
          "pompier/S. po:nom is:mas\n"
          "xviiiᵉ po:adj\n");
    Write("usr/share/dict/french",
          "Barbade\nabader\nannales\narc-en-ciel\naujourd'hui\nboréals\ncheval\néclair\n"
          "éclairs\ngarçon\nmaison\npompier\npécher\npêcher\nruban\ntænia\nxxviii\nœillet\n");
    const std::string scowl = "usr/share/dict/scowl/";
    for (const char* kind : {"english-words", "british-words"}) {
      for (const char* size : {"10", "20", "35", "40", "50"}) {
        Write(scowl + kind + "." + size, "");
      }
    }
    Write(scowl + "english-words.10",
          "basket\nbaskets\ncarry\ncarrier\nhappy\nhappier\nhappiest\nbig\nbigger\nbiggest\n"
          "walk\nwalked\nstop\nstopped\nmake\nmaking\nmorning\nbox\nboxes\nbaby\nbabies\n"
          "Boston\ncat's\no'clock\nrésumé\n");
    Write(scowl + "british-words.50", "colour\ncolours\nfoetus\n");
  }

  std::vector<std::string> Words(const std::string& dir, const char* name, int length) {
    WordList list;
    EXPECT_EQ(LoadDictionary(dir + "/" + name, length, list), LoadResult::kLoaded) << name;
    std::vector<std::string> words;
    for (const auto& e : list.entries) words.push_back(e.substr(0, static_cast<size_t>(length)));
    return words;
  }

  test::TempDir root_;
  test::TempDir out_;
};

TEST_F(DictionaryGenerator, KeepsFoldedCommonWordsOfSixAndSevenLetters) {
  WriteSources();
  std::string output;
  ASSERT_EQ(RunGenerator("--root '" + root_.path() + "' --min-words 1 '" + out_.path() + "'", out_,
                         &output),
            0)
      << output;
  struct Case {
    const char* name;
    int length;
    std::vector<std::string> words;
  } cases[] = {
      // Accents and ligatures folded, two spellings made one; proper nouns,
      // plural adjectives, rare infinitives, numerals, hyphens, apostrophes
      // and words missing from either list left out.
      {"tavik98.da6", 6, {"CHEVAL", "ECLAIR", "GARCON", "MAISON", "PECHER", "TAENIA"}},
      {"tavik98.da7", 7, {"ANNALES", "OEILLET", "POMPIER"}},
      // Plurals, pasts, participles and superlatives of listed words left out;
      // a word that only looks like one (CARRIER, MORNING) stays.
      {"tavik98.dk6", 6, {"BASKET", "BIGGER", "COLOUR", "FOETUS", "RESUME"}},
      {"tavik98.dk7", 7, {"CARRIER", "MORNING"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Words(out_.path(), c.name, c.length), c.words) << c.name;
  }
}

TEST_F(DictionaryGenerator, RefusesMissingListsAndTooFewWords) {
  std::string output;
  EXPECT_EQ(RunGenerator("--root '" + root_.path() + "' '" + out_.path() + "'", out_, &output), 1);
  EXPECT_NE(output.find("missing word list"), std::string::npos) << output;

  WriteSources();
  EXPECT_EQ(RunGenerator("--root '" + root_.path() + "' '" + out_.path() + "'", out_, &output), 1);
  EXPECT_NE(output.find("outside 2000"), std::string::npos) << output;
  EXPECT_FALSE(FileExists(out_.File("tavik98.da6")));
}

TEST_F(DictionaryGenerator, ManifestTellsWhetherTheSourcesAreTheSame) {
  WriteSources();
  const std::string manifest = out_.File("sources.txt");
  const std::string base = "--root '" + root_.path() + "' --min-words 1 ";
  std::string output;
  ASSERT_EQ(
      RunGenerator(base + "--manifest '" + manifest + "' '" + out_.path() + "'", out_, &output), 0)
      << output;
  EXPECT_EQ(RunGenerator(base + "--expect-sources '" + manifest + "' '" + out_.path() + "'", out_,
                         &output),
            0)
      << output;

  Write("usr/share/dict/french", "maison\n");
  EXPECT_EQ(RunGenerator(base + "--expect-sources '" + manifest + "' '" + out_.path() + "'", out_,
                         &output),
            77)
      << output;
}

TEST(ShippedDictionary, RegeneratingGivesTheSameBytes) {
  test::TempDir out;
  std::string output;
  const int status = RunGenerator(
      "--expect-sources '" TAVIK_SOURCE_DIR "/tools/dictionary_sources.txt' '" + out.path() + "'",
      out, &output);
  if (status == 77) GTEST_SKIP() << "the word lists the dictionaries come from: " << output;
  ASSERT_EQ(status, 0) << output;
  for (const Shipped& s : kShipped) {
    EXPECT_EQ(test::ReadBytes(out.File(s.name)), test::ReadBytes(DataFile(s.name))) << s.name;
  }
}

#endif  // TAVIK_MAKE_DICTIONARIES

}  // namespace
}  // namespace tavik
