// SPDX-License-Identifier: GPL-3.0-or-later
// SDL taken at run time: the library is opened at the first sound that can
// play and not before, every function the player calls is found in it, and a
// missing or foreign library leaves a player that never plays.
#include "sdl/sdl_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sdl/sdl_sound_player.h"
#include "sound_test_util.h"

namespace tavik {
namespace {

using test::TempDir;
using test::WaitWhilePlaying;
using test::WriteToneWav;

TEST(SdlLibraryTest, TheSystemLibraryHasEveryFunction) {
  const SdlAudioApi* sdl = SystemSdlAudio();
  ASSERT_NE(sdl, nullptr);
  const std::vector<std::pair<const char*, bool>> found = {
      {"SetHint", sdl->SetHint != nullptr},
      {"InitSubSystem", sdl->InitSubSystem != nullptr},
      {"QuitSubSystem", sdl->QuitSubSystem != nullptr},
      {"OpenAudioDevice", sdl->OpenAudioDevice != nullptr},
      {"CloseAudioDevice", sdl->CloseAudioDevice != nullptr},
      {"PauseAudioDevice", sdl->PauseAudioDevice != nullptr},
      {"LockAudioDevice", sdl->LockAudioDevice != nullptr},
      {"UnlockAudioDevice", sdl->UnlockAudioDevice != nullptr},
      {"RWFromFile", sdl->RWFromFile != nullptr},
      {"LoadWAV_RW", sdl->LoadWAV_RW != nullptr},
      {"FreeWAV", sdl->FreeWAV != nullptr},
      {"BuildAudioCVT", sdl->BuildAudioCVT != nullptr},
      {"ConvertAudio", sdl->ConvertAudio != nullptr},
  };
  for (const auto& [name, ok] : found) EXPECT_TRUE(ok) << name;
  // Opened once: every call gives the same functions.
  EXPECT_EQ(SystemSdlAudio(), sdl);
}

TEST(SdlLibraryTest, NoLibraryOrAForeignOneGivesNothing) {
  struct Case {
    const char* name;
    const char* library;
  };
  const Case cases[] = {
      {"no name", nullptr},
      {"missing library", "libtavik-no-such-sdl.so.0"},
      {"a library without SDL's functions", "libm.so.6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LoadSdlAudio(c.library), nullptr);
  }
}

// A player without SDL behaves as on a machine without sound: a good file
// never opens, nothing plays and nothing waits.
TEST(SdlLibraryTest, APlayerWithoutTheLibraryNeverPlays) {
  TempDir dir;
  WriteToneWav(dir.File("tone.wav"), 300);
  SdlSoundPlayer player(nullptr);
  player.SetFileName(dir.File("tone.wav"));
  for (const char* command : {"Open", "Play", "Prev", "Play"}) {
    player.Command(command);
    EXPECT_EQ(player.Mode(), SoundPlayer::kModeNotOpen) << command;
  }
  EXPECT_LT(WaitWhilePlaying(player), 5);
  EXPECT_FALSE(player.PlayToFirstSample().has_value());
}

// Whether SDL's library is mapped into this process.
bool SdlMapped() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find("libSDL2") != std::string::npos) return true;
  }
  return false;
}

// Runs in a fresh process of its own (the "threadsafe" style starts the test
// program again), so no earlier test has opened SDL: the library comes with
// the first file that can open, not with the program nor with a file that
// is not there.
TEST(SdlLibraryDeathTest, TheLibraryIsOpenedAtTheFirstSoundThatOpens) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  test::UseSilentAudioDriver();
  TempDir dir;
  WriteToneWav(dir.File("tone.wav"), 100);
  // Which step failed, 0 for none.
  auto first_failure = [&]() -> int {
    if (SdlMapped()) return 1;
    SdlSoundPlayer player;
    player.SetFileName(dir.File("missing.wav"));
    player.Command("Open");
    if (SdlMapped() || player.Mode() != SoundPlayer::kModeNotOpen) return 2;
    player.SetFileName(dir.File("tone.wav"));
    player.Command("Open");
    if (!SdlMapped()) return 3;
    if (player.Mode() != SdlSoundPlayer::kModeStopped) return 4;
    return 0;
  };
  EXPECT_EXIT(
      {
        const int failure = first_failure();
        std::filesystem::remove_all(dir.path());  // the child's own directory
        std::_Exit(failure);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tavik
