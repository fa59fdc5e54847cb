// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary manager: the words of one initial letter in a list, a word
// typed letter by letter (or picked in the list), inserted or deleted in the
// game's word list; the file is rewritten once, on Quit, when it changed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dictionary/word_list.h"
#include "engine/model.h"

namespace tavik {

class Game;

struct GestionMotsModel {
  // What the window does for the logic: the platform's beep and the stop-icon
  // message of a failed save.
  struct Calls {
    std::function<void()> beep;
    std::function<void(const std::string& text)> stop_message;
  };

  // Opens on the letter A, in insert mode, with empty cells; KeyGuard is
  // reset.
  GestionMotsModel(Game& game, Calls calls);

  // A mouse button pressed on the letter panel of `letter` (65 to 90).
  void ChooseLetter(int letter);
  // A character typed (code 0 to 255) and any key released.
  void KeyPress(int code);
  void KeyRelease();
  // The player selected item `index` of Scan.
  void PickWord(int index);
  // A click on OKAY.
  void OkayPressed();
  // Quit: rewrites the dictionary file when something changed, the bar of
  // NbMots filling meanwhile (`progress` is called after each step); a failed
  // save is reported and the manager closes all the same.
  void Quit(const Progress& progress = {});

  // Procedures of the window, public for the window's own use.
  void ShowLetterWords();
  void TrackTypedWord();
  void ApplyManagerWord();

  bool KeyPressed(int letter) const { return letter == SelectedLetter; }
  int WordLength() const { return length_; }
  // The letters of the cells, in order.
  std::string TypedWord() const;

  std::string Caption;
  std::string Ajouter;  // captions of the two mode buttons
  std::string Supprimer;
  bool InsertMode = true;  // Ajouter selected; Supprimer otherwise
  std::string Fond1;       // "Enter a word :"
  std::string OK;          // Quit

  std::vector<std::string> Scan;  // the words of SelectedLetter, 7-character entries
  int ScanTop = 0;                // the item the list shows at its top
  // Counted up each time Scan is refilled, and each time the list is asked to
  // scroll to ScanTop; the window follows these rather than fighting the
  // player's own scrolling.
  int ScanFills = 0;
  int ScanScrolls = 0;

  std::array<std::string, 7> Saisie1;
  bool Relief6Visible = true;
  std::string Etat;
  Panel NbMots;

  int16_t SelectedLetter = 'A';
  int16_t TypedCount = 0;
  int16_t SelectedItem = -1;  // the highlighted item of Scan
  int16_t DictionaryModified = 0;
  std::string Path;  // the dictionary file of the language and length

 private:
  void Beep() const;
  void SetSelectedLetter(int letter);
  void ShowCount(bool leading_space);
  void EmptyCells();

  Game& game_;
  Calls calls_;
  int length_ = 7;
};

}  // namespace tavik
