// SPDX-License-Identifier: GPL-3.0-or-later
// The sound of a game event, played to its end before the game goes on.
#include "engine/game.h"

namespace tavik {
namespace {

// How long to sleep between two looks at the player while a sound plays.
constexpr int kSoundPollMilliseconds = 10;

}  // namespace

void Game::PlayEventSound(int event) {
  if (settings_.ActivationSons == 0) return;
  if (event < 0 || event >= kSoundEventCount) return;
  SoundPlayer& player = host_.Player();
  if (player.Mode() != SoundPlayer::kModeNotOpen) player.Command("Close");
  player.SetFileName(SoundFileOnDisk(model_.Repertoire, settings_.FichiersSons[event]));
  player.Command("Open");
  host_.Repaint();
  player.Command("Play");
  // The game waits for the end of the sound; nothing else is handled meanwhile.
  while (player.Mode() == SoundPlayer::kModePlaying) host_.Pause(kSoundPollMilliseconds);
}

}  // namespace tavik
