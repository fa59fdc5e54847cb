// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound player on SDL's audio: plays one WAV file at a time on
// the default output device, driven by mode, file name and the commands
// "Close", "Open", "Prev" and "Play". Nothing here needs a window.
#pragma once

#include <SDL_audio.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdl/sdl_library.h"
#include "sound/sound_player.h"

namespace tavik {

// How it works: "Open" loads the whole file with SDL and converts it once to
// the device's format. The device, opened at the first "Open" and kept, pulls
// samples through a callback on SDL's audio thread; the callback copies from
// the open file while it plays and notes when it handed over the first and
// the last sample. The mode is computed from those two moments when it is
// read, so nothing needs to run at the end of a sound: it reads "playing"
// until one device buffer's time after the last hand-over (that buffer still
// has to be heard), and never less than the sound's own length after the
// first. The state the callback reads is guarded by SDL's device lock.
// SDL itself is reached through SdlAudioApi, so the library is opened only at
// the first "Open" of a file; without it nothing ever opens.
class SdlSoundPlayer : public SoundPlayer {
 public:
  // A file is open and not playing (played to its end, or not started yet).
  static constexpr int kModeStopped = 525;

  using Clock = std::chrono::steady_clock;

  // On the system's SDL library.
  SdlSoundPlayer();
  // On the given functions, which outlive the player; nullptr plays nothing.
  explicit SdlSoundPlayer(const SdlAudioApi* sdl);
  ~SdlSoundPlayer() override;
  SdlSoundPlayer(const SdlSoundPlayer&) = delete;
  SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

  int Mode() const override;
  void SetFileName(const std::string& path) override;
  // Unknown commands are ignored; no command ever blocks for the length of a
  // sound, and none reports a failure.
  void Command(std::string_view command) override;

  // The time from the last "Play" to the moment its first sample was handed
  // to the device; nothing until then. For measurements.
  std::optional<Clock::duration> PlayToFirstSample() const;

 private:
  // Opens SDL's audio and the output device at the first "Open"; a failure is
  // remembered, so a machine without sound tries only once.
  bool EnsureDevice();
  void Close();
  void Open();
  void Rewind();
  void Play();
  bool PlayingAt(Clock::time_point now) const;  // the device lock is held
  static void SDLCALL Feed(void* self, Uint8* stream, int length);

  // Resolved at the first "Open" unless given.
  const SdlAudioApi* sdl_ = nullptr;
  bool sdl_given_ = false;
  std::string file_name_;
  bool device_tried_ = false;
  bool subsystem_started_ = false;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};  // what the device plays: 16-bit stereo samples

  // Shared with the audio thread; written under the device lock.
  bool open_ = false;
  bool playing_ = false;
  std::vector<Uint8> samples_;  // the open file, in the device's format
  size_t position_ = 0;         // bytes of samples_ handed to the device
  size_t played_from_ = 0;      // position_ at the last "Play"
  Clock::time_point play_at_{};
  std::optional<Clock::time_point> first_handed_at_;
  std::optional<Clock::time_point> last_handed_at_;
};

// Blocks the calling thread for the given time while using no processor: the
// wait between two readings of the mode while a sound plays. SDL feeds the
// device from its own thread meanwhile.
void SleepMilliseconds(int milliseconds);

}  // namespace tavik
