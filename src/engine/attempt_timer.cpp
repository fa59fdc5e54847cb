// SPDX-License-Identifier: GPL-3.0-or-later
// The countdown of an attempt: seconds left in InfoTimer and the elapsed
// share as the fill of Temps, ticking once per second.
#include <algorithm>

#include "engine/game.h"
#include "text/numbers.h"

namespace tavik {

void Game::StartAttemptTimer() {
  state_.ElapsedPercent = 0;
  state_.ElapsedSeconds = 1;
  model_.Temps.fill_style = kFillLeftToRight;
  model_.InfoTimer = settings_.IntervalTemps;
  model_.Temps.percent = 0;
  state_.InputOpen = 1;
  state_.KeyGuard = 0;
  model_.FocusedControl = Focus::kGameTitr;
  model_.Timer1Interval = kTimer1Interval;
  ++model_.CountdownsStarted;
}

void Game::StopAttemptTimer() {
  model_.Timer1Interval = 0;
  model_.Temps.percent = 0;
  model_.InfoTimer.clear();
}

void Game::OnTimer1Tick() {
  // Ticks are ignored while the board is covered by the unknown-word dialog
  // and whenever no attempt is running.
  if (model_.Cache.visible || model_.BarState != CommandBarState::kWordInPlay) return;

  if (state_.ElapsedPercent == 100 && model_.Mot2 != model_.Mot1) {
    model_.Timer1Interval = 0;
    PlayEventSound(kSoundTimeOut);
    model_.Temps.percent = 0;
    model_.InfoTimer.clear();
    host_.Announce({AnnouncementKind::kTimeOut});
    AttemptLost();
    return;
  }

  // An interval of 0, or one that is no number, stops the countdown: the
  // attempt goes on without a time limit, and the rest of the tick still runs.
  const double interval = view_.interval;
  const auto percent =
      interval != 0 ? ToInt32(state_.ElapsedSeconds / interval * 100.0) : std::nullopt;
  if (percent) {
    state_.ElapsedPercent = std::clamp<int32_t>(*percent, 0, 100);
  } else {
    model_.Timer1Interval = 0;
    state_.ElapsedPercent = 0;
  }
  model_.Temps.percent = state_.ElapsedPercent;

  const double left = LeadingNumber(model_.InfoTimer) - 1;
  if (left >= 0) model_.InfoTimer = std::to_string(static_cast<long long>(left));
  // The last seconds are told to a player who cannot see the bar.
  if (model_.Timer1Interval != 0 && (left == 10 || left == 5)) {
    host_.Announce({AnnouncementKind::kTimeLeft, "", left});
  }

  ++state_.ElapsedSeconds;
}

}  // namespace tavik
