// SPDX-License-Identifier: GPL-3.0-or-later
// The thirteen default sounds of a fresh installation: each one decodes, is
// plain 16-bit PCM mono, is short enough for the moment it marks (the three
// letter sounds pace the reveal of a row), and fades in and out without a
// click.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "settings/game_settings.h"
#include "text/file_io.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

fs::path SoundPath(int event) {
  return fs::path(TAVIK_SOURCE_DIR) / "data" / std::string(kDefaultSoundFiles[event]);
}

// Events 4 to 6 sound once per letter of an attempt, one after the other: a
// row of seven must be revealed in under two seconds.
constexpr int kLetterSoundLimitMs = 250;
constexpr int kOtherSoundLimitMs = 3000;
constexpr uintmax_t kAllSoundsLimitBytes = 1024 * 1024;

bool IsLetterSound(int event) {
  return event >= 4 && event <= 6;
}

// The decoded samples of a WAV file, freed with SDL_FreeWAV.
struct LoadedWav {
  SDL_AudioSpec format{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;

  explicit LoadedWav(const fs::path& path) {
    if (SDL_LoadWAV(path.c_str(), &format, &buffer, &length) == nullptr) buffer = nullptr;
  }
  ~LoadedWav() {
    if (buffer != nullptr) SDL_FreeWAV(buffer);
  }
  LoadedWav(const LoadedWav&) = delete;
  LoadedWav& operator=(const LoadedWav&) = delete;

  bool ok() const { return buffer != nullptr; }
  size_t frames() const { return length / 2; }
  int16_t sample(size_t i) const {
    int16_t s;
    std::memcpy(&s, buffer + 2 * i, 2);
    return s;
  }
  double milliseconds() const { return 1000.0 * static_cast<double>(frames()) / format.freq; }
};

uint32_t LittleEndian(const std::string& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// The format tag of the "fmt " chunk of a RIFF WAVE file (1 = plain PCM), or
// nothing when the file is not RIFF WAVE or has no such chunk. SDL decodes
// compressed formats as well, so the tag is read here.
std::optional<uint32_t> WaveFormatTag(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return std::nullopt;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint32_t size = LittleEndian(bytes, at + 4, 4);
    if (bytes.compare(at, 4, "fmt ") == 0) {
      if (size < 2 || at + 10 > bytes.size()) return std::nullopt;
      return LittleEndian(bytes, at + 8, 2);
    }
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

class ShippedSoundsTest : public testing::TestWithParam<int> {};

TEST_P(ShippedSoundsTest, IsShortPlainPcmThatFadesInAndOut) {
  const int event = GetParam();
  const fs::path path = SoundPath(event);
  ASSERT_TRUE(fs::is_regular_file(path)) << path;

  const std::optional<std::string> bytes = ReadFileBytes(path.string());
  ASSERT_TRUE(bytes.has_value()) << path;
  EXPECT_EQ(WaveFormatTag(*bytes), std::optional<uint32_t>(1)) << "not plain PCM: " << path;

  const LoadedWav wav(path);
  ASSERT_TRUE(wav.ok()) << path << ": " << SDL_GetError();
  EXPECT_EQ(wav.format.format, AUDIO_S16LSB);
  EXPECT_EQ(wav.format.channels, 1);
  EXPECT_TRUE(wav.format.freq == 22050 || wav.format.freq == 44100) << wav.format.freq;
  ASSERT_GT(wav.frames(), 0u);

  const double limit = IsLetterSound(event) ? kLetterSoundLimitMs : kOtherSoundLimitMs;
  EXPECT_LE(wav.milliseconds(), limit) << path;

  // Audible, and starting and ending close to silence: a sound cut off at a
  // high level clicks.
  int peak = 0;
  for (size_t i = 0; i < wav.frames(); ++i) peak = std::max(peak, std::abs(int{wav.sample(i)}));
  EXPECT_GT(peak, 32767 / 4) << "too quiet: " << path;
  const int edge = 32767 / 50;
  EXPECT_LE(std::abs(int{wav.sample(0)}), edge) << "click at the start: " << path;
  EXPECT_LE(std::abs(int{wav.sample(wav.frames() - 1)}), edge) << "click at the end: " << path;
}

INSTANTIATE_TEST_SUITE_P(ShippedSounds, ShippedSoundsTest, testing::Range(0, kSoundEventCount),
                         [](const testing::TestParamInfo<int>& info) {
                           const std::string name(kDefaultSoundFiles[info.param]);
                           return name.substr(0, name.find('.'));
                         });

TEST(ShippedSounds, DataHoldsExactlyTheDefaultFiles) {
  std::set<std::string> shipped;
  for (const auto& entry : fs::directory_iterator(fs::path(TAVIK_SOURCE_DIR) / "data")) {
    if (entry.path().extension() == ".wav") shipped.insert(entry.path().filename().string());
  }
  const std::set<std::string> expected(kDefaultSoundFiles.begin(), kDefaultSoundFiles.end());
  EXPECT_EQ(shipped, expected);
}

TEST(ShippedSounds, TogetherUnderOneMegabyte) {
  uintmax_t total = 0;
  for (int event = 0; event < kSoundEventCount; ++event) {
    std::error_code error;
    const uintmax_t size = fs::file_size(SoundPath(event), error);
    ASSERT_FALSE(error) << SoundPath(event);
    total += size;
  }
  EXPECT_LT(total, kAllSoundsLimitBytes);
}

// Every event must be told apart by ear: no two files hold the same samples.
TEST(ShippedSounds, NoTwoEventsShareASound) {
  std::vector<std::string> samples;
  for (int event = 0; event < kSoundEventCount; ++event) {
    const LoadedWav wav(SoundPath(event));
    ASSERT_TRUE(wav.ok()) << SoundPath(event);
    samples.emplace_back(reinterpret_cast<const char*>(wav.buffer), wav.length);
  }
  for (int a = 0; a < kSoundEventCount; ++a) {
    for (int b = a + 1; b < kSoundEventCount; ++b) {
      EXPECT_NE(samples[a], samples[b])
          << kDefaultSoundFiles[a] << " and " << kDefaultSoundFiles[b] << " are the same sound";
    }
  }
}

}  // namespace
}  // namespace tavik
