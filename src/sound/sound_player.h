// SPDX-License-Identifier: GPL-3.0-or-later
// The one sound player of the program and the thirteen moments that can play
// a WAV file. The player is driven by mode, file name and four commands; the
// real player lives with the windows, tests script their own.
#pragma once

#include <string>
#include <string_view>

namespace tavik {

// The game moments, numbered as the settings file stores their sound files.
enum SoundEvent : int {
  kSoundBeginning = 0,  // the main window is activated for the first time
  kSoundEnd = 1,        // the main window is asked to close
  kSoundNewGame = 2,
  kSoundStopGame = 3,
  kSoundWellPlaced = 4,
  kSoundBadlyPlaced = 5,
  kSoundAbsent = 6,
  kSoundWordCorrect = 7,
  kSoundWordIncorrect = 8,
  kSoundTimeOut = 9,
  kSoundYellowBall = 10,
  kSoundBlackBall = 11,
  kSoundLineBonus = 12,
};

class SoundPlayer {
 public:
  // Mode values; every other value means neither.
  static constexpr int kModeNotOpen = 524;
  static constexpr int kModePlaying = 526;

  virtual ~SoundPlayer() = default;

  virtual int Mode() const = 0;
  // The full path of the file the next "Open" opens.
  virtual void SetFileName(const std::string& path) = 0;
  // "Close", "Open", "Prev" or "Play". "Play" returns at once; the mode then
  // reads kModePlaying until the sound ends. A command that fails (empty name,
  // missing or unreadable file) reports nothing and leaves a mode other than
  // kModePlaying.
  virtual void Command(std::string_view command) = 0;
};

}  // namespace tavik
