// SPDX-License-Identifier: GPL-3.0-or-later
// Marking a submitted attempt, the word check and what follows a mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_host.h"
#include "text/text_table.h"

namespace tavik::test {
namespace {

class EngineEvaluationTest : public EngineTest {
 protected:
  std::string Markers(int row) {
    std::string text;
    for (int c = 7 * row; c < 7 * row + g().WordLength(); ++c) {
      const Marker mk = m().Shape2[c];
      text += mk == Marker::kWellPlaced ? 'W' : mk == Marker::kBadlyPlaced ? 'B' : '-';
    }
    return text;
  }
};

TEST_F(EngineEvaluationTest, MarksRepeatedLettersOnce) {
  struct Case {
    const char* hidden;
    const char* attempt;
    const char* markers;  // W well placed, B badly placed, - absent
    int points;
  };
  const Case cases[] = {
      // Both L of the hidden word are taken by the well-placed pass.
      {"BALLON ", "LLLLLL", "--WW--", 6},
      // L takes the first L of the hidden word.
      {"BALLON ", "LABOUR", "BWBB--", 6},
      // The first L takes the L at position 4: the one at 3 is well placed.
      {"BALLON ", "OLLAAA", "BBWB--", 6},
      // The hidden word holds a letter twice, the attempt once.
      {"BALLON ", "LUTINS", "B---B-", 2},
      // The attempt holds a letter more often than the hidden word, none in place.
      {"CERISE ", "EAEAEA", "B-B---", 2},
  };
  initial.Nombre = "6";
  Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hidden) + " / " + c.attempt);
    g().StopGame();
    NewGameWith(c.hidden);
    Submit(c.attempt);
    EXPECT_EQ(Markers(0), c.markers);
    EXPECT_EQ(Row(0), c.attempt);
    EXPECT_EQ(m().Score.caption, std::to_string(c.points));
  }
}

TEST_F(EngineEvaluationTest, SevenLetterWordFoundAtOnceScores121) {
  initial.OptionVal = "2";  // the default settings: coefficient 1,00
  Load();
  NewGameWith("BALLONS");
  Submit("BALLONS");
  EXPECT_EQ(Markers(0), "WWWWWWW");
  EXPECT_EQ(m().Score.caption, "121");  // 21 letter points and 100 for the word
  EXPECT_EQ(s().InputOpen, 0);
}

TEST_F(EngineEvaluationTest, WellPlacedLettersAreCarriedToEveryLaterRow) {
  initial.Nombre = "6";
  Load();
  NewGameWith("BALLON ");
  Submit("LLLLLL");
  EXPECT_EQ(Row(1), "..LL..");
  // A later attempt with other letters at those places does not hide them.
  Submit("CERISE");
  EXPECT_EQ(Row(1), "CERISE");
  EXPECT_EQ(Row(2), "..LL..");
  EXPECT_EQ(s().AttemptRow, 2);
  EXPECT_EQ(m().InfoTimer, "30");
  EXPECT_EQ(m().Timer1Interval, kTimer1Interval);
  // The seventh column of a 6-letter board is never written.
  for (int row = 0; row < 6; ++row) EXPECT_EQ(m().Label1[7 * row + 6], "");
}

TEST_F(EngineEvaluationTest, WithoutWordCheckAnyLettersAreMarked) {
  Load();
  NewGameWith("BALLONS");
  Submit("ZZZZZZZ");
  EXPECT_EQ(host.Count("AjoutMot"), 0);
  EXPECT_EQ(Markers(0), "-------");
  EXPECT_EQ(s().AttemptRow, 1);
}

TEST_F(EngineEvaluationTest, KnownWordPassesTheCheckAndClearsTheMessage) {
  initial.MotExistant = "1";
  Load();
  NewGameWith("BALLONS");
  m().Alerteur.caption = "old";
  Submit("CAMIONS");
  EXPECT_EQ(host.Count("AjoutMot"), 0);
  EXPECT_EQ(m().Alerteur.caption, "");
  EXPECT_EQ(Markers(0), "-W--WWW");
}

