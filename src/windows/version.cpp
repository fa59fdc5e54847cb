// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/version.h"

#include <string>

#include "engine/game.h"
#include "settings/game_settings.h"

namespace tavik {

bool ChooseLanguage(Game& game, int choice) {
  if (choice == 2) {
    game.host().ShowMessage(kVersionInfoText, kVersionInfoTitle, kStyleInformation);
    return false;
  }
  if (choice != 0 && choice != 1) return false;
  game.SetSetting(&GameSettings::Langage, choice == 0 ? "0" : "1");
  // A failed write is told; the game goes on in the chosen language, and
  // the next start asks again.
  game.StoreSettings();
  return true;
}

}  // namespace tavik
