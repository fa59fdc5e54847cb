// SPDX-License-Identifier: GPL-3.0-or-later
// The name entry of a new high score: three to six letters typed one key
// stroke at a time; Enter is the only way out.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace tavik {

class Game;

struct SaisieModel {
  // Opens empty, with KeyGuard reset; `beep` is the platform's beep.
  SaisieModel(Game& game, std::function<void()> beep);

  // A character typed (code 0 to 255). True when it accepted the name: Name
  // then holds it and the window closes.
  bool KeyPress(int code);
  // Any key released.
  void KeyRelease();

  static constexpr int kMinLetters = 3;
  static constexpr int kMaxLetters = 6;

  std::string Caption;  // "New score !"
  std::string Fond;     // "Enter your name :"
  std::array<std::string, kMaxLetters> Saisie1;
  int Typed = 0;     // letters in the cells, also the next empty cell
  std::string Name;  // the accepted name

 private:
  void Beep() const;

  Game& game_;
  std::function<void()> beep_;
};

}  // namespace tavik
