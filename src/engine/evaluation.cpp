// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation of a submitted attempt: the word check, the marks, the
// letter points and what follows.
#include <string_view>

#include "engine/game.h"
#include "text/text_table.h"

namespace tavik {
namespace {

// Letter k + 1 of a text, '\0' beyond its end.
char LetterAt(const std::string& text, int k) {
  return k < static_cast<int>(text.size()) ? text[k] : '\0';
}

}  // namespace

int Game::FindAttempt() const {
  const int n = words_.WordCount();
  if (n <= 0) return -1;  // an empty list holds nothing to probe
  const std::string_view key = model_.Mot2;
  const size_t length = static_cast<size_t>(WordLength());
  int lo = -1;
  int hi = n;
  int mid;
  for (;;) {
    mid = lo + (hi - lo) / 2;
    const std::string_view w = std::string_view(words_.entries[mid]).substr(0, length);
    if (key > w) {
      lo = mid;
    } else if (key < w) {
      hi = mid;
    } else {
      break;
    }
    if (hi - lo == 1) break;
  }
  return mid;
}

bool Game::AttemptIsKnown() const {
  const int m = FindAttempt();
  const size_t n = static_cast<size_t>(WordLength());
  if (m >= 0 && std::string_view(words_.entries[m]).substr(0, n) == model_.Mot2) return true;
  return attempts_.Contains(model_.Mot2);
}

void Game::SubmitAttempt() {
  const int n = WordLength();

  if (IsTrue(settings_.MotExistant)) {
    if (AttemptIsKnown()) {
      model_.Alerteur.caption.clear();
    } else {
      model_.Alerteur.caption = Local(TextId::kWordUnknown);
      model_.Cache.back = model_.BackColour;
      model_.Cache.visible = true;
      word_refused_ = false;
      state_.AddWordResult = host_.AskAddWord();
      model_.Cache.visible = false;
      if (state_.AddWordResult == kAddWordNo) {
        host_.Announce({AnnouncementKind::kUnknownWord, model_.Mot2});
        AttemptLost();
        return;
      }
      // The attempt counts either way; only a word really added is announced.
      if (!word_refused_) model_.Alerteur.caption = Local(TextId::kWordAdded);
    }
  }

  for (int k = 0; k < n; ++k) {
    state_.Marks[k] = 0;
    state_.HiddenUsed[k] = 0;
  }
  for (int k = 0; k < n; ++k) {
    state_.HiddenLetters[k] = LetterAt(model_.Mot1, k);
    state_.AttemptLetters[k] = LetterAt(model_.Mot2, k);
  }
  // Well placed first, so that a letter found in place is never also counted
  // elsewhere; then each other letter takes the leftmost free equal letter.
  for (int k = 0; k < n; ++k) {
    if (state_.HiddenLetters[k] == state_.AttemptLetters[k]) {
      state_.Marks[k] = 2;
      state_.KnownLetters[k] = 1;
      state_.HiddenUsed[k] = 1;
    }
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (state_.Marks[i] == 0 && state_.HiddenUsed[j] == 0 &&
          state_.HiddenLetters[j] == state_.AttemptLetters[i]) {
        state_.Marks[i] = 1;
        state_.HiddenUsed[j] = 1;
      }
    }
  }

  // The row is revealed cell by cell, each with its sound.
  const int row = state_.AttemptRow;
  for (int c = state_.RowFirst[row], k = 0; c <= state_.RowLast[row]; ++c, ++k) {
    const char letter = state_.AttemptLetters[k];
    model_.Label1[c].assign(letter ? 1 : 0, letter);
    switch (state_.Marks[k]) {
      case 2:
        model_.Shape2[c] = Marker::kWellPlaced;
        PlayEventSound(kSoundWellPlaced);
        break;
      case 1:
        model_.Shape2[c] = Marker::kBadlyPlaced;
        PlayEventSound(kSoundBadlyPlaced);
        break;
      default:
        model_.Shape2[c] = Marker::kNone;
        PlayEventSound(kSoundAbsent);
        break;
    }
  }

  {
    Announcement marks{AnnouncementKind::kAttempt, model_.Mot2};
    for (int k = 0; k < n; ++k) marks.marks[k] = state_.Marks[k];
    marks.letters = n;
    host_.Announce(marks);
  }

  int points = 0;
  int well_placed = 0;
  for (int k = 0; k < n; ++k) {
    if (state_.Marks[k] == 1) points += 1;
    if (state_.Marks[k] == 2) {
      points += 3;
      ++well_placed;
    }
  }
  SetScoreNumber(ScoreNumber() + points);
  UpdateRankIndicator();

  if (well_placed == n) {
    state_.InputOpen = 0;
    WordFound();
  } else if (state_.AttemptRow == 5) {
    WordMissed();
  } else {
    PrepareRow(state_.AttemptRow + 1);
    ++state_.AttemptRow;
    StartAttemptTimer();
  }
}

void Game::PrepareRow(int row) {
  for (int c = state_.RowFirst[row], k = 0; c <= state_.RowLast[row]; ++c, ++k) {
    model_.Shape2[c] = Marker::kNone;
    if (state_.KnownLetters[k] == 1) {
      model_.Label1[c].assign(1, state_.HiddenLetters[k]);
    } else {
      model_.Label1[c] = ".";
    }
  }
}

void Game::AttemptLost() {
  const int old = state_.AttemptRow;
  ++state_.AttemptRow;
  if (old == 5) {
    WordMissed();
    return;
  }
  PrepareRow(state_.AttemptRow);
  StartAttemptTimer();
}

void Game::AddInputRowWord(const Progress& progress) {
  const int n = WordLength();
  if (model_.Saisie1[n - 1].empty()) return;
  host_.SetBusyPointer(true);
  std::string word;
  for (int k = 0; k < n; ++k) word += model_.Saisie1[k];
  const AddResult added = AddWord(words_, word);
  if (added == AddResult::kFull) {
    word_refused_ = true;
    host_.Beep();
  } else if (added == AddResult::kAdded && !SaveDictionary(model_.NomFichier, words_, progress)) {
    host_.ShowMessage(ReinstallMessage(TextId::kWriteFailure, settings_.Langage), "", kStyleStop);
  }
  host_.SetBusyPointer(false);
}

}  // namespace tavik
