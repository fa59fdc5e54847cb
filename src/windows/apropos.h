// SPDX-License-Identifier: GPL-3.0-or-later
// The about box Apropos without its window: its captions in the interface
// language and the version it shows. It changes nothing of the game.
#pragma once

#include <string>
#include <string_view>

namespace tavik {

class Game;

inline constexpr std::string_view kVersionNumber = "3.0";

struct AproposDialog {
  explicit AproposDialog(const Game& game);

  std::string Caption;  // "A propos" / "About"
  std::string Label2;   // the version
  std::string OK;       // "Quitter" / "Quit"
};

}  // namespace tavik
