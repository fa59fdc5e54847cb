// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ajoutmot.h"

#include "engine/game.h"

namespace tavik {

AjoutMotModel::AjoutMotModel(Game& game) : game_(game) {
  Caption = game.Local(TextId::kWordUnknown);
  Fond = game.Local(TextId::kAddThisWord);
  OKAY = game.Local(TextId::kYes);
  Annuler = game.Local(TextId::kNo);
  const int length = game.WordLength();
  for (int k = 0; k < length; ++k) Saisie1[k] = game.model().Saisie1[k];
  Relief6Visible = length == 7;
  NbMots.fill_style = kFillNone;
  NbMots.fill_colour = kBlue;
}

int16_t AjoutMotModel::Yes(const Progress& progress) {
  NbMots.fill_style = kFillLeftToRight;
  NbMots.percent = 0;
  // The word is the main window's input row, which the cells copy; the game
  // adds it, rewrites the file and reports a failed write itself.
  game_.AddInputRowWord([&](int percent) {
    NbMots.percent = percent;
    if (progress) progress(percent);
  });
  NbMots.fill_style = kFillNone;
  return kAddWordYes;
}

}  // namespace tavik
