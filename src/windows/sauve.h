// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game window Sauve without its window: the question asked when a
// game is stopped between two words, or the notice that the next game resumes
// the saved one. The answer goes into RestoreChosen.
#pragma once

#include <cstdint>
#include <string>

#include "engine/game_state.h"

namespace tavik {

class Game;

struct SauveButton {
  std::string caption;
  bool visible = false;
  bool is_default = false;
};

struct SauveDialog {
  // Opens the window in the mode of SavePromptMode: 1 asks whether to save
  // (Yes the default), 0 tells that the saved game is resumed (OK the default).
  SauveDialog(Game& game, int16_t save_prompt_mode);

  // Yes: RestoreChosen 1; No: RestoreChosen 0; OK changes nothing. Each closes
  // the window.
  void ClickOui();
  void ClickNon();
  void ClickOK();

  std::string Caption;
  std::string Message;  // two lines joined by a carriage return
  SauveButton Oui;
  SauveButton OK;
  SauveButton Non;
  bool Closed = false;

 private:
  Game& game_;
};

}  // namespace tavik
