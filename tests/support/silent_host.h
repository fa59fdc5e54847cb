// SPDX-License-Identifier: GPL-3.0-or-later
// A host without a window, for programs that run whole games in a process of
// their own (the benchmarks, the fuzz targets): it shows nothing, waits for
// nothing, plays no sound and answers every question the plain way (the
// message box's first button, No to the unknown word and to saving). A
// program overrides what it needs to answer otherwise.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/game.h"

namespace tavik::test {

// A player whose files never open: the game goes on without sound.
class SilentPlayer : public SoundPlayer {
 public:
  int Mode() const override { return kModeNotOpen; }
  void SetFileName(const std::string&) override {}
  void Command(std::string_view) override {}
};

class SilentHost : public Host {
 public:
  explicit SilentHost(std::string directory) : directory_(std::move(directory)) {}

  std::string WorkingDirectory() override { return directory_; }
  char DecimalSeparator() override { return ','; }
  std::string ShortDate() override { return "01/01/1998"; }
  void Beep() override {}
  void Pause(int) override {}
  SoundPlayer& Player() override { return player_; }
  void Repaint() override {}
  void SetBusyPointer(bool) override {}
  bool IsMaximized() override { return false; }
  int MinimumWindowHeight() override { return 400; }
  ScreenSize Screen() override { return {19200, 14400}; }
  int ShowMessage(std::string_view, std::string_view, int) override { return 1; }
  // The program's data files are all in place: a stop is a fault of the run.
  [[noreturn]] void Fatal(std::string_view message) override {
    std::fprintf(stderr, "the game ended: %.*s\n", static_cast<int>(message.size()),
                 message.data());
    std::abort();
  }
  int16_t AskAddWord() override { return 1; }
  void ShowBonus() override {}
  int16_t ShowSaveWindow(int16_t) override { return 0; }
  std::string AskPlayerName() override { return "PLAYER"; }
  void ShowScores() override {}
  void RunLoadingWindow(std::string_view,
                        const std::function<void(const Progress&)>& load) override {
    load({});
  }
  void OpenDialog(Dialog) override {}
  bool StartHelpViewer(const std::string&) override { return true; }

 private:
  std::string directory_;
  SilentPlayer player_;
};

}  // namespace tavik::test
