// SPDX-License-Identifier: GPL-3.0-or-later
// The game without a window: the main window's state and every procedure of
// the game, from start-up to the high-score entry. The window (Zizadi95)
// renders model() and forwards input and timer ticks; everything else it
// needs from outside goes through the Host.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "dictionary/attempt_list.h"
#include "dictionary/draw_memory.h"
#include "dictionary/word_list.h"
#include "engine/game_state.h"
#include "engine/host.h"
#include "engine/key_tables.h"
#include "engine/model.h"
#include "engine/rules.h"
#include "engine/random.h"
#include "scores/score_table.h"
#include "settings/game_settings.h"
#include "text/text_ids.h"

namespace tavik {

// Where an attempt was submitted from: the physical keyboard flashes the
// Enter key, the mouse holds it pressed until the button is released.
enum class InputSource { kKeyboard, kMouse };

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// The score coefficient of the difficulty choices: the letters shown at the
// start of a word (option_val 0, 1 or 2), shown at random places (aleatoire
// 1), the word check (mot_existant 1) and the seconds of an attempt. An
// interval that is no positive number gives no time factor.
float ScoreCoefficient(double option_val, double aleatoire, double mot_existant,
                       double interval_seconds);

class Game {
 public:
  Game(Host& host, uint32_t seed);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  MainWindowModel& model() { return model_; }
  const MainWindowModel& model() const { return model_; }
  GameState& state() { return state_; }
  const GameState& state() const { return state_; }
  // The settings as the file keeps them, and as the game uses them. Every
  // change goes through ChangeSettings or SetSetting, which keep the view to
  // the texts.
  const GameSettings& settings() const { return settings_; }
  const SettingsView& view() const { return view_; }
  void ChangeSettings(const std::function<void(GameSettings&)>& change);
  void SetSetting(std::string GameSettings::*label, std::string text);
  WordList& word_list() { return words_; }
  // The other forms that count as attempts, beside the dictionary; empty
  // when the attempt list of the language and length could not be read.
  const AttemptList& attempt_list() const { return attempts_; }
  ScoreTable& score_table() { return scores_; }
  const KeyTables& key_tables() const { return keys_; }
  Random& random() { return random_; }
  // The outside world, for the dialogs that act on the game.
  Host& host() { return host_; }

  // A text in the interface language.
  const std::string& Local(TextId text) const;
  // The word length, 6 or 7, that Nombre selects.
  int WordLength() const;
  // The number a display text holds, with the locale's decimal separator; 0
  // when it holds none.
  double NumberOf(std::string_view text) const;
  // The score held by the caption of Score.
  double ScoreNumber() const;

  // Start-up and shutdown.
  void OnLoad();
  void OnActivate();
  void OnCloseRequest();
  // The window was minimized or restored.
  void OnResize();
  // The main-window steps of reading the settings: background, word-check
  // indicator, coefficient, keyboard panel and window height, keyboard
  // colour, sound indicator.
  void ApplySettings();
  void ApplyKeyboardVisibility();
  void ApplyLanguage();
  void ApplyWordLength(int length);

  // Board and game state.
  void BuildBoardTables();
  void ResetBoard();
  void ClearBoard();
  void ClearBallGrid();
  void ClearInputRow();
  void HideRankIndicator();
  void ResetRankIndicator();
  // The displays of a word put away: the countdown bar and its seconds, the
  // black ball, the score and the word counters at 0.
  void HideCountdown();
  void HideBlackBall();
  void ZeroScoreDisplays();

  // Attempt evaluation.
  void SubmitAttempt();
  void AttemptLost();
  int FindAttempt() const;
  // Whether Mot2 is a word: in the dictionary or in the attempt list.
  bool AttemptIsKnown() const;
  void PrepareRow(int row);
  // The Yes of the unknown-word dialog: adds the input row's word to the list
  // and rewrites the dictionary file, reporting a failed write. A list that
  // already holds the most words a file can count takes no more: the game
  // beeps, as the dictionary manager does.
  void AddInputRowWord(const Progress& progress = {});

