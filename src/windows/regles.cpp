// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/regles.h"

#include <algorithm>

#include "engine/game.h"
#include "settings/game_settings.h"
#include "text/numbers.h"

namespace tavik {
namespace {

// The value a scroll bar takes from a setting's number: rounded as the game
// converts to an integer, held inside the bar's range.
int ScrollValue(double number, int low, int high) {
  const auto value = ToInt16(number);
  // ToInt16 gives no value when the number has no 16-bit form, and the sign then picks the end of
  // the bar: -1e6 gives low and 1e6 gives high. A number that converts is clamped into the range.
  if (!value) return number < 0 ? low : high;
  return std::clamp<int>(*value, low, high);
}

}  // namespace

// Indexed by ClickNc; the entry picked becomes the grid or the keyboard background, whichever
// ChoixFond1Inset selects.
const std::array<Colour, kPaletteCells> kPalette = {
    0x00FFFFFF, 0x00E0E0E0, 0x00C0C0FF, 0x00C0E0FF, 0x00C0FFFF, 0x00C0FFC0, 0x00FFFFC0, 0x00FFC0C0,
    0x00FFC0FF, 0x000000C0, 0x000040C0, 0x0000C0C0, 0x0000C000, 0x00C0C000, 0x00C00000, 0x00C000C0,
    0x00C0C0C0, 0x00404040, 0x008080FF, 0x0080C0FF, 0x0080FFFF, 0x0080FF80, 0x00FFFF80, 0x00FF8080,
    0x00FF80FF, 0x00000080, 0x00004080, 0x00008080, 0x00008000, 0x00808000, 0x00800000, 0x00800080,
    0x00808080, 0x00000000, 0x000000FF, 0x000080FF, 0x0000FFFF, 0x0000FF00, 0x00FFFF00, 0x00FF0000,
    0x00FF00FF, 0x00000040, 0x00404080, 0x00004040, 0x00004000, 0x00404000, 0x00400000, 0x00400040,
};

ReglesDialog::ReglesDialog(Game& game) : game_(game) {
  const SettingsView& v = game_.view();
  // Any option_val other than 0 or 1, negative ones included, shows as the third choice, 2.
  Lettre = v.option_val == 0 ? 0 : v.option_val == 1 ? 1 : 2;
  Bouton = v.random_places;
  Bouton2 = v.word_check;
  Scrolling = ScrollValue(v.interval, kScrollingMin, kScrollingMax);
  // When a setting holds no colour, the colour the main window has now is shown.
  Ncouleur[0] = static_cast<Colour>(
      v.back_colour.value_or(static_cast<int32_t>(game_.model().BackColour)));
  Ncouleur[1] = static_cast<Colour>(
      v.keyboard_colour.value_or(static_cast<int32_t>(game_.model().BasGrilleColour)));
  VScroll1 = ScrollValue(v.nombre, kVScroll1Min, kVScroll1Max);
  Langue = v.english ? 1 : 0;
  Bouton3 = v.visiclavier != 0;
  Clavier = v.layout == KeyboardLayout::kAzerty ? 0 : 1;
  ChoixFond1Inset = true;

  // Every control's handler runs once, so the settings hold exactly what the
  // controls show, whatever they held before.
  SelectLettre(Lettre);
  // Each handler writes its setting and recomputes the coefficient. ApplyDialogLanguage runs last,
  // setting the captions and the final coefficient with every control in place. Lettre and the
  // colours reach the settings only through ClickOK.
  ClickBouton(Bouton);
  ClickBouton2(Bouton2);
  ChangeScrolling(Scrolling);
  ChangeVScroll1(VScroll1);
  SelectLangue(Langue);
  ClickBouton3(Bouton3);
  SelectClavier(Clavier);
  ApplyDialogLanguage();
}

void ReglesDialog::SelectLettre(int index) {
  // An index out of range is ignored. Lettre changes only the coefficient here; OptionVal is
  // written on OK.
  if (index < 0 || index > 2) return;
  Lettre = index;
  ComputeDialogCoefficient();
}

void ReglesDialog::ClickBouton(bool ticked) {
  Bouton = ticked;
  game_.SetSetting(&GameSettings::Aleatoire, ticked ? "1" : "0");
  ComputeDialogCoefficient();
}

void ReglesDialog::ClickBouton2(bool ticked) {
  Bouton2 = ticked;
  game_.SetSetting(&GameSettings::MotExistant, ticked ? "1" : "0");
  ComputeDialogCoefficient();
}

void ReglesDialog::ChangeScrolling(int value) {
  // Clamped before it becomes text, so IntervalTemps never holds a value outside the bar.
  Scrolling = std::clamp(value, kScrollingMin, kScrollingMax);
  InterTemps = std::to_string(Scrolling);
  game_.SetSetting(&GameSettings::IntervalTemps, InterTemps);
  ComputeDialogCoefficient();
}

void ReglesDialog::ChangeVScroll1(int value) {
  VScroll1 = std::clamp(value, kVScroll1Min, kVScroll1Max);
  Nombre = std::to_string(VScroll1);
  game_.SetSetting(&GameSettings::Nombre, Nombre);
  ComputeDialogCoefficient();
}

void ReglesDialog::ClickBouton3(bool ticked) {
  Bouton3 = ticked;
  // Like SelectClavier and SelectLangue, this writes its setting without touching the coefficient.
  game_.SetSetting(&GameSettings::Visiclavier, ticked ? "1" : "0");
}

void ReglesDialog::SelectClavier(int index) {
  if (index < 0 || index > 1) return;
  Clavier = index;
  game_.SetSetting(&GameSettings::Typeclavier, index == 0 ? "0" : "1");
}

void ReglesDialog::SelectLangue(int index) {
  if (index < 0 || index > 1) return;
  Langue = index;
  game_.SetSetting(&GameSettings::Langage, index == 0 ? "0" : "1");
  // The dialog changes language at once; the main window after it closes.
  ApplyDialogLanguage();
}

void ReglesDialog::ClickDrapeau(int index) {
  SelectLangue(index);
}

void ReglesDialog::ClickChoixFond(int index) {
  if (index < 0 || index > 1) return;
  // Index 0 makes ClickNc set Ncouleur[0], the grid background; index 1 sets Ncouleur[1], the
  // keyboard background.
  ChoixFond1Inset = index == 0;
}

void ReglesDialog::ClickNc(int index) {
  if (index < 0 || index >= kPaletteCells) return;
  // An index outside the palette is ignored.
  Ncouleur[ChoixFond1Inset ? 0 : 1] = kPalette[index];
}

void ReglesDialog::ComputeDialogCoefficient() {
  // The coefficient comes from Lettre, the two ticks and Scrolling. Poidscore keeps the
  // two-decimal text with the host's decimal separator, and ClickOK shows that same text after "X
  // ".
  const float c = ScoreCoefficient(Lettre, Bouton ? 1 : 0, Bouton2 ? 1 : 0, Scrolling);
  Coefficient = c;
  const std::string text = FormatTwoDecimals(c, game_.host().DecimalSeparator());
  AffPoids = game_.Local(TextId::kMultipliedBy) + " " + text;
  game_.SetSetting(&GameSettings::Poidscore, text);
}

void ReglesDialog::ApplyDialogLanguage() {
  Caption = game_.Local(TextId::kAdjustmentsCaption);
  Fon[0] = game_.Local(TextId::kInitialDifficulty);
  Fon[1] = game_.Local(TextId::kTimeToThink);
  Fon[2] = game_.Local(TextId::kControl);
  Fon[3] = game_.Local(TextId::kScoreCoefficient);
  Fon[4] = game_.Local(TextId::kLengthOfWord);
  Fon[5] = game_.Local(TextId::kColours);
  Fon[6] = game_.Local(TextId::kKeyboardForMouse);
  Fon[7] = game_.Local(TextId::kLanguages);
  LettreCaption = {game_.Local(TextId::kNoLetter), game_.Local(TextId::kOneLetter),
                   game_.Local(TextId::kTwoLetters)};
  BoutonCaption = game_.Local(TextId::kRandom);
  Bouton2Caption = game_.Local(TextId::kWordExistsCheck);
  ChoixFond1Caption = game_.Local(TextId::kGridBackground);
  ChoixFond2Caption = game_.Local(TextId::kKeyboardBackground);
  // The coefficient is recomputed so that AffPoids is in the new language too.
  ComputeDialogCoefficient();
}

void ReglesDialog::ClickOK() {
  // OptionVal and both colours are written in one change. The model then takes the colours, so the
  // main window shows them at once.
  game_.ChangeSettings([this](GameSettings& s) {
    s.OptionVal = std::to_string(Lettre);
    s.MaxiJoueur = std::to_string(Ncouleur[0]);
    s.Fondclavier = std::to_string(Ncouleur[1]);
  });
  MainWindowModel& m = game_.model();
  m.BackColour = Ncouleur[0];
  m.BasGrilleColour = Ncouleur[1];
  game_.ApplyKeyboardVisibility();
  // Reg[1] is set to the opposite of the word-check setting.
  m.Reg[1] = !game_.view().word_check;
  m.VisuPoids.caption = "X " + game_.settings().Poidscore;
  game_.ApplyKeyboardLayout();
  // Stored last, once every value has been written.
  game_.StoreSettings(CheckBoxFields::kBare);
}

}  // namespace tavik
