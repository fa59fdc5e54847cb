// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/game.h"

#include <charconv>
#include <cmath>

#include "text/numbers.h"
#include "text/paths.h"
#include "text/text_table.h"

namespace tavik {

Game::Game(Host& host, uint32_t seed)
    : host_(host), random_(seed), view_(ViewOf(settings_, host.DecimalSeparator())) {
  // The design look of the controls, before any setting is applied.
  model_.TitreFond[2] = "Score";
  // Every picture starts at -1, then buttons 0, 1, 3 and 4 get 0, 3, 5 and 7, the pictures
  // SetCommandBarState gives the idle bar.
  for (int i = 0; i < kCommandButtons; ++i) model_.Bouton[i].icon = -1;
  model_.Bouton[0].icon = 0;
  model_.Bouton[1].icon = 3;
  model_.Bouton[3].icon = 5;
  model_.Bouton[4].icon = 7;

  constexpr std::string_view kDesignCaptions = "AZERTYUIOPQSDFGHJKLMWXCVBNM";
  // Key k gets the k-th letter of the string; key 27 receives 'M' but is hidden.
  for (int key = 1; key <= 27; ++key) model_.Key[key].caption = kDesignCaptions.substr(key - 1, 1);
  model_.Key[27].visible = false;
  model_.Key[kKeyBackspace].caption = "\u21E6";  // a leftwards white arrow
  model_.Key[kKeyEnter].caption = "\u2713";      // a check mark
  model_.Key[kKeyClear].caption = "\u2717";      // a ballot X
  model_.Key[kKeyBackspace].font_size = 14;
  model_.Key[kKeyEnter].font_size = 16;
  model_.Key[kKeyClear].font_size = 22;
  model_.Key[kKeyBackspace].back = 0x000080FF;
  model_.Key[kKeyEnter].back = 0x0000C000;
  model_.Key[kKeyClear].back = kRed;
}

void Game::ChangeSettings(const std::function<void(GameSettings&)>& change) {
  change(settings_);
  // The view is rebuilt after each change, so word length and text shift follow the settings.
  view_ = ViewOf(settings_, host_.DecimalSeparator());
}

void Game::SetSetting(std::string GameSettings::*label, std::string text) {
  // text is moved into the member while ChangeSettings calls the lambda, during this call.
  ChangeSettings([&](GameSettings& s) { s.*label = std::move(text); });
}

const std::string& Game::Local(TextId text) const {
  return LocalText(text, view_.text_shift);
}

int Game::WordLength() const {
  return view_.word_length;
}

double Game::NumberOf(std::string_view text) const {
  return ParseNumber(text, host_.DecimalSeparator()).value_or(0.0);
}

double Game::ScoreNumber() const {
  return LeadingNumber(model_.Score.caption);
}

void Game::SetScoreNumber(double score) {
  char buf[64];
  // Fixed notation, so 12.5 shows as "12.5"; if the buffer is too small the score shows "0".
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, score, std::chars_format::fixed);
  model_.Score.caption = ec == std::errc() ? std::string(buf, end) : "0";
}

void Game::ShowCounters() {
  // The words shown are the words played minus the words missed.
  model_.VisuMots.caption = std::to_string(state_.WordsPlayed - state_.WordsMissed);
  model_.VisuErreurs.caption = std::to_string(state_.WordsMissed);
}

}  // namespace tavik
