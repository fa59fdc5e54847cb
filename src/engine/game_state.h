// SPDX-License-Identifier: GPL-3.0-or-later
// The variables of the game in progress, and the program-wide flags.
// Counters and flags are 16-bit as the game keeps them.
#pragma once

#include <array>
#include <cstdint>

namespace tavik {

// SavePromptMode values: the saved-game window asks whether to save, or tells
// that the saved game is resumed.
inline constexpr int16_t kSaveQuestion = 1;
inline constexpr int16_t kSaveNotice = 0;

// The unknown-word window's answers (AddWordResult).
inline constexpr int16_t kAddWordYes = 0;
inline constexpr int16_t kAddWordNo = 1;

inline constexpr int kRows = 6;
inline constexpr int kMaxLetters = 7;
inline constexpr int kBallLineCount = 12;

struct GameState {
  int16_t AttemptRow = 0;  // 0 to 5
  int16_t InputOpen = 0;   // 1 while the input row takes letters
  int16_t CursorPos = 0;   // letters in the input row, the next column

  // One letter each; '\0' for none.
  std::array<char, kMaxLetters> HiddenLetters{};
  std::array<char, kMaxLetters> AttemptLetters{};
  std::array<int16_t, kMaxLetters> Marks{};  // 0 absent, 1 badly placed, 2 well placed
  std::array<int16_t, kMaxLetters> HiddenUsed{};
  std::array<int16_t, kMaxLetters> KnownLetters{};

  std::array<int16_t, kRows> RowFirst{};
  std::array<int16_t, kRows> RowLast{};

  int32_t ElapsedSeconds = 0;
  int32_t ElapsedPercent = 0;

  // Entries 25 to 30 are never set: a draw landing there is the black ball.
  std::array<int16_t, 31> Balls{};
  std::array<int16_t, 25> SavedBalls{};
  // BallLines[n][line]: cell n (1 to 5) of line 1 to 12; index 0 unused.
  std::array<std::array<int16_t, kBallLineCount + 1>, 6> BallLines{};

  int16_t WordsPlayed = 0;
  int16_t WordsMissed = 0;
  int16_t LineBonuses = 0;
  int16_t RedealGrid = 0;
  float Coefficient = 1.0f;
  int16_t WindowNormal = 1;
  int16_t ScoreEntryPending = 0;

  // Program-wide flags.
  int16_t StartSoundPlayed = 0;
  int16_t KeyGuard = 0;
  int16_t RestoreChosen = 0;
  int16_t SavePromptMode = 0;  // kSaveQuestion or kSaveNotice
  int16_t AddWordResult = 0;   // kAddWordYes: the unknown word was added; kAddWordNo
  int16_t FlashedKey = 0;     // the on-screen key last shown pressed by a typed key
};

}  // namespace tavik