// The word check at both lengths: the list's first and last words and one
// between are known; a word missing from the list is not. Six-letter words
// are held with a trailing space the typed word lacks.
TEST_F(EngineEvaluationTest, WordCheckKnowsTheListsWordsAtBothLengths) {
  struct Case {
    const char* nombre;
    const char* hidden;
    std::vector<std::string> known;
    const char* unknown;
  };
  const Case cases[] = {
      {"7", "CAMIONS", {"ABRICOT", "DOMAINE", "HORLOGE"}, "BALLONZ"},
      {"6", "CERISE ", {"BALLON", "FLEURS", "OLIVES"}, "BALLOT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nombre);
    initial.Nombre = c.nombre;
    initial.MotExistant = "1";
    host.log.clear();
    Load();
    NewGameWith(c.hidden);
    for (size_t i = 0; i < c.known.size(); ++i) {
      Submit(c.known[i]);
      EXPECT_EQ(host.Count("AjoutMot"), 0) << c.known[i];
      EXPECT_EQ(Row(static_cast<int>(i)), c.known[i]);
    }
    host.add_word_answers = {1};
    Submit(c.unknown);
    EXPECT_EQ(host.Count("AjoutMot"), 1);
    EXPECT_EQ(m().Alerteur.caption, "Word unknown !");
  }
}

TEST_F(EngineEvaluationTest, RefusedUnknownWordLosesTheAttemptUnmarked) {
  initial.MotExistant = "1";
  Load();
  const std::string file_before = ReadBytes(dir.File("tavik98.dk7"));
  NewGameWith("BALLONS");
  host.add_word_answers = {1};
  Submit("ZZZZZZZ");
  EXPECT_EQ(host.Count("AjoutMot"), 1);
  EXPECT_TRUE(host.cache_seen_during_dialog);
  EXPECT_FALSE(m().Cache.visible);
  EXPECT_EQ(m().Cache.back, m().BackColour);
  EXPECT_EQ(m().Alerteur.caption, "Word unknown !");
  EXPECT_EQ(Row(0), ".......");  // the attempt never reaches the board
  EXPECT_EQ(Markers(0), "-------");
  EXPECT_EQ(s().AttemptRow, 1);
  EXPECT_EQ(Row(1), ".......");
  EXPECT_EQ(m().InfoTimer, "30");
  EXPECT_EQ(m().Timer1Interval, kTimer1Interval);
  EXPECT_EQ(g().word_list().WordCount(), 8);
  EXPECT_EQ(ReadBytes(dir.File("tavik98.dk7")), file_before);
  EXPECT_EQ(InputRow(), "_______");
}

TEST_F(EngineEvaluationTest, AddedUnknownWordIsMarkedAndKnownFromThenOn) {
  initial.MotExistant = "1";
  Load();
  NewGameWith("BALLONS");
  host.add_word_answers = {0};
  Submit("AAAAAAA");
  EXPECT_EQ(m().Alerteur.caption, "Word added !");
  EXPECT_EQ(Markers(0), "-W-----");
  EXPECT_EQ(g().word_list().WordCount(), 9);
  EXPECT_EQ(g().word_list().entries[0], "AAAAAAA");
  EXPECT_EQ(ReadBytes(dir.File("tavik98.dk7")).substr(0, 14), " 9     AAAAAAA");

  Submit("AAAAAAA");
  EXPECT_EQ(host.Count("AjoutMot"), 1);
  EXPECT_EQ(s().AttemptRow, 2);
}

// A file counts 32 767 words at the most: Yes on a full list adds nothing,
// beeps as the dictionary manager does, and does not claim the word was
// added; the attempt still counts, as after any Yes.
TEST_F(EngineEvaluationTest, YesOnAFullListAddsNothingAndSaysNothingWasAdded) {
  initial.MotExistant = "1";
  Load();
  NewGameWith("BALLONS");
  const std::string file_before = ReadBytes(dir.File("tavik98.dk7"));
  WordList& list = g().word_list();
  list.entries.resize(kMaxWordCount, "ZZZZZZZ");  // sorted: the eight words come first
  host.add_word_answers = {0};
  Submit("AAAAAAA");
  EXPECT_EQ(host.Count("AjoutMot"), 1);
  EXPECT_EQ(host.beeps, 1);
  EXPECT_EQ(list.WordCount(), kMaxWordCount);
  EXPECT_EQ(list.entries[0], "ABRICOT");
  EXPECT_EQ(ReadBytes(dir.File("tavik98.dk7")), file_before);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(m().Alerteur.caption, "Word unknown !");
  EXPECT_EQ(Markers(0), "-W-----");  // marked as after any Yes
  EXPECT_EQ(s().AttemptRow, 1);

  // The next Yes that does add a word is announced again.
  list.entries.resize(8);
  host.add_word_answers = {0};
  Submit("AAAAAAA");
  EXPECT_EQ(host.beeps, 1);
  EXPECT_EQ(m().Alerteur.caption, "Word added !");
  EXPECT_EQ(list.WordCount(), 9);
}

TEST_F(EngineEvaluationTest, FailedDictionaryWriteIsReportedAndTheAttemptGoesOn) {
  initial.MotExistant = "1";
  Load();
  NewGameWith("BALLONS");
  host.add_word_answers = {0};
  m().NomFichier = dir.File("missing/tavik98.dk7");
  Submit("AAAAAAA");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, JoinLines("Write failure !", "Please re-initialize the game."));
  EXPECT_EQ(host.messages[0].style, kStyleStop);
  EXPECT_EQ(g().word_list().WordCount(), 9);  // the word stays added in memory
  EXPECT_EQ(Markers(0), "-W-----");
}

