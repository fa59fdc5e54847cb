// SPDX-License-Identifier: GPL-3.0-or-later
// Dealing the ball grid, the draw after a found word and the line bonus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "scripted_host.h"

namespace tavik::test {
namespace {

class EngineBallGridTest : public EngineTest {
 protected:
  int BallCount() {
    int n = 0;
    for (int i = 0; i < kBallCells; ++i) n += s().Balls[i];
    return n;
  }
  static constexpr int kBlack = -1;
  // Seeds the generator so that the next DrawBall gives `wanted` (a cell, or
  // kBlack) on the current grid. The seeds are tried on a second game over
  // the same files, so the draw tried is the game's own.
  void SeedNextDraw(int wanted) {
    ScriptedHost probe_host;
    probe_host.directory = dir.path();
    Game probe(probe_host, 1);
    probe.OnLoad();
    probe.OnActivate();
    for (uint32_t seed = 1; seed < 100000; ++seed) {
      probe.state().Balls = s().Balls;
      probe.model().BouleNoire.visible = false;
      probe.random().Seed(seed);
      probe.DrawBall();
      int drawn = kBlack;
      for (int c = 0; c < kBallCells && !probe.model().BouleNoire.visible; ++c) {
        if (probe.state().Balls[c] != s().Balls[c]) drawn = c;
      }
      if (drawn == wanted) {
        g().random().Seed(seed);
        return;
      }
    }
    FAIL() << "no seed draws " << wanted;
  }
  void SetGrid(std::initializer_list<int> cells) {
    g().ClearBallGrid();
    for (int c : cells) {
      s().Balls[c] = 1;
      m().RoueIco[c].picture = BallPicture::kYellow;
    }
  }
};

TEST_F(EngineBallGridTest, DealGivesSixBallsAndNeverAFullLine) {
  Load();
  // Six balls placed one by one from the same seed tell which seeds give a
  // full line at the first deal: the test must meet some of them.
  int seeds_with_a_full_first_deal = 0;
  for (uint32_t seed = 1; seed <= 5000; ++seed) {
    g().random().Seed(seed);
    g().ClearBallGrid();
    for (int i = 0; i < 6; ++i) g().PlaceRandomBall();
    if (g().FirstFullLine() != 0) ++seeds_with_a_full_first_deal;

    g().random().Seed(seed);
    g().DealBallGrid();
    ASSERT_EQ(BallCount(), 6) << "seed " << seed;
    ASSERT_EQ(g().FirstFullLine(), 0) << "seed " << seed;
    for (int i = 0; i < kBallCells; ++i) {
      ASSERT_EQ(m().RoueIco[i].picture, s().Balls[i] ? BallPicture::kYellow : BallPicture::kNone);
    }
  }
  EXPECT_GT(seeds_with_a_full_first_deal, 0);
}

TEST_F(EngineBallGridTest, SameSeedDealsTheSameGrid) {
  Load();
  g().random().Seed(42);
  g().DealBallGrid();
  const auto first = s().Balls;
  g().random().Seed(42);
  g().DealBallGrid();
  EXPECT_EQ(s().Balls, first);
}

// Counts over many seeded draws against the weights of the rounding: a
// number times 24 (or 30) rounded halves to even gives the first and last
// values half the width of the others.
void ExpectNear(int count, int draws, double probability, const std::string& what) {
  const double mean = draws * probability;
  const double sd = std::sqrt(draws * probability * (1 - probability));
  EXPECT_NEAR(count, mean, 5 * sd) << what;
}

TEST_F(EngineBallGridTest, PlacedBallsLandOnTheCornerCellsHalfAsOften) {
  Load();
  g().random().Seed(11);
  std::array<int, 25> hits{};
  const int draws = 48000;
  for (int i = 0; i < draws; ++i) {
    SetGrid({});
    g().PlaceRandomBall();
    for (int c = 0; c < 25; ++c) hits[c] += s().Balls[c];
  }
  // Weight 1 for cells 0 and 24, 2 for the others: 48 in all.
  for (int c = 0; c < 25; ++c) {
    ExpectNear(hits[c], draws, (c == 0 || c == 24 ? 1 : 2) / 48.0, "cell " + std::to_string(c));
  }
}

TEST_F(EngineBallGridTest, DrawnBallIsBlackWithWeightElevenOnAFreshGrid) {
  Load();
  g().random().Seed(7);
  // A fresh grid of six balls away from cell 0. Each number drawn is black
  // with weight 11 of 60; the free cells keep 2 each, cell 0 only 1: once
  // the taken cells are drawn again, 48 in all.
  const std::initializer_list<int> grid = {6, 7, 8, 16, 17, 18};
  std::array<int, 26> hits{};  // index 25: black
  const int draws = 48000;
  for (int i = 0; i < draws; ++i) {
    SetGrid(grid);
    m().BouleNoire.visible = false;
    g().DrawBall();
    if (m().BouleNoire.visible) {
      ++hits[25];
      continue;
    }
    for (int c : grid) s().Balls[c] = 0;
    for (int c = 0; c < 25; ++c) hits[c] += s().Balls[c];
  }
  ExpectNear(hits[25], draws, 11 / 48.0, "black");
  for (int c = 0; c < 25; ++c) {
    const bool taken = std::find(grid.begin(), grid.end(), c) != grid.end();
    if (taken) {
      EXPECT_EQ(hits[c], 0);
    } else {
      ExpectNear(hits[c], draws, (c == 0 ? 1 : 2) / 48.0, "cell " + std::to_string(c));
    }
  }
}

TEST_F(EngineBallGridTest, YellowDrawAnimatesThreeColoursThenShowsTheBall) {
  initial.ActivationSons = 1;
  host.player.polls_per_sound = 1;
  Load();
  SetGrid({});
  // Find a seed whose first draw is yellow.
  std::vector<std::pair<Colour, int>> states;
  host.on_repaint = [&] {
    for (int c = 0; c < 25; ++c) {
      if (m().Roue[c].fill_style == kFillWideningCircle) {
        states.emplace_back(m().Roue[c].fill_colour, m().Roue[c].percent);
      }
    }
  };
  SeedNextDraw(12);
  host.player.played.clear();
  g().DrawBall();
  ASSERT_EQ(states.size(), 303u);
  for (int i = 0; i < 303; ++i) {
    const Colour colours[] = {kRed, kGreen, kBlue};
    EXPECT_EQ(states[i].first, colours[i / 101]);
    EXPECT_EQ(states[i].second, i % 101);
  }
  EXPECT_EQ(BallCount(), 1);
  EXPECT_EQ(s().Balls[12], 1);
  EXPECT_EQ(m().Roue[12].fill_style, kFillNone);
  EXPECT_EQ(m().RoueIco[12].picture, BallPicture::kYellow);
  EXPECT_FALSE(m().BouleNoire.visible);
  EXPECT_EQ(m().Alerteur.caption, "WELL DONE !");
  EXPECT_EQ(host.player.PlayedNames().back(), "wby.wav");
  // The whole animation is paced to about 0.6 s.
  EXPECT_GE(host.paused_ms, 500);
  EXPECT_LE(host.paused_ms, 800);
}

TEST_F(EngineBallGridTest, BlackDrawShowsTheBlackBallAndLeavesTheGrid) {
  initial.ActivationSons = 1;
  Load();
  NewGameWith("BALLONS");
  for (int c = 0; c < 25; ++c) s().Balls[c] = 1;  // only black can come out
  const auto before = s().Balls;
  host.player.played.clear();
  Submit("BALLONS");
  EXPECT_EQ(s().Balls, before);
  EXPECT_TRUE(m().BouleNoire.visible);
  EXPECT_TRUE(m().BoulePict.visible);
  EXPECT_EQ(m().BoulePict.left, kBouleNoireSize / 2 - m().BlackPictureWidth / 2);
  EXPECT_EQ(m().BouleNoire.fill_style, kFillNone);
  EXPECT_EQ(m().Alerteur.caption, "");
  const auto played = host.player.PlayedNames();
  EXPECT_NE(std::find(played.begin(), played.end(), "wbn.wav"), played.end());

  g().OnSuivantClick();
  EXPECT_FALSE(m().BouleNoire.visible);
  EXPECT_FALSE(m().BoulePict.visible);
}

TEST_F(EngineBallGridTest, OnlyTheFirstFullLineEarnsTheBonus) {
  Load();
  NewGameWith("BALLONS");
  // Cell 2 completes row 1 (line 1) and column 3 (line 8) at once.
  SetGrid({0, 1, 2, 3, 4, 7, 12, 17, 22});
  m().Score.caption = "100";
  g().CheckLines();
  EXPECT_EQ(m().Score.caption, "600");
  EXPECT_EQ(s().LineBonuses, 1);
  EXPECT_EQ(s().RedealGrid, 1);
  EXPECT_EQ(host.Count("Quibo"), 1);
  for (int c : {0, 1, 2, 3, 4}) EXPECT_EQ(m().RoueIco[c].picture, BallPicture::kGreen);
  for (int c : {7, 12, 17, 22}) EXPECT_EQ(m().RoueIco[c].picture, BallPicture::kYellow);
}

// The twelve lines of the grid, counted out on the 5 x 5 cells: five rows,
// five columns, the diagonal from the top-left corner and the rising one from
// the bottom-left corner. Each earns the bonus alone; one ball short, none.
TEST_F(EngineBallGridTest, EveryLineOfTheGridEarnsTheBonusAndOnlyWhenFull) {
  struct Line {
    std::string name;
    std::array<int, 5> cells;
  };
  std::vector<Line> lines;
  for (int r = 0; r < 5; ++r) {
    lines.push_back(
        {"row " + std::to_string(r + 1), {5 * r, 5 * r + 1, 5 * r + 2, 5 * r + 3, 5 * r + 4}});
  }
  for (int c = 0; c < 5; ++c) {
    lines.push_back({"column " + std::to_string(c + 1), {c, c + 5, c + 10, c + 15, c + 20}});
  }
  lines.push_back({"falling diagonal", {0, 6, 12, 18, 24}});
  lines.push_back({"rising diagonal", {20, 16, 12, 8, 4}});
  Load();
  NewGameWith("BALLONS");
  for (const Line& line : lines) {
    SCOPED_TRACE(line.name);
    SetGrid({line.cells[0], line.cells[1], line.cells[2], line.cells[3], line.cells[4]});
    m().Score.caption = "100";
    s().LineBonuses = 0;
    s().RedealGrid = 0;
    host.log.clear();
    g().CheckLines();
    EXPECT_EQ(m().Score.caption, "600");
    EXPECT_EQ(s().LineBonuses, 1);
    EXPECT_EQ(s().RedealGrid, 1);
    EXPECT_EQ(host.Count("Quibo"), 1);
    for (int c : line.cells) EXPECT_EQ(m().RoueIco[c].picture, BallPicture::kGreen) << c;

    for (int missing = 0; missing < 5; ++missing) {
      g().ClearBallGrid();
      for (int n = 0; n < 5; ++n) {
        if (n != missing) s().Balls[line.cells[n]] = 1;
      }
      m().Score.caption = "100";
      g().CheckLines();
      EXPECT_EQ(m().Score.caption, "100") << "without cell " << line.cells[missing];
    }
  }
}

TEST_F(EngineBallGridTest, FoundWordCompletingALineGetsTheBonusAndANewGridNextWord) {
  Load();
  NewGameWith("BALLONS");
  // Rows 2 and 3 each lack one ball, cells 9 and 12; the draw gives 9.
  SetGrid({5, 6, 7, 8, 10, 11, 13, 14});
  SeedNextDraw(9);
  Submit("BALLONS");
  EXPECT_EQ(s().LineBonuses, 1);
  EXPECT_EQ(host.Count("Quibo"), 1);
  for (int c = 5; c <= 9; ++c) EXPECT_EQ(m().RoueIco[c].picture, BallPicture::kGreen);
  EXPECT_EQ(m().Score.caption, std::to_string(21 + 200 + 500));

  g().OnSuivantClick();
  EXPECT_EQ(s().RedealGrid, 0);
  EXPECT_EQ(BallCount(), 6);
  EXPECT_EQ(g().FirstFullLine(), 0);
  for (int c = 0; c < 25; ++c) EXPECT_NE(m().RoueIco[c].picture, BallPicture::kGreen);
}

TEST_F(EngineBallGridTest, SavedGridWithAFullLineIsReplacedByARandomOne) {
  Load();
  s().RestoreChosen = 1;
  s().SavedBalls = {};
  for (int c = 0; c < 5; ++c) s().SavedBalls[c] = 1;
  g().DealBallGrid();
  EXPECT_EQ(BallCount(), 6);
  EXPECT_EQ(g().FirstFullLine(), 0);
}

TEST_F(EngineBallGridTest, SavedGridHoldsABallOnlyWhereItsValueIsOne) {
  Load();
  s().RestoreChosen = 1;
  s().SavedBalls = {};
  // A hand-edited file may hold other numbers; only a 1 is a ball.
  s().SavedBalls[0] = 1;
  s().SavedBalls[3] = 2;
  s().SavedBalls[7] = -1;
  s().SavedBalls[12] = 1;
  s().SavedBalls[20] = 5;
  g().DealBallGrid();
  for (int c = 0; c < kBallCells; ++c) {
    const bool ball = c == 0 || c == 12;
    EXPECT_EQ(s().Balls[c], ball ? 1 : 0) << "cell " << c;
    EXPECT_EQ(m().RoueIco[c].picture, ball ? BallPicture::kYellow : BallPicture::kNone)
        << "cell " << c;
  }
}

TEST_F(EngineBallGridTest, BallPicturesAreCentredInTheirCells) {
  Load();
  m().BallPictureWidth = 300;
  m().BallPictureHeight = 200;
  g().CentreBall(4);
  EXPECT_EQ(m().RoueIco[4].left, 372 / 2 - 150 - 10);
  EXPECT_EQ(m().RoueIco[4].top, 372 / 2 - 100 + 5);
}

}  // namespace
}  // namespace tavik::test
