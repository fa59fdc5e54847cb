// SPDX-License-Identifier: GPL-3.0-or-later
// The 5 x 5 ball grid: dealing, the draw after a found word with its
// animation, and the 500-point line bonus.
#include "engine/game.h"
#include "text/numbers.h"

namespace tavik {
namespace {

// The draw animation sets 303 fill states; this pause after each makes it
// last about 0.6 s, long enough to be seen on any screen.
constexpr int kDrawStepMilliseconds = 2;

}  // namespace

int Game::FirstFullLine() const {
  return tavik::FirstFullLine(state_.Balls);
}

int Game::DrawFreeCell() {
  // Rounding halves to even gives cells 0 and 24 half the chance of the others.
  int cell;
  do {
    cell = static_cast<int>(RoundHalfEven(random_.Uniform() * 24));
  } while (state_.Balls[cell] == 1);
  return cell;
}

void Game::PlaceRandomBall() {
  const int cell = DrawFreeCell();
  state_.Balls[cell] = 1;
  model_.RoueIco[cell].picture = BallPicture::kYellow;
  CentreBall(cell);
}

void Game::DealBallGrid() {
  bool from_saved = state_.RestoreChosen != 0;
  for (;;) {
    ClearBallGrid();
    if (!from_saved) {
      for (int i = 0; i < 6; ++i) PlaceRandomBall();
    } else {
      for (int i = 0; i < kBallCells; ++i) {
        if (state_.SavedBalls[i] != 1) continue;
        state_.Balls[i] = 1;
        model_.RoueIco[i].picture = BallPicture::kYellow;
        CentreBall(i);
      }
    }
    if (!AnyFullLine()) return;
    // A saved grid holding a full line (only a hand-edited file has one)
    // would be dealt again without end: a random grid replaces it.
    from_saved = false;
  }
}

void Game::CentreBall(int cell) {
  model_.RoueIco[cell].left = kRoueSize / 2 - model_.BallPictureWidth / 2 - 10;
  model_.RoueIco[cell].top = kRoueSize / 2 - model_.BallPictureHeight / 2 + 5;
}

void Game::AnimateDraw(Panel& panel) {
  panel.fill_style = kFillWideningCircle;
  for (const Colour colour : {kRed, kGreen, kBlue}) {
    panel.fill_colour = colour;
    for (int percent = 0; percent <= 100; ++percent) {
      panel.percent = percent;
      host_.Repaint();
      host_.Pause(kDrawStepMilliseconds);
    }
  }
  panel.fill_style = kFillNone;
}

void Game::DrawBall() {
  HideCountdown();
  host_.Repaint();

  // Entries 25 to 30 are never set, so the draw always ends.
  int d;
  do {
    d = static_cast<int>(RoundHalfEven(random_.Uniform() * 30));
  } while (state_.Balls[d] == 1);

  if (d < kBallCells) {
    HideBlackBall();
    model_.Alerteur.caption = Local(TextId::kWellDone);
    state_.Balls[d] = 1;
    AnimateDraw(model_.Roue[d]);
    model_.RoueIco[d].picture = BallPicture::kYellow;
    CentreBall(d);
    PlayEventSound(kSoundYellowBall);
    host_.Announce({AnnouncementKind::kYellowBall});
  } else {
    model_.Alerteur.caption.clear();
    model_.BouleNoire.visible = true;
    AnimateDraw(model_.BouleNoire);
    model_.BoulePict.left = kBouleNoireSize / 2 - model_.BlackPictureWidth / 2;
    model_.BoulePict.top = kBouleNoireSize / 2 - model_.BlackPictureHeight / 2;
    model_.BoulePict.visible = true;
    PlayEventSound(kSoundBlackBall);
    host_.Announce({AnnouncementKind::kBlackBall});
  }
}

void Game::CheckLines() {
  const int line = FirstFullLine();
  if (line == 0) return;
  for (const int cell : kGridLineCells[line - 1]) {
    model_.Roue[cell].fill_style = kFillNone;
    model_.RoueIco[cell].picture = BallPicture::kGreen;
  }
  PlayEventSound(kSoundLineBonus);
  host_.Announce({AnnouncementKind::kBonus, "", 500});
  host_.ShowBonus();
  SetScoreNumber(ScoreNumber() + 500);
  UpdateRankIndicator();
  ++state_.LineBonuses;
  state_.RedealGrid = 1;
}

}  // namespace tavik