TEST_F(EngineEvaluationTest, RefusalOnTheSixthRowMissesTheWord) {
  initial.MotExistant = "1";
  Load();
  NewGameWith("BALLONS");
  for (int row = 0; row < 5; ++row) Submit("CAMIONS");
  ASSERT_EQ(s().AttemptRow, 5);
  host.add_word_answers = {1};
  Submit("ZZZZZZZ");
  EXPECT_EQ(s().WordsMissed, 1);
  EXPECT_EQ(s().InputOpen, 0);
  EXPECT_EQ(m().Alerteur.caption, JoinLines("The word was", "BALLONS"));
  EXPECT_TRUE(m().Suivant.visible);
  EXPECT_EQ(m().Suivant.caption, "<< Next word >>");
}

TEST_F(EngineEvaluationTest, FindAttemptStopsWhereTheSearchEnds) {
  struct Case {
    const char* attempt;
    int index;
  };
  // Eight words: the first probe is entry 3.
  const Case cases[] = {
      {"DOMAINE", 3}, {"ABRICOT", 0}, {"HORLOGE", 7}, {"BALLONS", 1},
      {"AAAAAAA", 0}, {"ZZZZZZZ", 7}, {"CZZZZZZ", 2},
  };
  Load();
  for (const Case& c : cases) {
    m().Mot2 = c.attempt;
    EXPECT_EQ(g().FindAttempt(), c.index) << c.attempt;
  }
}

TEST_F(EngineEvaluationTest, EmptyListMakesEveryAttemptUnknown) {
  initial.MotExistant = "1";
  Load();
  NewGameWith("BALLONS");
  g().word_list().entries.clear();
  m().Mot2 = "BALLONS";
  EXPECT_EQ(g().FindAttempt(), -1);
  host.add_word_answers = {1};
  Submit("BALLONS");
  EXPECT_EQ(host.Count("AjoutMot"), 1);
}

}  // namespace
}  // namespace tavik::test
