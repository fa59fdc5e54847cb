// SPDX-License-Identifier: GPL-3.0-or-later
// The input row, typed from the keyboard or clicked on the on-screen keys.
#include "engine/game.h"
#include "text/letters.h"

namespace tavik {

// Fills keys_, whose CodeOfKey and KeyOfCode tables are indexed by LayoutColumn(view_.layout);
// OnLoad runs it before anything that reads them.
void Game::BuildKeyTables() {
  keys_ = MakeKeyTables();
}

// Swaps the captions of keys 1, 2, 11 and 21 between the two layouts and shows key 20 or key 27,
// never both; any other key_captions value leaves the keys as they are.
void Game::ApplyKeyboardLayout() {
  auto& key = model_.Key;
  if (view_.key_captions == KeyboardLayout::kAzerty) {
    key[1].caption = "A";
    key[2].caption = "Z";
    key[11].caption = "Q";
    key[21].caption = "W";
    key[20].visible = true;
    key[27].visible = false;
  } else if (view_.key_captions == KeyboardLayout::kQwerty) {
    key[1].caption = "Q";
    key[2].caption = "W";
    key[11].caption = "A";
    key[21].caption = "Z";
    key[20].visible = false;
    key[27].visible = true;
  }
}

void Game::ShowPressed(int key) {
  model_.Key[key].bevel = kBevelInset;
}

void Game::Raise(int key) {
  model_.Key[key].bevel = kBevelRaised;
}

// Callers check CursorPos < WordLength() first, so the cursor stops at the row length; the first
// letter of a row also clears the alert.
void Game::WriteLetter(char letter) {
  if (state_.CursorPos == 0) model_.Alerteur.caption.clear();
  model_.Saisie1[state_.CursorPos].assign(1, letter);
  ++state_.CursorPos;
}

// Has no bound check of its own: every caller reaches it only with CursorPos above 0.
void Game::Backspace() {
  --state_.CursorPos;
  model_.Saisie1[state_.CursorPos].clear();
}

void Game::EmptyInputRow() {
  ClearInputRow();
  state_.CursorPos = 0;
}

// Joins the first WordLength() cells; empty cells add nothing, so a row not yet full gives a
// shorter word.
std::string Game::InputRowWord() const {
  std::string word;
  const int n = WordLength();
  for (int k = 0; k < n; ++k) word += model_.Saisie1[k];
  return word;
}

// Below a full row, Backspace (not at position 0) and letters act, a lower-case code being shifted
// down by 32, so 'e' (101) writes 'E' (69). On a full row, letters are ignored and only Backspace
// and Enter act.
void Game::OnKeyPress(int code) {
  if (!CountKeyPress(state_.KeyGuard) || state_.InputOpen == 0) return;
  if (state_.CursorPos == 1) model_.Alerteur.caption.clear();
  const int n = WordLength();
  if (state_.CursorPos < n) {
    if (code == kCodeBackspace) {
      if (state_.CursorPos == 0) return;
      FlashKey(kCodeBackspace);
      Backspace();
    } else if (IsUpperLetter(code) || IsLowerLetter(code)) {
      FlashKey(code);
      WriteLetter(static_cast<char>(IsLowerLetter(code) ? code - 32 : code));
    }
    return;
  }
  if (code == kCodeBackspace) {
    FlashKey(kCodeBackspace);
    Backspace();
  } else if (code == kCodeEnter) {
    SubmitInputRow(InputSource::kKeyboard);
  }
}

// Delete empties the row only once a letter is typed; the clear key stays shown pressed until
// OnKeyUp raises it.
void Game::OnKeyDown(int key_code, int /*shift*/) {
  if (state_.InputOpen == 1 && key_code == kCodeDelete && state_.CursorPos > 0 &&
      state_.CursorPos <= WordLength()) {
    ShowPressed(kKeyClear);
    EmptyInputRow();
  }
}

// Resets KeyGuard to 0, which OnKeyPress hands to CountKeyPress on the next press.
void Game::OnKeyUp(int /*key_code*/, int /*shift*/) {
  state_.KeyGuard = 0;
  if (model_.Key[kKeyClear].bevel == kBevelInset) Raise(kKeyClear);
}

// Keys 1 to 27 are letters read from CodeOfKey for the current layout. On a full row, only
// Backspace, Clear and Enter act. A right click submits only a full row.
void Game::OnKeyMouseDown(int key, int button) {
  if (key < 1 || key >= kKeys) return;
  const int n = WordLength();
  if (button == kLeftButton && state_.InputOpen == 1) {
    if (state_.CursorPos == 1) model_.Alerteur.caption.clear();
    if (state_.CursorPos < n) {
      if (key <= 27) {
        // The key a layout hides has no letter and cannot be clicked.
        const int letter =
            keys_.CodeOfKey[key][LayoutColumn(view_.layout)];
        if (letter == 0) return;
        ShowPressed(key);
        WriteLetter(static_cast<char>(letter));
      } else if (key == kKeyBackspace) {
        if (state_.CursorPos > 0) {
          ShowPressed(key);
          Backspace();
        }
      } else if (key == kKeyClear) {
        if (state_.CursorPos > 0) {
          ShowPressed(key);
          EmptyInputRow();
        }
      }
    } else {
      if (key == kKeyBackspace) {
        ShowPressed(key);
        Backspace();
      } else if (key == kKeyClear) {
        ShowPressed(key);
        EmptyInputRow();
      } else if (key == kKeyEnter) {
        SubmitInputRow(InputSource::kMouse);
      }
    }
  } else if (button == kRightButton && state_.InputOpen == 1 && state_.CursorPos == n) {
    SubmitInputRow(InputSource::kMouse);
  }
}

// A left release raises the clicked key; a right release raises only Enter, which a right-click
// submit showed pressed.
void Game::OnKeyMouseUp(int key, int button) {
  if (key < 1 || key >= kKeys) return;
  if (button == kLeftButton) {
    Raise(key);
  } else if (button == kRightButton && model_.Key[kKeyEnter].bevel == kBevelInset) {
    Raise(kKeyEnter);
  }
}

// Stops the attempt timer before anything else. A keyboard Enter is flashed so the Montre tick
// raises it, while a click leaves Enter inset until the mouse is released. The row's word goes to
// Mot2 for SubmitAttempt, then the row is emptied for the next attempt.
void Game::SubmitInputRow(InputSource source) {
  StopAttemptTimer();
  if (source == InputSource::kKeyboard) {
    FlashKey(kCodeEnter);
  } else {
    ShowPressed(kKeyEnter);
  }
  model_.Mot2 = InputRowWord();
  SubmitAttempt();
  EmptyInputRow();
}

// Maps the code to its upper case and finds its key for the current layout. A different key
// flashed before is raised first, even when the code has no key (0). Each flash restarts the 40 ms
// Montre interval.
void Game::FlashKey(int code) {
  const int upper = IsLowerLetter(code) ? code - 32 : code;
  if (upper < 0 || upper > 256) return;
  const int key = keys_.KeyOfCode[upper][LayoutColumn(view_.layout)];
  // A key still shown pressed from its last flash keeps the release it has.
  const bool shown_pressed = state_.FlashedKey == key && model_.Key[key].bevel == kBevelInset;
  if (state_.FlashedKey != 0 && state_.FlashedKey != key) Raise(state_.FlashedKey);
  if (key == 0) return;
  ShowPressed(key);
  host_.Repaint();
  model_.MontreInterval = kMontreInterval;
  if (!shown_pressed) ++model_.KeyFlashes;
  state_.FlashedKey = static_cast<int16_t>(key);
}

// Works as a one-shot timer: raises the flashed key and sets the interval to 0. FlashedKey keeps
// its value.
void Game::OnMontreTick() {
  if (state_.FlashedKey != 0) Raise(state_.FlashedKey);
  model_.MontreInterval = 0;
}

}  // namespace tavik
