// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation of a submitted attempt: the word check, the marks, the
// letter points and what follows.
#include <string_view>

#include "engine/game.h"
#include "engine/rules.h"
#include "text/text_table.h"

namespace tavik {

// Binary search over the sorted entries, comparing only their first WordLength() characters. lo
// and hi are exclusive bounds starting at -1 and n. It returns the matching index or, when hi and
// lo become adjacent, the last index probed, so callers must compare again. With n = 1, mid is 0
// and the loop stops after one probe.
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
    // The result is only right when the entries are sorted by these prefixes.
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
  // FindAttempt may return a near index, so the prefix is compared again before the attempt list
  // is tried.
  if (m >= 0 && std::string_view(words_.entries[m]).substr(0, n) == model_.Mot2) return true;
  return attempts_.Contains(model_.Mot2);
}

void Game::SubmitAttempt() {
  // An attempt is lost only when the word check rejects it and the player also refuses to add it.
  if (!AttemptPassesWordCheck() && !AskToAddUnknownWord()) {
    AttemptLost();
    return;
  }
  // The marks compare the attempt Mot2 with the hidden word Mot1.
  const Marks marks = MarkAttempt(model_.Mot1, model_.Mot2, WordLength());
  KeepMarks(marks);
  RevealAttemptRow();
  AnnounceMarks();
  ScoreLetters(marks);
  MoveOnAfterAttempt(marks);
}

bool Game::AttemptPassesWordCheck() {
  if (!view_.word_check) return true;
  if (!AttemptIsKnown()) return false;
  model_.Alerteur.caption.clear();
  return true;
}

bool Game::AskToAddUnknownWord() {
  model_.Alerteur.caption = Local(TextId::kWordUnknown);
  model_.Cache.back = model_.BackColour;
  model_.Cache.visible = true;
  // Cleared before the dialog because its Yes runs AddInputRowWord, which sets the flag when the
  // list is full.
  word_refused_ = false;
  state_.AddWordResult = host_.AskAddWord();
  model_.Cache.visible = false;
  if (state_.AddWordResult == kAddWordNo) {
    host_.Announce({AnnouncementKind::kUnknownWord, model_.Mot2});
    return false;
  }
  // The attempt counts either way; only a word really added is announced.
  if (!word_refused_) model_.Alerteur.caption = Local(TextId::kWordAdded);
  return true;
}

void Game::KeepMarks(const Marks& marks) {
  const int n = WordLength();
  for (int k = 0; k < n; ++k) {
    state_.Marks[k] = marks.mark[k];
    state_.HiddenUsed[k] = marks.hidden_used[k];
    state_.HiddenLetters[k] = LetterAt(model_.Mot1, k);
    state_.AttemptLetters[k] = LetterAt(model_.Mot2, k);
    // KnownLetters is set to 1 here and not cleared in this function; PrepareRow uses it to show
    // well-placed letters on later rows.
    if (marks.mark[k] == kMarkWellPlaced) state_.KnownLetters[k] = 1;
  }
}

void Game::RevealAttemptRow() {
  // The row is revealed cell by cell, each with its sound.
  const int row = state_.AttemptRow;
  // c walks the row's board cells while k walks the letter columns from 0.
  for (int c = state_.RowFirst[row], k = 0; c <= state_.RowLast[row]; ++c, ++k) {
    const char letter = state_.AttemptLetters[k];
    // A '\0' letter leaves the cell label empty.
    model_.Label1[c].assign(letter ? 1 : 0, letter);
    switch (state_.Marks[k]) {
      case kMarkWellPlaced:
        model_.Shape2[c] = Marker::kWellPlaced;
        PlayEventSound(kSoundWellPlaced);
        break;
      case kMarkBadlyPlaced:
        model_.Shape2[c] = Marker::kBadlyPlaced;
        PlayEventSound(kSoundBadlyPlaced);
        break;
      default:
        model_.Shape2[c] = Marker::kNone;
        PlayEventSound(kSoundAbsent);
        break;
    }
  }
}

void Game::AnnounceMarks() {
  const int n = WordLength();
  Announcement marks{AnnouncementKind::kAttempt, model_.Mot2};
  for (int k = 0; k < n; ++k) marks.marks[k] = state_.Marks[k];
  marks.letters = n;
  host_.Announce(marks);
}

void Game::ScoreLetters(const Marks& marks) {
  SetScoreNumber(ScoreNumber() + LetterPoints(marks, WordLength()));
  UpdateRankIndicator();
}

void Game::MoveOnAfterAttempt(const Marks& marks) {
  // A full match is tested first, so a word found on row 5 counts as found, not missed.
  if (AllWellPlaced(marks, WordLength())) {
    state_.InputOpen = 0;
    WordFound();
  } else if (state_.AttemptRow == 5) {
    WordMissed();
  } else {
    // The next row is drawn before AttemptRow moves on, then the timer restarts for it.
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
      model_.Label1[c].assign(1, '.');
    }
  }
}

void Game::AttemptLost() {
  // The row advances even from row 5, so AttemptRow is 6 when WordMissed runs.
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
  // Nothing happens unless the last input cell is filled, meaning a whole word was typed.
  if (model_.Saisie1[n - 1].empty()) return;
  host_.SetBusyPointer(true);
  std::string word;
  for (int k = 0; k < n; ++k) word += model_.Saisie1[k];
  const AddResult added = AddWord(words_, word);
  // A full list sets word_refused_ and beeps; only a real addition rewrites the file, and other
  // results do neither.
  if (added == AddResult::kFull) {
    word_refused_ = true;
    host_.Beep();
  } else if (added == AddResult::kAdded && !SaveDictionary(model_.NomFichier, words_, progress)) {
    host_.ShowMessage(ReinstallMessage(TextId::kWriteFailure, settings_.Langage), "", kStyleStop);
  }
  host_.SetBusyPointer(false);
}

}  // namespace tavik
