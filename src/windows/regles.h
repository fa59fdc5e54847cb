// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog regles without its window: what each control shows and
// what each click does to the settings. Most choices go into the settings the
// moment they are made; OK applies the visible ones to the main window, writes
// the settings file and closes. The window renders this struct after every
// handler and forwards the player's input to the handlers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/model.h"

namespace tavik {

class Game;

inline constexpr int kPaletteCells = 48;

// The palette cells Nc(0..47), three rows of sixteen.
extern const std::array<Colour, kPaletteCells> kPalette;

// Ranges of the two scroll bars.
inline constexpr int kScrollingMin = 5;
inline constexpr int kScrollingMax = 60;
inline constexpr int kVScroll1Min = 6;
inline constexpr int kVScroll1Max = 7;

struct ReglesDialog {
  // Opens the dialog on the game's settings: every control takes the value of
  // its setting (a value out of a scroll bar's range takes the nearest end),
  // its handler writes the setting back, and the captions and coefficient
  // follow the current language.
  explicit ReglesDialog(Game& game);

  // Handlers of the controls.
  void SelectLettre(int index);
  void ClickBouton(bool ticked);   // "Random"
  void ClickBouton2(bool ticked);  // "Word exists"
  void ChangeScrolling(int value);
  void ChangeVScroll1(int value);
  void ClickBouton3(bool ticked);  // "Visible"
  void SelectClavier(int index);
  void SelectLangue(int index);
  void ClickDrapeau(int index);
  void ClickChoixFond(int index);  // 0 ChoixFond1, 1 ChoixFond2
  void ClickNc(int index);
  // Applies the choices to the main window and writes the settings file; the
  // window closes afterwards.
  void ClickOK();

  void ComputeDialogCoefficient();
  void ApplyDialogLanguage();

  // Captions.
  std::string Caption;
  std::array<std::string, 8> Fon{};  // frame titles; Fon(2..7) as numbered
  std::array<std::string, 3> LettreCaption{};
  std::string BoutonCaption;
  std::string Bouton2Caption;
  std::string ChoixFond1Caption;
  std::string ChoixFond2Caption;

  // Values of the controls.
  int Lettre = 2;  // the selected option, 0 to 2
  bool Bouton = false;
  bool Bouton2 = false;
  int Scrolling = 20;
  std::string InterTemps;  // the panel beside Scrolling
  int VScroll1 = 7;
  std::string Nombre;  // the dialog's panel beside VScroll1
  std::string AffPoids;
  float Coefficient = 1.0f;
  int Langue = 0;
  bool Bouton3 = false;
  int Clavier = 0;
  std::array<Colour, 2> Ncouleur{};
  // Which colour box the palette paints: ChoixFond1 inset (the window
  // background) or ChoixFond2 inset (the keyboard panel).
  bool ChoixFond1Inset = true;

 private:
  Game& game_;
};

}  // namespace tavik
