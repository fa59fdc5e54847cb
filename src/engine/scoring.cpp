// SPDX-License-Identifier: GPL-3.0-or-later
// The score coefficient, the word points and the rank indicator on the logo.
#include <cmath>

#include "engine/game.h"
#include "text/numbers.h"

namespace tavik {
namespace {

// The factor of the letters shown at the start of a word.
float StartingHelpFactor(double option_val, double aleatoire) {
  if (option_val == 0) return 2.0f;
  if (option_val == 1 && aleatoire == 1) return 1.75f;
  if (option_val == 1 && aleatoire == 0) return 1.5f;
  if (option_val == 2 && aleatoire == 1) return 1.25f;
  return 1.0f;
}

}  // namespace

float ScoreCoefficient(double option_val, double aleatoire, double mot_existant,
                       double interval_seconds) {
  float coefficient = StartingHelpFactor(option_val, aleatoire);
  if (mot_existant == 1) coefficient *= 2.0f;
  // An interval that is no positive number (a hand-edited saved game) gives
  // no time factor rather than a division by zero.
  if (interval_seconds > 0) {
    coefficient = coefficient * 30.0f / static_cast<float>(interval_seconds);
  }
  return coefficient;
}

void Game::ComputeScoreCoefficient() {
  const float coefficient =
      ScoreCoefficient(view_.option_val, view_.aleatoire, view_.mot_existant, view_.interval);
  state_.Coefficient = coefficient;
  SetSetting(&GameSettings::Poidscore, FormatTwoDecimals(coefficient, host_.DecimalSeparator()));
  model_.VisuPoids.caption = "X " + settings_.Poidscore;
}

void Game::ScoreFoundWord() {
  // The points follow the two-decimal text of the coefficient.
  SetScoreNumber(
      ScoreAfterFoundWord(ScoreNumber(), state_.AttemptRow, view_.coefficient));
}

void Game::UpdateRankIndicator() {
  const double score = ScoreNumber();
  int rank = kScoreRows;
  if (ScoreValue(scores_.rows[kScoreRows - 1]) < score) {
    for (int row = 0; row < kScoreRows; ++row) {
      if (ScoreValue(scores_.rows[row]) < score) {
        rank = row;
        break;
      }
    }
  }
  if (rank >= 7) return;
  for (int k = 0; k <= 6 - rank; ++k) model_.Fond[k] = LogoLook::kRedSquare;
}

}  // namespace tavik
