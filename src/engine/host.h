// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the engine knows of the outside: the windows, the platform and
// the sound player. The Qt main window implements it; tests script it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "dictionary/word_list.h"
#include "engine/announcement.h"
#include "sound/sound_player.h"

namespace tavik {

// Message box styles.
inline constexpr int kStyleStop = 16;
inline constexpr int kStyleInformation = 48;
inline constexpr int kStyleQuestion = 292;

// Modal windows the command bar and the start-up open, which need nothing
// back from the engine but the state they change themselves.
enum class Dialog {
  kLanguageChoice,     // first start: sets Langage and saves the settings
  kSettings,           // the settings dialog
  kDictionaryManager,  // the dictionary manager
  kSoundSettings,      // the sound settings
  kAbout,              // the about box
};

struct ScreenSize {
  int width = 0;  // twips
  int height = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  // Platform.
  virtual std::string WorkingDirectory() = 0;
  virtual char DecimalSeparator() = 0;
  virtual std::string ShortDate() = 0;
  virtual void Beep() = 0;
  // Blocks for the given time without handling any other event.
  virtual void Pause(int milliseconds) = 0;
  virtual SoundPlayer& Player() = 0;

  // The main window.
  virtual void Repaint() = 0;  // draws the model now
  virtual void SetBusyPointer(bool busy) = 0;
  virtual bool IsMaximized() = 0;
  // The height the window takes when asked for height 0: its frame's minimum.
  virtual int MinimumWindowHeight() = 0;
  virtual ScreenSize Screen() = 0;

  // Message box with its style; returns the button pressed.
  virtual int ShowMessage(std::string_view text, std::string_view title, int style) = 0;
  // Shows the message with the stop icon, then ends the program with a
  // non-zero status. Never returns.
  [[noreturn]] virtual void Fatal(std::string_view message) = 0;

  // Modal windows.
  // The unknown-word dialog: Yes adds the input row's word (Game::AddInputRowWord)
  // and returns 0; No returns 1.
  virtual int16_t AskAddWord() = 0;
  virtual void ShowBonus() = 0;  // Quibo
  // The saved-game window: mode 1 asks whether to save and returns 1 for Yes,
  // 0 for No; mode 0 tells that a saved game is resumed (the answer is unused).
  virtual int16_t ShowSaveWindow(int16_t save_prompt_mode) = 0;
  virtual std::string AskPlayerName() = 0;  // Saisie
  virtual void ShowScores() = 0;            // Scores, framing NouvScore
  // The loading window: shows the caption and runs `load` once it is shown,
  // giving it the progress bar; returns when the window has closed.
  virtual void RunLoadingWindow(std::string_view caption,
                                const std::function<void(const Progress&)>& load) = 0;
  virtual void OpenDialog(Dialog dialog) = 0;
  // Starts the help viewer on the path, without waiting; false when it cannot.
  virtual bool StartHelpViewer(const std::string& help_path) = 0;

  // Tells the screen reader what just happened; a host without one ignores it.
  virtual void Announce(const Announcement& /*announcement*/) {}
};

}  // namespace tavik