  // Word turns.
  void StartNewGame();
  void StopGame();
  void StartWord();
  void RevealStartLetters();
  void WordFound();
  void WordMissed();
  void OnSuivantClick();

  // Attempt timer.
  void StartAttemptTimer();
  void StopAttemptTimer();
  void OnTimer1Tick();

  // Ball grid.
  void DealBallGrid();
  void PlaceRandomBall();
  void DrawBall();
  void CheckLines();
  void CentreBall(int cell);
  // The first line (1 to 12) whose five cells hold a ball, 0 for none.
  int FirstFullLine() const;

  // Scoring.
  void ComputeScoreCoefficient();
  void ScoreFoundWord();
  void UpdateRankIndicator();

  // Command bar.
  void SetCommandBarState(CommandBarState state);
  void HoverButton(int index);
  void UnhoverButtons();
  void RunCommand(int index);
  void OnRegClick(int index);

  // Keyboard and on-screen keyboard.
  void BuildKeyTables();
  void ApplyKeyboardLayout();
  void OnKeyPress(int code);  // a character typed, code 0 to 255 (Windows-1252)
  void OnKeyDown(int key_code, int shift);
  void OnKeyUp(int key_code, int shift);
  void OnKeyMouseDown(int key, int button);
  void OnKeyMouseUp(int key, int button);
  void SubmitInputRow(InputSource source);
  void FlashKey(int code);
  void OnMontreTick();

  // Writes the settings file; a failed write is told with the write-failure
  // message, and the game goes on with the settings in memory. False then.
  bool StoreSettings(CheckBoxFields check_boxes = CheckBoxFields::kQuoted);

  // Sounds, saved games and the score entry.
  void PlayEventSound(int event);
  void SaveGame();
  void RestoreGame();
  void RecordNewScore();

 private:
  // The steps of SubmitAttempt, in their order.
  // The word check: false for an attempt that is no known word.
  bool AttemptPassesWordCheck();
  // Asks whether to add the unknown attempt to the list: false when the
  // player refuses, and the attempt is lost.
  bool AskToAddUnknownWord();
  void KeepMarks(const Marks& marks);
  // Shows the attempt on its row, each cell's mark with its sound.
  void RevealAttemptRow();
  void AnnounceMarks();
  void ScoreLetters(const Marks& marks);
  // The word found, missed on the last row, or the next row opened.
  void MoveOnAfterAttempt(const Marks& marks);

  void SetScoreNumber(double score);
  void ShowCounters();
  // Shows Suivant with its caption and gives it the focus.
  void OfferSuivant(const std::string& caption);
  // Runs the three-colour draw animation on a panel.
  void AnimateDraw(Panel& panel);
  // Draws a cell as PlaceRandomBall does; the cell is free in Balls.
  int DrawFreeCell();
  bool AnyFullLine() const { return FirstFullLine() != 0; }
  void ShowPressed(int key);
  void Raise(int key);
  void WriteLetter(char letter);
  void Backspace();
  // Empties the input row and puts the cursor back on its first cell.
  void EmptyInputRow();
  std::string InputRowWord() const;
  void ApplyRestoredSettings(const std::string& option_val, const std::string& aleatoire,
                             const std::string& interval, const std::string& mot_existant);

  Host& host_;
  Random random_;
  GameSettings settings_;
  SettingsView view_;
  GameState state_;
  MainWindowModel model_;
  WordList words_;
  AttemptList attempts_;
  // A missing or damaged attempt list is told once a run.
  bool attempt_list_reported_ = false;
  ScoreTable scores_;
  KeyTables keys_;
  // The unknown-word dialog's Yes found the list full and added nothing.
  bool word_refused_ = false;
};

}  // namespace tavik
