// SPDX-License-Identifier: GPL-3.0-or-later
// The countdown of an attempt and the time-out.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "scripted_host.h"

namespace tavik::test {
namespace {

using EngineTimerTest = EngineTest;

TEST_F(EngineTimerTest, FillRoundsHalvesToEven) {
  initial.IntervalTemps = "8";
  Load();
  NewGameWith("BALLONS");
  EXPECT_EQ(m().InfoTimer, "8");
  EXPECT_EQ(m().Temps.fill_style, kFillLeftToRight);
  const int expected_fill[] = {12, 25, 38, 50, 62, 75, 88, 100};  // 12.5 -> 12, 37.5 -> 38
  for (int tick = 1; tick <= 8; ++tick) {
    g().OnTimer1Tick();
    EXPECT_EQ(m().Temps.percent, expected_fill[tick - 1]) << "tick " << tick;
    EXPECT_EQ(m().InfoTimer, std::to_string(8 - tick));
  }
}

TEST_F(EngineTimerTest, CountdownOf30TimesOutOneTickAfterZero) {
  host.player.polls_per_sound = 1;
  initial.ActivationSons = 1;
  Load();
  NewGameWith("BALLONS");
  host.player.played.clear();
  for (int tick = 1; tick <= 30; ++tick) {
    g().OnTimer1Tick();
    ASSERT_EQ(m().InfoTimer, std::to_string(30 - tick));
  }
  EXPECT_EQ(s().AttemptRow, 0);
  EXPECT_EQ(m().Temps.percent, 100);

  g().OnTimer1Tick();
  EXPECT_EQ(host.player.PlayedNames(), std::vector<std::string>{"wtime.wav"});
  // The next row shows the known letters and dots, and a new countdown starts.
  EXPECT_EQ(s().AttemptRow, 1);
  EXPECT_EQ(Row(1), ".......");
  EXPECT_EQ(m().InfoTimer, "30");
  EXPECT_EQ(m().Temps.percent, 0);
  EXPECT_EQ(m().Timer1Interval, kTimer1Interval);
  EXPECT_EQ(s().InputOpen, 1);
}

TEST_F(EngineTimerTest, TimeOutOnTheSixthRowMissesTheWord) {
  initial.IntervalTemps = "5";
  Load();
  NewGameWith("BALLONS");
  for (int row = 0; row < 6; ++row) TimeOut();
  EXPECT_EQ(s().WordsMissed, 1);
  EXPECT_EQ(s().InputOpen, 0);
  EXPECT_EQ(m().Suivant.caption, "<< Next word >>");
  EXPECT_EQ(m().BarState, CommandBarState::kBetweenWords);
  EXPECT_EQ(m().Timer1Interval, 0);
  EXPECT_EQ(m().InfoTimer, "");
}

TEST_F(EngineTimerTest, WordEqualToTheLastAttemptOfThePreviousWordStillTimesOut) {
  initial.IntervalTemps = "5";
  Load();
  NewGameWith("BALLONS");
  Submit("BALLONS");
  g().OnSuivantClick();
  SetHiddenWord("BALLONS");  // the same word comes again
  TimeOut();
  EXPECT_EQ(s().AttemptRow, 1);
}

TEST_F(EngineTimerTest, TicksAreIgnoredWhileTheBoardIsCoveredOrNoAttemptRuns) {
  initial.IntervalTemps = "5";
  Load();
  // Before any game.
  g().OnTimer1Tick();
  EXPECT_EQ(m().InfoTimer, "");
  EXPECT_EQ(s().ElapsedSeconds, 0);

  NewGameWith("BALLONS");
  m().Cache.visible = true;
  for (int i = 0; i < 20; ++i) g().OnTimer1Tick();
  EXPECT_EQ(m().InfoTimer, "5");
  EXPECT_EQ(s().AttemptRow, 0);

  // Between words.
  m().Cache.visible = false;
  Submit("BALLONS");
  const int elapsed = s().ElapsedSeconds;
  for (int i = 0; i < 20; ++i) g().OnTimer1Tick();
  EXPECT_EQ(s().ElapsedSeconds, elapsed);
  EXPECT_EQ(s().WordsPlayed, 1);
}

TEST_F(EngineTimerTest, AnIntervalOfZeroStopsTheCountdownWithoutATimeOut) {
  initial.IntervalTemps = "0";
  Load();
  NewGameWith("BALLONS");
  EXPECT_EQ(m().InfoTimer, "0");
  g().OnTimer1Tick();
  EXPECT_EQ(m().Timer1Interval, 0);
  EXPECT_EQ(s().ElapsedPercent, 0);
  EXPECT_EQ(m().Temps.percent, 0);
  EXPECT_EQ(m().InfoTimer, "0");     // nothing below 0 is shown
  EXPECT_EQ(s().ElapsedSeconds, 2);  // the rest of the tick still ran
  // A stray tick later changes nothing and the attempt can still be played.
  g().OnTimer1Tick();
  EXPECT_EQ(s().AttemptRow, 0);
  Submit("ABRICOT");
  EXPECT_EQ(s().AttemptRow, 1);
}

TEST_F(EngineTimerTest, SubmittingStopsTheCountdownAndTheNextRowRestartsIt) {
  Load();
  NewGameWith("BALLONS");
  for (int i = 0; i < 10; ++i) g().OnTimer1Tick();
  EXPECT_EQ(m().InfoTimer, "20");
  Submit("ABRICOT");
  EXPECT_EQ(m().InfoTimer, "30");
  EXPECT_EQ(s().ElapsedSeconds, 1);
  EXPECT_EQ(s().ElapsedPercent, 0);
  EXPECT_EQ(m().Temps.percent, 0);
}

// The window starts its attempt timer afresh whenever the model counts a
// countdown started: each new attempt, and nothing else.
TEST_F(EngineTimerTest, EveryNewAttemptAndOnlyANewAttemptCountsACountdownStarted) {
  struct Step {
    const char* what;
    std::function<void()> act;
    uint32_t started;  // countdowns started by the step
  };
  Load();
  const std::vector<Step> steps = {
      {"new game", [&] { NewGameWith("BALLONS"); }, 1},
      {"a tick", [&] { g().OnTimer1Tick(); }, 0},
      {"a letter", [&] { Type("A"); }, 0},
      {"an attempt marked", [&] { Type("BRICOT"), Enter(); }, 1},
      {"the attempt's time out", [&] { TimeOut(); }, 1},
      {"the game stopped", [&] { g().StopGame(); }, 0},
      {"new game after the stop", [&] { NewGameWith("BALLONS"); }, 1},
      {"the word found", [&] { Submit("BALLONS"); }, 0},
      {"the next word", [&] { g().OnSuivantClick(); }, 1},
  };
  for (const Step& step : steps) {
    const uint32_t before = m().CountdownsStarted;
    step.act();
    EXPECT_EQ(m().CountdownsStarted - before, step.started) << step.what;
  }
  // The last row timed out opens no further row.
  g().StopGame();
  NewGameWith("BALLONS");
  for (int row = 0; row < 5; ++row) Submit("ABRICOT");
  const uint32_t before = m().CountdownsStarted;
  TimeOut();
  EXPECT_EQ(s().WordsMissed, 1);
  EXPECT_EQ(m().CountdownsStarted, before);
}

}  // namespace
}  // namespace tavik::test
