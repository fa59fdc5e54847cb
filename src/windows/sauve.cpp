// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sauve.h"

#include "engine/game.h"
#include "text/text_table.h"

namespace tavik {

SauveDialog::SauveDialog(Game& game, int16_t save_prompt_mode) : game_(game) {
  Oui.caption = game_.Local(TextId::kYes);
  Non.caption = game_.Local(TextId::kNo);
  OK.caption = "OK";
  const bool question = save_prompt_mode == kSaveQuestion;
  // Only kSaveQuestion shows Yes and No, with Yes as the default. Every other mode value, not just
  // 0, shows OK alone as the default.
  Oui.visible = Non.visible = Oui.is_default = question;
  OK.visible = OK.is_default = !question;
  if (question) {
    Message = JoinLines(game_.Local(TextId::kDoYouWantToSave), game_.Local(TextId::kTheOpenGame));
    Caption = game_.Local(TextId::kSavingGame);
  } else {
    Message = JoinLines(game_.Local(TextId::kYouWillPlayWith), game_.Local(TextId::kLastSavedGame));
    Caption = game_.Local(TextId::kReadingGame);
  }
}

void SauveDialog::ClickOui() {
  // A hidden button's click is ignored. It neither sets RestoreChosen nor closes the window.
  if (!Oui.visible) return;
  game_.state().RestoreChosen = 1;
  Closed = true;
}

void SauveDialog::ClickNon() {
  if (!Non.visible) return;
  game_.state().RestoreChosen = 0;
  Closed = true;
}

// OK leaves RestoreChosen as it was and only closes, and only while visible.
void SauveDialog::ClickOK() {
  if (OK.visible) Closed = true;
}

}  // namespace tavik
