// SPDX-License-Identifier: GPL-3.0-or-later
// Scaffolding for the sound player tests: WAV files written by the test, the
// silent audio driver, and the wait loop the game runs while a sound plays.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string>

#include "test_util.h"
#include "sdl/sdl_sound_player.h"

namespace tavik::test {

using Clock = std::chrono::steady_clock;

inline void PutLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A plain PCM WAV file (the 44-byte header, then the samples) holding a
// 440 Hz tone of the given length.
inline void WriteToneWav(const std::string& path, int milliseconds, int rate = 22050,
                         int channels = 1, int bits = 16) {
  const uint32_t frames = static_cast<uint32_t>(static_cast<int64_t>(rate) * milliseconds / 1000);
  const uint32_t block = static_cast<uint32_t>(channels * bits / 8);
  const uint32_t data_size = frames * block;
  std::string bytes = "RIFF";
  PutLittleEndian(bytes, 36 + data_size, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 16, 4);
  PutLittleEndian(bytes, 1, 2);  // plain PCM
  PutLittleEndian(bytes, static_cast<uint32_t>(channels), 2);
  PutLittleEndian(bytes, static_cast<uint32_t>(rate), 4);
  PutLittleEndian(bytes, static_cast<uint32_t>(rate) * block, 4);
  PutLittleEndian(bytes, block, 2);
  PutLittleEndian(bytes, static_cast<uint32_t>(bits), 2);
  bytes += "data";
  PutLittleEndian(bytes, data_size, 4);
  for (uint32_t f = 0; f < frames; ++f) {
    const double s = 0.5 * std::sin(2 * std::numbers::pi * 440.0 * f / rate);
    for (int c = 0; c < channels; ++c) {
      if (bits == 8) {
        PutLittleEndian(bytes, static_cast<uint32_t>(128 + std::lround(127 * s)), 1);
      } else {
        PutLittleEndian(bytes, static_cast<uint32_t>(static_cast<int16_t>(std::lround(32767 * s))),
                        2);
      }
    }
  }
  WriteBytes(path, bytes);
}

// The silent driver, unless the run names another one.
inline void UseSilentAudioDriver() {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
}

inline double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits as the game does while a sound plays: reads the mode, sleeps 10 ms,
// and again, as long as the mode reads "playing". Returns the time waited.
inline double WaitWhilePlaying(const SoundPlayer& player, double give_up_ms = 5000) {
  const Clock::time_point start = Clock::now();
  while (player.Mode() == SoundPlayer::kModePlaying && MillisecondsSince(start) < give_up_ms) {
    SleepMilliseconds(10);
  }
  return MillisecondsSince(start);
}

// The same wait, counting the sleeps it took: 0 when the mode never read
// "playing".
inline int PollsWhilePlaying(const SoundPlayer& player, int give_up = 500) {
  int polls = 0;
  while (player.Mode() == SoundPlayer::kModePlaying && polls < give_up) {
    SleepMilliseconds(10);
    ++polls;
  }
  return polls;
}

}  // namespace tavik::test
