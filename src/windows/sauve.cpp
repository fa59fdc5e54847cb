// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sauve.h"

#include "engine/game.h"
#include "text/text_table.h"

namespace tavik {

SauveDialog::SauveDialog(Game& game, int16_t save_prompt_mode) : game_(game) {
  Oui.caption = game_.Local(106);
  Non.caption = game_.Local(108);
  OK.caption = "OK";
  const bool question = save_prompt_mode == kSaveQuestion;
  Oui.visible = Non.visible = Oui.is_default = question;
  OK.visible = OK.is_default = !question;
  if (question) {
    Message = JoinLines(game_.Local(142), game_.Local(144));
    Caption = game_.Local(136);
  } else {
    Message = JoinLines(game_.Local(138), game_.Local(140));
    Caption = game_.Local(134);
  }
}

void SauveDialog::ClickOui() {
  if (!Oui.visible) return;
  game_.state().RestoreChosen = 1;
  Closed = true;
}

void SauveDialog::ClickNon() {
  if (!Non.visible) return;
  game_.state().RestoreChosen = 0;
  Closed = true;
}

void SauveDialog::ClickOK() {
  if (OK.visible) Closed = true;
}

}  // namespace tavik
