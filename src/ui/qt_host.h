// SPDX-License-Identifier: GPL-3.0-or-later
// The host of the real program: the platform through Qt and POSIX, the sound
// player handed in, and the windows the game opens, over the main window.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "engine/host.h"

namespace tavik {

class Game;
class Zizadi95;

// The game is asked to end (SIGTERM, SIGINT): safe to call from a signal
// handler. From then on no sound holds the game: the one playing stops at the
// next look at it, and later ones stop as they start, so the event loop is
// reached at once and ends the program.
void NoteEndRequested();
bool EndRequested();

class QtHost : public Host {
 public:
  // The working directory is taken here, once. The player plays every sound
  // of the game (the game's own main hands in the SDL one).
  QtHost(Zizadi95& window, std::unique_ptr<SoundPlayer> player);
  ~QtHost() override;
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  void SetGame(Game* game) { game_ = game; }

  // Platform.
  std::string WorkingDirectory() override { return directory_; }
  char DecimalSeparator() override;
  std::string ShortDate() override;
  void Beep() override;
  void Pause(int milliseconds) override;
  SoundPlayer& Player() override { return *player_; }

  // The main window.
  void Repaint() override;
  void SetBusyPointer(bool busy) override;
  bool IsMaximized() override;
  int MinimumWindowHeight() override;
  ScreenSize Screen() override;

  int ShowMessage(std::string_view text, std::string_view title, int style) override;
  [[noreturn]] void Fatal(std::string_view message) override;

  // Modal windows.
  int16_t AskAddWord() override;
  void ShowBonus() override;
  int16_t ShowSaveWindow(int16_t save_prompt_mode) override;
  std::string AskPlayerName() override;
  void ShowScores() override;
  void RunLoadingWindow(std::string_view caption,
                        const std::function<void(const Progress&)>& load) override;
  void OpenDialog(Dialog dialog) override;
  bool StartHelpViewer(const std::string& help_path) override;
  void Announce(const Announcement& announcement) override {
    if (announcer_) announcer_(announcement);
  }
  // Who speaks the announcements: the main window's live region.
  void SetAnnouncer(std::function<void(const Announcement&)> announcer) {
    announcer_ = std::move(announcer);
  }

  // Test seams. The program that opens the help pages ("xdg-open").
  void SetHelpProgramForTesting(const QString& program) { help_program_ = program; }
  // Runs instead of ending the program once a fatal message has been
  // answered; it must not return (a test throws from it).
  void SetFatalExitForTesting(std::function<void()> exit) { fatal_exit_ = std::move(exit); }
  // Runs just before any dialog of OpenDialog opens.
  void SetBeforeDialogForTesting(std::function<void(Dialog)> hook) {
    before_dialog_ = std::move(hook);
  }

 private:
  Zizadi95& window_;
  Game* game_ = nullptr;
  std::unique_ptr<SoundPlayer> player_;
  std::string directory_;
  bool busy_ = false;
  QString help_program_ = QStringLiteral("xdg-open");
  std::function<void()> fatal_exit_;
  std::function<void(Dialog)> before_dialog_;
  std::function<void(const Announcement&)> announcer_;
};

}  // namespace tavik
