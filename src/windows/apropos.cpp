// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/apropos.h"

#include "engine/game.h"

namespace tavik {

// Takes the title and the Quit caption in the current interface language, and the version from
// kVersionNumber.
AproposDialog::AproposDialog(const Game& game)
    : Caption(game.Local(TextId::kAbout)), Label2(kVersionNumber), OK(game.Local(TextId::kQuit)) {}

}  // namespace tavik
