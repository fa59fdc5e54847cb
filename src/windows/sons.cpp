// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sons.h"

#include "engine/game.h"
#include "sound/sound_player.h"

namespace tavik {
namespace {

// Text ids of the window.
constexpr int kTextCaption = 600;
constexpr int kTextSoundsOff = 602;
constexpr int kTextSoundsOn = 604;
constexpr int kTextPlaySound = 606;
constexpr int kTextFileSelection = 608;
constexpr int kTextEventFrame = 610;
constexpr int kTextFileFrame = 612;
constexpr int kTextFirstEventName = 614;  // then every second id up to event 11
constexpr int kTextNoSound = 638;

constexpr int kLastNamedEvent = 11;
// The line bonus has the same name in both languages.
constexpr std::string_view kLineBonusName = " Super bonus";

// The spaces that leave room for the check box and the two buttons lying
// over the bottom panels.
constexpr std::string_view kSwitchIndent = "      ";
constexpr std::string_view kPlayIndent = "       ";
constexpr std::string_view kSelectIndent = "         ";

Panel NamePanel() {
  Panel panel;
  panel.fore = kBlue;
  panel.back = kSoundRowBack;
  panel.bevel = kBevelInset;
  return panel;
}

}  // namespace

std::string SoundFileBoxText(const Game& game, const std::string& path) {
  if (path.empty()) return " < " + game.Local(kTextNoSound) + " >";
  return " " + path;
}

void TryOutSound(SoundPlayer& player, const std::string& path) {
  if (player.Mode() != SoundPlayer::kModeNotOpen) player.Command("Close");
  player.SetFileName(path);
  player.Command("Open");
  player.Command("Prev");
  player.Command("Play");
}

SoundSettings::SoundSettings(Game& game) : game_(game) {
  for (Panel& panel : model_.Event) panel = NamePanel();
  model_.Event[kSoundLineBonus].caption = std::string(kLineBonusName);
}

void SoundSettings::ApplySoundTexts() {
  model_.Caption = game_.Local(kTextCaption);
  model_.Libelle[1] = std::string(kPlayIndent) + game_.Local(kTextPlaySound);
  model_.Libelle[2] = std::string(kSelectIndent) + game_.Local(kTextFileSelection);
  model_.Fond[0] = game_.Local(kTextEventFrame);
  model_.Fond[1] = game_.Local(kTextFileFrame);
  for (int i = 0; i <= kLastNamedEvent; ++i) {
    model_.Event[i].caption = " " + game_.Local(kTextFirstEventName + 2 * i);
  }
}

void SoundSettings::Open() {
  ApplySoundTexts();
  // Whatever was selected the last time, the window opens on event 0.
  shown_ = 0;
  model_.Event[0].fore = kRed;
  SelectEvent(0);
  ShowSwitch();
  for (int i = 0; i < kSoundEventCount; ++i) ShowEventFile(i);
  SoundPlayer& player = game_.host().Player();
  if (player.Mode() != SoundPlayer::kModeNotOpen) player.Command("Close");
}

void SoundSettings::SelectEvent(int event) {
  if (event < 0 || event >= kSoundEventCount) return;
  model_.Event[shown_].fore = kBlue;
  model_.EventFic[shown_].fore = kBlack;
  model_.NumEvent[shown_] = false;
  model_.Event[event].fore = kRed;
  model_.EventFic[event].fore = kRed;
  model_.NumEvent[event] = true;
  shown_ = event;
  selected_ = static_cast<int16_t>(event);
}

void SoundSettings::OnPlayFicClick() {
  TryOutSound(game_.host().Player(),
              SoundFileOnDisk(game_.model().Repertoire, game_.settings().FichiersSons[selected_]));
}

void SoundSettings::OnActivationWavClick(bool ticked) {
  game_.ChangeSettings([ticked](GameSettings& s) { s.ActivationSons = ticked ? 1 : 0; });
  ShowSwitch();
  game_.model().Reg[3] = !ticked;
  // The main window is not handling events while this window is open: it
  // draws the indicator now.
  game_.host().Repaint();
}

bool SoundSettings::OnOkClick() {
  SoundPlayer& player = game_.host().Player();
  if (player.Mode() != SoundPlayer::kModeNotOpen) player.Command("Close");
  return game_.StoreSettings();
}

void SoundSettings::SetSelectedEventFile(const std::string& path) {
  game_.ChangeSettings([&](GameSettings& s) { s.FichiersSons[selected_] = path; });
  ShowEventFile(selected_);
}

void SoundSettings::ShowSwitch() {
  const bool on = game_.settings().ActivationSons == 1;
  model_.ActivationWav = on;
  model_.Libelle[0] = std::string(kSwitchIndent) + game_.Local(on ? kTextSoundsOn : kTextSoundsOff);
}

void SoundSettings::ShowEventFile(int event) {
  model_.EventFic[event].text = SoundFileBoxText(game_, game_.settings().FichiersSons[event]);
}

}  // namespace tavik
