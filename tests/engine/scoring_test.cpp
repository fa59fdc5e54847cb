// SPDX-License-Identifier: GPL-3.0-or-later
// The score coefficient, the word points and the rank indicator.
#include <gtest/gtest.h>

#include "locale_util.h"
#include "scripted_host.h"

namespace tavik::test {
namespace {

using EngineScoringTest = EngineTest;

// The coefficient and the word points under the C library's locale as the
// game sets it from the player's: a French or German one must not change them.
using ScoringUnderLocale = UnderLocale<EngineTest>;
INSTANTIATE_TEST_SUITE_P(Locales, ScoringUnderLocale, ::testing::ValuesIn(kGameLocales),
                         LocaleTestName);

TEST_P(ScoringUnderLocale, CoefficientFollowsTheDifficultySettings) {
  struct Case {
    const char* option_val;
    const char* aleatoire;
    const char* mot_existant;
    const char* interval;
    const char* poidscore;
  };
  const Case cases[] = {
      {"2", "0", "0", "30", "1,00"},   // the defaults
      {"2", "0", "0", "60", "0,50"},   // the easiest choice
      {"0", "0", "1", "5", "24,00"},   // the hardest choice
      {"0", "1", "0", "30", "2,00"},   // no letter: the place choice does not count
      {"1", "1", "0", "30", "1,75"},   //
      {"1", "0", "0", "30", "1,50"},   //
      {"2", "1", "0", "30", "1,25"},   //
      {"1", "0", "0", "45", "1,00"},   // 1.5 x 30 / 45
      {"2", "0", "0", "7", "4,29"},    // 30 / 7
      {"1", "0", "0", "40", "1,13"},   // 1.125: the half goes up
      {"3", "0", "0", "30", "1,00"},   // no factor for another combination
      {"2", "0", "0", "0", "1,00"},    // no time factor rather than a division by zero
      {"2", "0", "0", "abc", "1,00"},  //
  };
  Load();
  for (const Case& c : cases) {
    g().ChangeSettings([&](GameSettings& st) {
      st.OptionVal = c.option_val;
      st.Aleatoire = c.aleatoire;
      st.MotExistant = c.mot_existant;
      st.IntervalTemps = c.interval;
    });
    g().ComputeScoreCoefficient();
    const GameSettings& st = g().settings();
    EXPECT_EQ(st.Poidscore, c.poidscore)
        << c.option_val << c.aleatoire << c.mot_existant << " " << c.interval;
    EXPECT_EQ(m().VisuPoids.caption, std::string("X ") + c.poidscore);
  }
  EXPECT_FLOAT_EQ(s().Coefficient, 1.0f);
}

TEST_F(EngineScoringTest, CoefficientUsesTheLocaleSeparator) {
  host.separator = '.';
  initial.OptionVal = "1";
  initial.Aleatoire = "1";
  Load();
  EXPECT_EQ(g().settings().Poidscore, "1.75");
  EXPECT_EQ(m().VisuPoids.caption, "X 1.75");
}

TEST_P(ScoringUnderLocale, WordPointsFollowTheTwoDecimalTextAndAreFloored) {
  struct Case {
    const char* poidscore;
    int row;
    const char* score_before;
    const char* score_after;
  };
  const Case cases[] = {
      {"1,00", 0, "21", "121"},   //
      {"1,25", 1, "0", "112"},    // 112.5 rounded down
      {"1,15", 0, "0", "115"},    // exactly 115, whatever the binary noise
      {"0,50", 5, "3", "28"},     //
      {"24,00", 0, "0", "2400"},  //
      {"4,29", 2, "10", "353"},   // 343.2 rounded down, plus 10
      {"1,50", 0, "21", "171"},   //
      {"1,15", 0, "21", "136"},   //
  };
  Load();
  for (const Case& c : cases) {
    g().SetSetting(&GameSettings::Poidscore, c.poidscore);
    s().AttemptRow = static_cast<int16_t>(c.row);
    m().Score.caption = c.score_before;
    g().ScoreFoundWord();
    EXPECT_EQ(m().Score.caption, c.score_after) << c.poidscore << " row " << c.row;
  }
}

TEST_F(EngineScoringTest, WordFoundOnTheSecondRowAddsBothRowsLetterPoints) {
  initial.OptionVal = "2";
  initial.Aleatoire = "1";  // coefficient 1,25
  Load();
  NewGameWith("BALLONS");
  Submit("ABRICOT");  // A, B and O badly placed: 3 points
  EXPECT_EQ(m().Score.caption, "3");
  Submit("BALLONS");
  EXPECT_EQ(m().Score.caption, std::to_string(3 + 21 + 112));
}

TEST_P(ScoringUnderLocale, SevenLettersFoundAtOnceWithTheEasiestSettings) {
  initial.OptionVal = "2";
  initial.Aleatoire = "0";
  initial.MotExistant = "0";
  initial.IntervalTemps = "60";  // X 0,50
  Load();
  EXPECT_EQ(m().VisuPoids.caption, "X 0,50");
  NewGameWith("BALLONS");
  Submit("BALLONS");
  EXPECT_EQ(m().Score.caption, "71");  // 21 letter points and 100 x 0,50
}

TEST_F(EngineScoringTest, RankIndicatorLightsAsFarAsTheScoreWouldRank) {
  struct Case {
    std::vector<int> table;
    int score;
    int lit;
  };
  const std::vector<int> tens = {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};
  const Case cases[] = {
      {{}, 1, 7},       // an empty table: any positive score is the best
      {{}, 0, 0},       //
      {tens, 1001, 7},  //
      {tens, 1000, 6},  // an equal score does not pass
      {tens, 750, 4},   //
      {tens, 650, 3},   //
      {tens, 401, 1},   // rank 6
      {tens, 400, 0},   // rank 7: nothing
      {tens, 100, 0},   // equal to the tenth
  };
  Load();
  for (const Case& c : cases) {
    for (int row = 0; row < 10; ++row) {
      g().score_table().rows[row].score =
          row < static_cast<int>(c.table.size()) ? std::to_string(c.table[row]) : "0";
    }
    g().ResetRankIndicator();
    m().Score.caption = std::to_string(c.score);
    g().UpdateRankIndicator();
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(m().Fond[k], k < c.lit ? LogoLook::kRedSquare : LogoLook::kGreenCircle)
          << "score " << c.score << " shape " << k;
    }
  }
}

TEST_F(EngineScoringTest, RankIndicatorDoesNotSkipAfterThreeWords) {
  Load();
  s().WordsPlayed = 3;
  g().ResetRankIndicator();
  m().Score.caption = "5";
  g().UpdateRankIndicator();
  EXPECT_EQ(m().Fond[6], LogoLook::kRedSquare);
}

}  // namespace
}  // namespace tavik::test
