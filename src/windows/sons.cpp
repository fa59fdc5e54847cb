// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sons.h"

#include "engine/game.h"
#include "sound/sound_player.h"

namespace tavik {
namespace {

// The names of the sound events, in their order; the line bonus, last, has
// the same name in both languages.
constexpr TextId kEventNames[] = {
    TextId::kEventBeginning, TextId::kEventEnd,         TextId::kEventNewGame,
    TextId::kEventStopGame,  TextId::kEventWellPlaced,  TextId::kEventBadlyPlaced,
    TextId::kEventAbsent,    TextId::kEventWordCorrect, TextId::kEventWordIncorrect,
    TextId::kEventTimeOut,   TextId::kEventYellowBall,  TextId::kEventBlackBall,
};
// The twelve named events come before the line bonus, so kSoundLineBonus must equal their count
// and is the bonus row's index. A named event added without moving the bonus fails the build.
static_assert(std::size(kEventNames) == kSoundLineBonus);
constexpr std::string_view kLineBonusName = " Super bonus";

// The spaces that leave room for the check box and the two buttons lying
// over the bottom panels.
constexpr std::string_view kSwitchIndent = "      ";
// Each label has its own run of spaces, sized to the control lying over its panel.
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
  // A path that is not empty is shown as a space and the path. An empty one shows the localized
  // "No sound" inside angle brackets.
  if (path.empty()) return " < " + game.Local(TextId::kNoSound) + " >";
  return " " + path;
}

void TryOutSound(SoundPlayer& player, const std::string& path) {
  // A sound still open is closed first, so Open acts on the new file name. Prev is sent before
  // Play.
  if (player.Mode() != SoundPlayer::kModeNotOpen) player.Command("Close");
  player.SetFileName(path);
  player.Command("Open");
  player.Command("Prev");
  player.Command("Play");
}

SoundSettings::SoundSettings(Game& game) : game_(game) {
  // Every row starts blue on kSoundRowBack and inset. The bonus caption is set only here, because
  // ApplySoundTexts never writes that row.
  for (Panel& panel : model_.Event) panel = NamePanel();
  model_.Event[kSoundLineBonus].caption = std::string(kLineBonusName);
}

void SoundSettings::ApplySoundTexts() {
  model_.Caption = game_.Local(TextId::kSoundsCaption);
  model_.Libelle[1] = std::string(kPlayIndent) + game_.Local(TextId::kPlaySound);
  model_.Libelle[2] = std::string(kSelectIndent) + game_.Local(TextId::kFileSelection);
  model_.Fond[0] = game_.Local(TextId::kEvent);
  model_.Fond[1] = game_.Local(TextId::kSoundFile);
  for (size_t i = 0; i < std::size(kEventNames); ++i) {
    // Only the twelve named events get localized captions, each behind a leading space.
    model_.Event[i].caption = " " + game_.Local(kEventNames[i]);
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
  // A try-out still playing from an earlier opening is closed.
  if (player.Mode() != SoundPlayer::kModeNotOpen) player.Command("Close");
}

void SoundSettings::SelectEvent(int event) {
  // An out-of-range event leaves the selection and every row's colours unchanged.
  if (event < 0 || event >= kSoundEventCount) return;
  // The previous row is restored first and the new one highlighted after. When event equals
  // shown_, the row therefore ends highlighted.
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
  // The selected event's file is resolved against Repertoire and played even when sounds are
  // switched off.
  TryOutSound(game_.host().Player(),
              SoundFileOnDisk(game_.model().Repertoire, game_.settings().FichiersSons[selected_]));
}

void SoundSettings::OnActivationWavClick(bool ticked) {
  // The setting changes before ShowSwitch, which reads it back. Reg[3] is set exactly when sounds
  // are now off.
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
  // The player is closed before the settings are stored. The result is only whether the settings
  // file was written.
  return game_.StoreSettings();
}

void SoundSettings::SetSelectedEventFile(const std::string& path) {
  // The box is refreshed from the settings after the change, so it shows what was stored. An empty
  // path shows the no-sound text.
  game_.ChangeSettings([&](GameSettings& s) { s.FichiersSons[selected_] = path; });
  ShowEventFile(selected_);
}

void SoundSettings::ShowSwitch() {
  // Only the value 1 counts as on. Any other stored value shows the switch unticked with the off
  // caption.
  const bool on = game_.settings().ActivationSons == 1;
  model_.ActivationWav = on;
  model_.Libelle[0] =
      std::string(kSwitchIndent) + game_.Local(on ? TextId::kSoundsOn : TextId::kSoundsOff);
}

void SoundSettings::ShowEventFile(int event) {
  model_.EventFic[event].text = SoundFileBoxText(game_, game_.settings().FichiersSons[event]);
}

}  // namespace tavik
