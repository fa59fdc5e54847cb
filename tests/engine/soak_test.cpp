// SPDX-License-Identifier: GPL-3.0-or-later
// A long seeded run of random play that checks the game's invariants after
// every input.
#include <gtest/gtest.h>

#include <random>

#include "scripted_host.h"

namespace tavik::test {
namespace {

class EngineSoakTest : public EngineTest {
 protected:
  // Picks an integer in [0, n) from the test's own generator.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

  void RandomSettings() {
    g().ChangeSettings([this](GameSettings& st) {
      st.OptionVal = std::to_string(Pick(3));
      st.Aleatoire = std::to_string(Pick(2));
      st.MotExistant = Chance(0.2) ? "1" : "0";
      st.IntervalTemps = Chance(0.5) ? "5" : "7";
      st.Typeclavier = std::to_string(Pick(2));
    });
    g().ComputeScoreCoefficient();
    g().ApplyKeyboardLayout();
  }

  // One random input of the player or of the window's timers.
  void RandomInput() {
    const int n = g().WordLength();
    const int action = Pick(20);
    if (action < 10) {  // a letter, mostly the right one
      const int cursor = s().CursorPos;
      int code = 'A' + Pick(26);
      if (cursor < n && Chance(0.85)) code = m().Mot1[cursor];
      if (Chance(0.3)) code += 32;
      g().OnKeyPress(code);
      if (Chance(0.95)) g().OnKeyUp(code, 0);
      return;
    }
    switch (action) {
      case 10:
        g().OnKeyPress(Chance(0.75) ? kCodeEnter : kCodeBackspace);
        g().OnKeyUp(0, 0);
        break;
      case 11:
        g().OnKeyPress(Pick(256));
        if (Chance(0.5)) g().OnKeyUp(0, 0);
        break;
      case 12:
        g().OnKeyDown(kCodeDelete, 0);
        if (Chance(0.7)) g().OnKeyUp(kCodeDelete, 0);
        break;
      case 13: {
        const int key = 1 + Pick(30);
        const int button = Chance(0.8) ? kLeftButton : kRightButton;
        g().OnKeyMouseDown(key, button);
        g().OnKeyMouseUp(key, button);
        break;
      }
      case 14:
        for (int i = Pick(3); i >= 0; --i) g().OnTimer1Tick();
        break;
      case 15:
        g().OnMontreTick();
        break;
      case 16:
        if (m().Suivant.visible) g().OnSuivantClick();
        break;
      case 17:
        if (Chance(0.01)) g().RunCommand(0);  // stop, with the save question between words
        break;
      case 18:
        if (Chance(0.5)) {
          g().HoverButton(Pick(8));
        } else {
          g().UnhoverButtons();
        }
        break;
      case 19:
        if (Chance(0.05)) g().OnResize();  // minimized or restored
        break;
    }
  }

  void CheckInvariants() {
    const MainWindowModel& mm = m();
    const GameState& st = s();
    const char* caption = mm.BarState == CommandBarState::kIdle         ? "New game"
                          : mm.BarState == CommandBarState::kWordInPlay ? "Stop game"
                                                                        : "Stop/Save";
    ASSERT_EQ(mm.Bouton[0].caption, caption);
    // Input is open only during an attempt.
    if (mm.BarState != CommandBarState::kWordInPlay || mm.Suivant.visible) {
      ASSERT_EQ(st.InputOpen, 0);
    }
    // The countdown runs only during an attempt.
    if (mm.Timer1Interval != 0) {
      ASSERT_EQ(st.InputOpen, 1);
      ASSERT_EQ(mm.BarState, CommandBarState::kWordInPlay);
    }
    // The input row holds CursorPos capital letters and nothing after them.
    if (st.InputOpen == 1) {
      ASSERT_GE(st.CursorPos, 0);
      ASSERT_LE(st.CursorPos, g().WordLength());
      bool row_ok = true;
      for (int k = 0; k < g().WordLength(); ++k) {
        const std::string& cell = mm.Saisie1[k];
        row_ok &=
            k < st.CursorPos ? cell.size() == 1 && cell[0] >= 'A' && cell[0] <= 'Z' : cell.empty();
      }
      ASSERT_TRUE(row_ok) << "cursor " << st.CursorPos;
      ASSERT_GE(st.AttemptRow, 0);
      ASSERT_LE(st.AttemptRow, 5);
    }
    // At most one key shows flashed or pressed.
    int inset = 0;
    for (int k = 1; k <= kKeyEnter; ++k) inset += mm.Key[k].bevel == kBevelInset;
    ASSERT_LE(inset, 1);
    // The counters shown follow the counters while a game is on view.
    if (in_game_) {
      ASSERT_EQ(mm.VisuMots.caption, std::to_string(st.WordsPlayed - st.WordsMissed));
      ASSERT_EQ(mm.VisuErreurs.caption, std::to_string(st.WordsMissed));
      const double score = g().ScoreNumber();
      ASSERT_GE(score, last_score_);
      last_score_ = score;
    }
    // The grid shows its balls, and a full line waits only for its new deal.
    bool grid_ok = true;
    for (int c = 0; c < 25; ++c) {
      grid_ok &= (mm.RoueIco[c].picture != BallPicture::kNone) == (st.Balls[c] == 1);
    }
    for (int c = 25; c <= 30; ++c) grid_ok &= st.Balls[c] == 0;
    ASSERT_TRUE(grid_ok);
    if (st.RedealGrid == 0) {
      ASSERT_EQ(g().FirstFullLine(), 0);
    }
  }

  std::mt19937 rng_{2024};
  bool in_game_ = false;
  double last_score_ = 0;
};

TEST_F(EngineSoakTest, TwoThousandRandomGamesKeepTheInvariants) {
  initial.IntervalTemps = "5";
  Load(12345);
  int games_over = 0;
  int words_found = 0;
  for (int game = 0; game < 2000; ++game) {
    if (m().Suivant.visible) g().OnSuivantClick();  // clear the game-over display
    if (s().WindowNormal == 0) g().OnResize();
    ASSERT_EQ(m().BarState, CommandBarState::kIdle);
    RandomSettings();
    host.add_word_answers = {static_cast<int16_t>(Chance(0.02) ? 0 : 1)};
    host.save_answers = {static_cast<int16_t>(Pick(2))};

    g().RunCommand(0);
    in_game_ = true;
    last_score_ = g().ScoreNumber();
    CheckInvariants();
    if (HasFatalFailure()) return;
    int steps = 0;
    while (m().BarState != CommandBarState::kIdle) {
      ASSERT_LT(++steps, 50000) << "game " << game << " does not end";
      const int16_t played = s().WordsPlayed;
      const int16_t missed = s().WordsMissed;
      RandomInput();
      words_found += (s().WordsPlayed - played) - (s().WordsMissed - missed);
      if (m().BarState == CommandBarState::kIdle && !m().Suivant.visible) in_game_ = false;
      CheckInvariants();
      if (HasFatalFailure()) return;
    }
    if (m().Suivant.visible) ++games_over;
    in_game_ = false;
  }
  // The run went through whole games, not only stops.
  EXPECT_GT(games_over, 1000);
  EXPECT_GT(words_found, 2000);
}

}  // namespace
}  // namespace tavik::test
