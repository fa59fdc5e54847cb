// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/saisie.h"

#include <utility>

#include "engine/game.h"
#include "engine/key_tables.h"
#include "text/letters.h"

namespace tavik {

// Resetting KeyGuard here and again in KeyRelease clears the state that CountKeyPress reads, so
// the first press after opening and each press after a release can be counted.
SaisieModel::SaisieModel(Game& game, std::function<void()> beep)
    : game_(game), beep_(std::move(beep)) {
  Caption = game.Local(TextId::kNewScore);
  Fond = game.Local(TextId::kEnterYourName);
  game.state().KeyGuard = 0;
}

void SaisieModel::Beep() const {
  if (beep_) beep_();
}

bool SaisieModel::KeyPress(int code) {
  // A press that CountKeyPress does not count for the current KeyGuard is dropped without a beep
  // and changes no cell.
  if (!CountKeyPress(game_.state().KeyGuard)) return false;
  const bool upper = IsUpperLetter(code);
  const bool lower = IsLowerLetter(code);
  if (code == kCodeBackspace) {
    // Backspace with no letters beeps. Otherwise Typed steps back and that cell is emptied, so
    // Typed still names the next empty cell.
    if (Typed == 0) {
      Beep();
    } else {
      --Typed;
      Saisie1[Typed].clear();
    }
  } else if (code == kCodeEnter) {
    // Enter with fewer than three letters beeps and keeps the window open. Nothing is cleared.
    if (Typed < kMinLetters) {
      Beep();
      return false;
    }
    Name.clear();
    // Empty cells add nothing, so Name holds exactly the typed letters: A, B, C typed gives "ABC".
    // The cells are emptied for the next entry.
    for (auto& cell : Saisie1) {
      Name += cell;
      cell.clear();
    }
    Typed = 0;
    return true;
  } else if (upper || lower) {
    if (Typed == kMaxLetters) {
      Beep();
    } else {
      // A lower-case code is moved down by 32 to its capital, so 'a' (97) is stored as 'A' (65).
      // Each cell holds one character.
      Saisie1[Typed].assign(1, static_cast<char>(lower ? code - 32 : code));
      ++Typed;
    }
  } else if (Typed == kMaxLetters) {
    Beep();
  }
  return false;
}

void SaisieModel::KeyRelease() {
  game_.state().KeyGuard = 0;
}

}  // namespace tavik
