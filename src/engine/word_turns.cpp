// SPDX-License-Identifier: GPL-3.0-or-later
// Games and words: starting and stopping a game, drawing the hidden word and
// its starting letters, found and missed words, the next-word button.
#include <cmath>

#include "engine/game.h"
#include "text/paths.h"
#include "text/text_table.h"

namespace tavik {

void Game::StartNewGame() {
  PlayEventSound(kSoundNewGame);
  RestoreGame();
  if (state_.RestoreChosen == 1) {
    state_.SavePromptMode = kSaveNotice;
    host_.ShowSaveWindow(state_.SavePromptMode);
    state_.RedealGrid = 0;
    StartWord();
    RevealStartLetters();
    DealBallGrid();
    ResetRankIndicator();
    UpdateRankIndicator();
    state_.RestoreChosen = 0;
  } else {
    state_.RedealGrid = 0;
    StartWord();
    RevealStartLetters();
    DealBallGrid();
    ResetRankIndicator();
    state_.WordsMissed = 0;
    state_.WordsPlayed = 0;
    state_.LineBonuses = 0;
    ZeroScoreDisplays();
  }
}

void Game::StopGame() {
  if (state_.WordsPlayed >= 1 && model_.Suivant.visible &&
      model_.Suivant.caption == Local(TextId::kNextWord)) {
    state_.RestoreChosen = 0;
    state_.SavePromptMode = kSaveQuestion;
    state_.RestoreChosen = host_.ShowSaveWindow(state_.SavePromptMode);
    if (state_.RestoreChosen == 1) SaveGame();
    state_.RestoreChosen = 0;
  } else {
    PlayEventSound(kSoundStopGame);
  }
  SetCommandBarState(CommandBarState::kIdle);
  model_.Bouton[0].bevel = kBevelRaised;

  state_.InputOpen = 0;
  StopAttemptTimer();
  ResetBoard();
  HideBlackBall();
}

void Game::StartWord() {
  SetCommandBarState(CommandBarState::kWordInPlay);
  model_.Bouton[0].bevel = kBevelRaised;
  model_.HoveredButton = 0;

  model_.Alerteur.caption.clear();
  HideBlackBall();
  model_.Suivant.visible = false;

  if (state_.RedealGrid == 1) {
    DealBallGrid();
    state_.RedealGrid = 0;
  }

  // The loader refuses a list without words, but entries that no record
  // filled are empty and never drawn; a list holding nothing else would make
  // the draw endless, so it is refused here as an incorrect dictionary. The
  // last words drawn from the list are not drawn again (draw_memory.h); a
  // memory that cannot be read or written is forgotten.
  const std::string memory_path = DataPath(model_.Repertoire, kDrawMemoryFileName);
  DrawMemory memory = LoadDrawMemory(memory_path);
  std::vector<std::string>& recent = memory[DrawMemoryKey(model_.NomFichier)];
  const int index = DrawHiddenWord(words_, recent, [this] { return random_.Uniform(); });
  if (index < 0) host_.Fatal(ReinstallMessage(TextId::kDictionaryFileIncorrect, settings_.Langage));
  model_.Mot1 = words_.entries[static_cast<size_t>(index)];
  SaveDrawMemory(memory_path, memory);
  // The time-out of an attempt waits while the last attempt equals the
  // hidden word; an attempt of the previous word must not hold it back when
  // the same word comes again.
  model_.Mot2.clear();

  ClearBoard();
  EmptyInputRow();
  // The countdown opens the input row to the keys and gives it the focus.
  state_.AttemptRow = 0;
  StartAttemptTimer();
}

void Game::RevealStartLetters() {
  const int n = WordLength();
  // Positions shown; -1 for none.
  int p = -1;
  int q = -1;
  const bool random_places = view_.random_places;
  auto draw = [&] { return static_cast<int>(std::floor(random_.Uniform() * n)); };
  if (view_.start_letters == 1) {
    p = random_places ? draw() : 0;
  } else if (view_.start_letters == 2) {
    if (random_places) {
      do {
        p = draw();
        q = draw();
      } while (p == q);
    } else {
      p = 0;
      q = 1;
    }
  }
  if (view_.start_letters >= 0) {
    for (int k = 0; k < n; ++k) {
      if (k == p || k == q) {
        model_.Label1[k] = model_.Mot1.substr(k, 1);
        state_.KnownLetters[k] = 1;
      } else {
        model_.Label1[k].assign(1, '.');
        state_.KnownLetters[k] = 0;
      }
      model_.Saisie1[k].clear();
    }
  }
  for (int k = 0; k < n; ++k) {
    state_.HiddenLetters[k] = LetterAt(model_.Mot1, k);
  }
}

void Game::WordFound() {
  PlayEventSound(kSoundWordCorrect);
  ScoreFoundWord();
  host_.Announce({AnnouncementKind::kWordFound, model_.Mot1, ScoreNumber()});
  UpdateRankIndicator();
  DrawBall();
  CheckLines();
  ++state_.WordsPlayed;
  ShowCounters();
  OfferSuivant(Local(TextId::kNextWord));
  SetCommandBarState(CommandBarState::kBetweenWords);
}

void Game::WordMissed() {
  PlayEventSound(kSoundWordIncorrect);
  model_.Alerteur.caption = JoinLines(Local(TextId::kTheWordWas), model_.Mot1);
  host_.Announce({AnnouncementKind::kWordMissed, model_.Mot1});
  state_.InputOpen = 0;
  ++state_.WordsMissed;
  ++state_.WordsPlayed;
  ShowCounters();
  state_.ElapsedPercent = 0;
  HideCountdown();
  if (state_.WordsMissed == 3) {
    OfferSuivant(Local(TextId::kGameOver));
    SetCommandBarState(CommandBarState::kIdle);
    host_.Announce({AnnouncementKind::kGameOver, "", ScoreNumber()});
    if (state_.WindowNormal == 1) {
      RecordNewScore();
    } else {
      state_.ScoreEntryPending = 1;
    }
  } else {
    OfferSuivant(Local(TextId::kNextWord));
    SetCommandBarState(CommandBarState::kBetweenWords);
  }
}

void Game::OfferSuivant(const std::string& caption) {
  model_.Suivant.caption = caption;
  model_.Suivant.visible = true;
  model_.FocusedControl = Focus::kSuivant;
}

void Game::OnSuivantClick() {
  if (model_.Suivant.caption == Local(TextId::kNextWord)) {
    StartWord();
    RevealStartLetters();
    return;
  }
  ResetBoard();
  HideBlackBall();
}

}  // namespace tavik
