// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/gestionmots.h"

#include <utility>

#include "engine/game.h"
#include "engine/key_tables.h"
#include "text/letters.h"
#include "text/paths.h"
#include "text/text_table.h"

namespace tavik {

GestionMotsModel::GestionMotsModel(Game& game, Calls calls)
    : game_(game), calls_(std::move(calls)), length_(game.WordLength()) {
  Caption = game.Local(TextId::kDictionaryCaption);
  Ajouter = game.Local(TextId::kInsertMode);
  Supprimer = game.Local(TextId::kDeleteMode);
  Fond1 = game.Local(TextId::kEnterAWord);
  OK = game.Local(TextId::kQuit);
  InsertMode = true;

  DictionaryModified = 0;
  SelectedItem = -1;
  SelectedLetter = 'A';
  // Fills Scan with the words beginning with 'A' and sets ScanFills, so the window shows a list
  // from the start.
  ShowLetterWords();

  // The file Quit rewrites, named from the game folder, the language setting and the length.
  Path = DataPath(game.model().Repertoire, DictionaryFileName(game.settings().Langage, length_));
  Relief6Visible = length_ == 7;
  TypedCount = 0;
  NbMots.fill_colour = kBlue;
  ShowCount(false);
  // Cleared so that no key pressed before the manager opened blocks the first press here.
  game.state().KeyGuard = 0;
}

void GestionMotsModel::Beep() const {
  if (calls_.beep) calls_.beep();
}

std::string GestionMotsModel::TypedWord() const {
  std::string word;
  // Only the first TypedCount cells are read; the cells after them are ignored.
  for (int k = 0; k < TypedCount; ++k) word += Saisie1[k];
  return word;
}

void GestionMotsModel::ShowLetterWords() {
  const WordList& list = game_.word_list();
  // first and last are both included. A range whose last is below its first copies no word, and
  // Scan stays empty.
  const LetterRange range = FindLetterRange(list, static_cast<char>(SelectedLetter));
  Scan.clear();
  for (int i = range.first; i <= range.last; ++i) Scan.push_back(list.entries[i]);
  // The counter changes on every refill, even to the same letter, so the window reloads its list.
  ++ScanFills;
  ScanTop = 0;
  // Refilling the list takes its highlight with it.
  SelectedItem = -1;
}

void GestionMotsModel::SetSelectedLetter(int letter) {
  SelectedLetter = static_cast<int16_t>(letter);
  ShowLetterWords();
}

void GestionMotsModel::ShowCount(bool leading_space) {
  NbMots.caption = (leading_space ? " " : "") + std::to_string(game_.word_list().WordCount()) +
                   " " + game_.Local(TextId::kWordsUnit);
}

void GestionMotsModel::EmptyCells() {
  for (int k = 0; k < length_; ++k) Saisie1[k].clear();
  TypedCount = 0;
}

void GestionMotsModel::ChooseLetter(int letter) {
  // Any code outside 'A' to 'Z' is ignored, as is the letter already shown, so a click on it keeps
  // the list's scroll and highlight.
  if (!IsUpperLetter(letter) || letter == SelectedLetter) return;
  SetSelectedLetter(letter);
}

void GestionMotsModel::KeyPress(int code) {
  // A press that CountKeyPress refuses for the current KeyGuard is dropped whole. KeyRelease
  // resets KeyGuard to 0.
  if (!CountKeyPress(game_.state().KeyGuard)) return;
  // Empty cells mean a new word, so the previous result message goes.
  if (TypedCount == 0) Etat.clear();
  // Cells not full: Backspace removes the last letter, or beeps on empty cells; Enter beeps
  // because the word is incomplete; a letter fills the next cell in capitals ('a' is 97, and 97 -
  // 32 = 65 is 'A'); any other code is ignored without a sound.
  if (TypedCount < length_) {
    if (code == kCodeBackspace) {
      if (TypedCount == 0) {
        Beep();
        return;
      }
      --TypedCount;
      Saisie1[TypedCount].clear();
      TrackTypedWord();
    } else if (code == kCodeEnter) {
      Beep();
    } else if (IsUpperLetter(code) || IsLowerLetter(code)) {
      Saisie1[TypedCount].assign(1, static_cast<char>(IsLowerLetter(code) ? code - 32 : code));
      ++TypedCount;
      TrackTypedWord();
    }
    return;
  }
  // Cells full: Enter applies the word, Backspace frees the last cell, and any other key beeps
  // because no cell is left.
  if (code == kCodeEnter) {
    ApplyManagerWord();
  } else if (code == kCodeBackspace) {
    --TypedCount;
    Saisie1[TypedCount].clear();
    TrackTypedWord();
  } else {
    Beep();
  }
}

void GestionMotsModel::KeyRelease() {
  game_.state().KeyGuard = 0;
}

void GestionMotsModel::TrackTypedWord() {
  std::string text = TypedWord();
  if (text.empty()) return;
  SelectedItem = -1;
  // The first typed letter picks the list, refilling Scan when it differs from the letter shown.
  if (text[0] != SelectedLetter) SetSelectedLetter(static_cast<unsigned char>(text[0]));
  // A space sorts before every letter, so the padded text comes before every
  // word it begins.
  text.resize(static_cast<size_t>(length_), ' ');
  // Typed "MA" with length 7 becomes "MA" and five spaces, and the list scrolls to the first entry
  // whose first 7 characters are not below it. An entry is highlighted only when equal, which
  // means every cell is typed. When no entry qualifies, ScanTop stays and no scroll is asked.
  for (size_t i = 0; i < Scan.size(); ++i) {
    const std::string head = Scan[i].substr(0, static_cast<size_t>(length_));
    if (head >= text) {
      ScanTop = static_cast<int>(i);
      ++ScanScrolls;
      if (head == text) SelectedItem = static_cast<int16_t>(i);
      return;
    }
  }
}

void GestionMotsModel::PickWord(int index) {
  // An index outside Scan is ignored. A picked word fills every cell, so Enter applies it and
  // Backspace edits it at once.
  if (index < 0 || index >= static_cast<int>(Scan.size())) return;
  SelectedItem = static_cast<int16_t>(index);
  Etat.clear();
  const std::string& item = Scan[static_cast<size_t>(index)];
  for (int k = 0; k < length_; ++k) {
    Saisie1[k] = k < static_cast<int>(item.size()) ? item.substr(static_cast<size_t>(k), 1) : "";
  }
  TypedCount = static_cast<int16_t>(length_);
}

void GestionMotsModel::OkayPressed() {
  // The last cell is filled only when every cell is.
  if (Saisie1[length_ - 1].empty()) {
    Beep();
    return;
  }
  ApplyManagerWord();
}

void GestionMotsModel::ApplyManagerWord() {
  WordList& list = game_.word_list();
  const std::string word = TypedWord();
  // FindWord gives whether the word is present, its position, and the index where inserting keeps
  // the list in order.
  const SearchResult found = FindWord(list, word);
  bool changed = false;
  if (InsertMode) {
    if (found.found) {
      Etat = game_.Local(TextId::kWordExists);
    } else if (list.WordCount() >= kMaxWordCount) {
      Beep();  // the file could not count one word more
    } else {
      Etat = game_.Local(TextId::kAdding);
      changed = InsertWordAt(list, word, found.insertion);
      Etat = game_.Local(TextId::kWordAdded);
    }
  } else {
    if (!found.found) {
      Etat = game_.Local(TextId::kWordDoesNotExist);
    } else if (list.WordCount() <= 1) {
      Beep();  // an empty dictionary would leave the game nothing to draw
    } else {
      Etat = game_.Local(TextId::kDeleting);
      changed = RemoveWordAt(list, found.position);
      Etat = game_.Local(TextId::kWordDeleted);
    }
  }
  // Only a real change marks the dictionary for saving on Quit. Scan is refilled only when the
  // word belongs to the letter shown.
  if (changed) {
    DictionaryModified = 1;
    if (word[0] == SelectedLetter) ShowLetterWords();
    ShowCount(true);
  }
  // The cells are emptied after every attempt, even one that beeped or found nothing to do.
  EmptyCells();
  SelectedItem = -1;
}

void GestionMotsModel::Quit(const Progress& progress) {
  Etat = game_.Local(TextId::kSaving);
  // Nothing is written when the list is unchanged. A failed write reports a reinstall message only
  // when the window gave stop_message, and the manager closes all the same.
  if (DictionaryModified == 1) {
    NbMots.fill_style = kFillLeftToRight;
    NbMots.percent = 0;
    const bool saved = SaveDictionary(Path, game_.word_list(), [&](int percent) {
      NbMots.percent = percent;
      if (progress) progress(percent);
    });
    NbMots.fill_style = kFillNone;
    if (!saved && calls_.stop_message)
      calls_.stop_message(ReinstallMessage(TextId::kWriteFailure, game_.settings().Langage));
  }
  Etat.clear();
}

}  // namespace tavik
