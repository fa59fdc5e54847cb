// SPDX-License-Identifier: GPL-3.0-or-later
// The board, the input row, the displays and the tables built at start-up.
#include "engine/game.h"

namespace tavik {

void Game::BuildBoardTables() {
  // Each row starts seven cells after the previous one, whatever the word length, so row 2 begins
  // at cell 14; RowLast is not set here.
  for (int row = 0; row < kRows; ++row) state_.RowFirst[row] = static_cast<int16_t>(7 * row);
  for (int line = 1; line <= kBallLineCount; ++line) {
    for (int n = 1; n <= 5; ++n) {
      state_.BallLines[n][line] = static_cast<int16_t>(kGridLineCells[line - 1][n - 1]);
    }
  }
}

void Game::ResetBoard() {
  // Puts every display back to its idle look, then empties the board, the ball grid with its Balls
  // counts, and the input row.
  HideRankIndicator();
  ZeroScoreDisplays();
  model_.Alerteur.caption.clear();
  HideCountdown();
  model_.Suivant.visible = false;
  ClearBoard();
  ClearBallGrid();
  ClearInputRow();
}

void Game::ClearBoard() {
  for (int i = 0; i < kBoardCells; ++i) {
    model_.Shape2[i] = Marker::kNone;
    model_.Label1[i].clear();
  }
}

void Game::ClearBallGrid() {
  for (int i = 0; i < kBallCells; ++i) {
    state_.Balls[i] = 0;
    model_.Roue[i].back = kLightGrey;
    model_.Roue[i].fill_style = kFillNone;
    model_.RoueIco[i].picture = BallPicture::kNone;
  }
}

void Game::ClearInputRow() {
  const int n = WordLength();
  // Only the first WordLength() cells are emptied; any cell beyond them keeps its text.
  for (int k = 0; k < n; ++k) model_.Saisie1[k].clear();
}

void Game::HideCountdown() {
  model_.Temps.fill_style = kFillNone;
  model_.InfoTimer.clear();
}

void Game::HideBlackBall() {
  model_.BouleNoire.visible = false;
  model_.BoulePict.visible = false;
}

void Game::ZeroScoreDisplays() {
  model_.Score.caption = "0";
  model_.VisuMots.caption = "0";
  model_.VisuErreurs.caption = "0";
}

void Game::HideRankIndicator() {
  model_.Fond.fill(LogoLook::kTransparent);
}

void Game::ResetRankIndicator() {
  model_.Fond.fill(LogoLook::kGreenCircle);
}

}  // namespace tavik
