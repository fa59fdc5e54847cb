// SPDX-License-Identifier: GPL-3.0-or-later
// The sound settings window Sons without its widgets: the thirteen event rows
// with their files, the selected event, the try-out, the on/off switch and OK.
// The window renders SonsModel and forwards clicks; every change to the
// sound files and the switch is live in the game's settings at once and
// reaches the settings file only through OK.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/model.h"
#include "settings/game_settings.h"

namespace tavik {

class Game;
class SoundPlayer;

// Background of the name panels and the file boxes.
inline constexpr Colour kSoundRowBack = 0x00C0FFFF;

// A read-only file box EventFic(i).
struct SoundFileBox {
  std::string text;
  Colour fore = kBlack;
};

struct SonsModel {
  std::string Caption;
  std::array<std::string, 2> Fond{};  // frame captions: events, files
  std::array<bool, kSoundEventCount> NumEvent{};
  std::array<Panel, kSoundEventCount> Event{};
  std::array<SoundFileBox, kSoundEventCount> EventFic{};
  std::array<std::string, 3> Libelle{};  // Libellé(0..2)
  bool ActivationWav = false;
};

// What a file box shows for a sound file: a space and the path, or
// " < No sound >" in the interface language when there is none.
std::string SoundFileBoxText(const Game& game, const std::string& path);

// Starts a file on the player and returns at once, whether sounds are on or
// off: the try-out buttons of Sons and of its file chooser.
void TryOutSound(SoundPlayer& player, const std::string& path);

class SoundSettings {
 public:
  explicit SoundSettings(Game& game);

  const SonsModel& model() const { return model_; }
  Game& game() { return game_; }
  const Game& game() const { return game_; }
  // The event the buttons of Sons and of the chooser act on.
  int16_t SelectedSoundEvent() const { return selected_; }

  // The window opens: texts, event 0 selected, the switch and the thirteen
  // files shown, and any sound still open closed.
  void Open();
  void ApplySoundTexts();
  // A click on NumEvent(i), Event(i) or EventFic(i). Out of range: nothing.
  void SelectEvent(int event);
  // PlayFic: tries the selected event's file.
  void OnPlayFicClick();
  // ActivationWav clicked, now ticked or not: the switch, its caption and the
  // main window's crossed-notes indicator, shown at once.
  void OnActivationWavClick(bool ticked);
  // OK: closes the player and writes the settings file; false when the file
  // could not be written (the window closes all the same).
  bool OnOkClick();

  // Gives a file (empty: no sound) to the selected event, in the settings
  // and in its file box: the chooser's choices.
  void SetSelectedEventFile(const std::string& path);

 private:
  void ShowSwitch();
  void ShowEventFile(int event);

  Game& game_;
  SonsModel model_;
  int16_t selected_ = 0;  // SelectedSoundEvent
  int shown_ = 0;         // the event whose row shows the selection colours
};

}  // namespace tavik
