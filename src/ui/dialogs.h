// SPDX-License-Identifier: GPL-3.0-or-later
// The modal windows the main window opens for the game. Each is one class
// with its own header (regles, Version, Sauve, Apropos, AjoutMot, GestionMots,
// Saisie, Scores, Sons); these functions are the one way the host opens them,
// each defined beside its window's class.
#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace tavik {

class Game;

namespace ui {

// Version: the first-start language choice; sets Langage and saves the settings.
void ShowLanguageChoice(Game& game, QWidget* parent);
// regles: the settings dialog.
void ShowSettingsDialog(Game& game, QWidget* parent);
// GestionMots: the dictionary manager.
void ShowDictionaryManager(Game& game, QWidget* parent);
// Sons: the sound settings (with its file chooser Dialogue).
void ShowSoundSettings(Game& game, QWidget* parent);
// Apropos: the about box.
void ShowAbout(Game& game, QWidget* parent);
// AjoutMot: the unknown-word question. Yes adds the input row's word and
// returns 0; No returns 1.
int16_t AskAddWord(Game& game, QWidget* parent);
// Sauve: mode 1 asks whether to save (1 Yes, 0 No); mode 0 tells that the
// saved game is resumed.
int16_t ShowSaveWindow(Game& game, int16_t save_prompt_mode, QWidget* parent);
// Saisie: the new-score name entry.
std::string AskPlayerName(Game& game, QWidget* parent);
// Scores: the high-score table of the current length.
void ShowScores(Game& game, QWidget* parent);

}  // namespace ui
}  // namespace tavik
