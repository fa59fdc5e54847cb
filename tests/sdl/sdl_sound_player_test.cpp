// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL sound player: modes, the four commands, sounds played to their
// last sample, failures that never hold the game, and the cost of waiting.
// No limit here is a bare number of milliseconds: a command that must not
// wait for a sound returns before the sound could have played, and a sound
// ends before it could have played again (how fast is for the benchmark).
#include "sdl/sdl_sound_player.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sound_test_util.h"

namespace tavik {
namespace {

using test::Clock;
using test::MillisecondsSince;
using test::PollsWhilePlaying;
using test::TempDir;
using test::WaitWhilePlaying;
using test::WriteToneWav;

// A command that must not wait for a sound returns before a sound this long
// could have played.
constexpr double kLongToneMs = 3000;

class SdlSoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override { test::UseSilentAudioDriver(); }

  // Sends a command and returns how long it took.
  static double Timed(SdlSoundPlayer& player, std::string_view command) {
    const Clock::time_point start = Clock::now();
    player.Command(command);
    return MillisecondsSince(start);
  }

  TempDir dir_;
};

TEST_F(SdlSoundPlayerTest, WithoutAFileEveryCommandLeavesNoFileOpen) {
  SdlSoundPlayer player;
  EXPECT_EQ(player.Mode(), SoundPlayer::kModeNotOpen);
  for (const char* command : {"Prev", "Play", "Close", "Stop", ""}) {
    player.Command(command);
    EXPECT_EQ(player.Mode(), SoundPlayer::kModeNotOpen) << command;
  }
}

struct FormatCase {
  const char* name;
  int rate;
  int channels;
  int bits;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
  *out << c.name;
}

class SdlSoundPlayerFormatTest : public SdlSoundPlayerTest,
                                 public ::testing::WithParamInterface<FormatCase> {};

// "Play" returns at once; the mode reads "playing" until the sound's 300 ms
// have been heard, whatever the file's own rate and sample size, and the file
// stays open afterwards.
TEST_P(SdlSoundPlayerFormatTest, PlaysForTheLengthOfTheSound) {
  const FormatCase& c = GetParam();
  const std::string path = dir_.File("tone.wav");
  WriteToneWav(path, 300, c.rate, c.channels, c.bits);

  SdlSoundPlayer player;
  player.SetFileName(path);
  player.Command("Open");
  EXPECT_EQ(player.Mode(), SdlSoundPlayer::kModeStopped);

  const Clock::time_point start = Clock::now();
  player.Command("Play");
  EXPECT_EQ(player.Mode(), SoundPlayer::kModePlaying);

  const double waited = WaitWhilePlaying(player);
  const double since_play = MillisecondsSince(start);
  EXPECT_GE(since_play, 300);
  EXPECT_LT(waited, 2 * 300) << "read playing longer than the sound could play twice";
  EXPECT_EQ(player.Mode(), SdlSoundPlayer::kModeStopped);
  SleepMilliseconds(50);
  EXPECT_EQ(player.Mode(), SdlSoundPlayer::kModeStopped);

  player.Command("Close");
  EXPECT_EQ(player.Mode(), SoundPlayer::kModeNotOpen);
}

INSTANTIATE_TEST_SUITE_P(Formats, SdlSoundPlayerFormatTest,
                         ::testing::Values(FormatCase{"Mono16Bit22kHz", 22050, 1, 16},
                                           FormatCase{"Mono8Bit11kHz", 11025, 1, 8},
                                           FormatCase{"Stereo16Bit44kHz", 44100, 2, 16},
                                           FormatCase{"Stereo16Bit48kHz", 48000, 2, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
  const char* name;
  // Prepares the file in the directory and returns the name to open.
  std::string (*make)(const TempDir& dir);
};

// Files that cannot play: "Open" and "Play" return before a long sound could
// have played, and the mode never reads "playing", so an event without a
// usable file never pauses the game.
TEST_F(SdlSoundPlayerTest, AFileThatCannotPlayNeverReadsPlaying) {
  const std::vector<FailureCase> cases = {
      {"empty path", [](const TempDir&) { return std::string(); }},
      {"missing file", [](const TempDir& d) { return d.File("missing.wav"); }},
      {"text file named .wav",
       [](const TempDir& d) {
         test::WriteBytes(d.File("notes.wav"), "These are not samples.\r\n");
         return d.File("notes.wav");
       }},
      {"empty file",
       [](const TempDir& d) {
         test::WriteBytes(d.File("empty.wav"), "");
         return d.File("empty.wav");
       }},
      {"header cut short",
       [](const TempDir& d) {
         WriteToneWav(d.File("full.wav"), 100);
         test::WriteBytes(d.File("cut.wav"), test::ReadBytes(d.File("full.wav")).substr(0, 30));
         return d.File("cut.wav");
       }},
      {"directory", [](const TempDir& d) { return d.path(); }},
      {"path under a regular file",
       [](const TempDir& d) {
         WriteToneWav(d.File("tone.wav"), 100);
         return d.File("tone.wav") + "/x.wav";
       }},
      {"no samples",
       [](const TempDir& d) {
         WriteToneWav(d.File("silent.wav"), 0, 44100, 2, 16);
         return d.File("silent.wav");
       }},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    SdlSoundPlayer player;
    player.SetFileName(c.make(dir_));
    EXPECT_LT(Timed(player, "Open"), kLongToneMs);
    EXPECT_EQ(player.Mode(), SoundPlayer::kModeNotOpen);
    EXPECT_LT(Timed(player, "Play"), kLongToneMs);
    EXPECT_NE(player.Mode(), SoundPlayer::kModePlaying);
    SleepMilliseconds(30);
    EXPECT_EQ(PollsWhilePlaying(player), 0);
  }
}

// The game's sequence for every sound: "Close" when a file is open, the new
// name, "Open", "Play". The mode then follows the new sound only: it ends
// long before the rest of the first one would have.
TEST_F(SdlSoundPlayerTest, ANewSoundClosesThePreviousOne) {
  WriteToneWav(dir_.File("long.wav"), 2000);
  WriteToneWav(dir_.File("short.wav"), 300);

  SdlSoundPlayer player;
  player.SetFileName(dir_.File("long.wav"));
  player.Command("Open");
  player.Command("Play");
  SleepMilliseconds(100);
  ASSERT_EQ(player.Mode(), SoundPlayer::kModePlaying);

  player.Command("Close");
  EXPECT_EQ(player.Mode(), SoundPlayer::kModeNotOpen);
  player.SetFileName(dir_.File("short.wav"));
  player.Command("Open");
  EXPECT_EQ(player.Mode(), SdlSoundPlayer::kModeStopped);
  const Clock::time_point start = Clock::now();
  player.Command("Play");
  WaitWhilePlaying(player);
  EXPECT_GE(MillisecondsSince(start), 300);
  EXPECT_LT(MillisecondsSince(start), 2000 - 100);
}

// "Open" without "Close" replaces the playing sound as well; when the new file
// cannot open, nothing is left playing.
TEST_F(SdlSoundPlayerTest, OpenStopsThePlayingSoundEvenWhenTheNewFileFails) {
  WriteToneWav(dir_.File("long.wav"), 2000);
  WriteToneWav(dir_.File("short.wav"), 300);
  struct Case {
    const char* next;
    int mode_after_open;
  };
  for (const Case& c : {Case{"short.wav", SdlSoundPlayer::kModeStopped},
                        Case{"missing.wav", SoundPlayer::kModeNotOpen}}) {
    SCOPED_TRACE(c.next);
    SdlSoundPlayer player;
    player.SetFileName(dir_.File("long.wav"));
    player.Command("Open");
    player.Command("Play");
    SleepMilliseconds(50);
    ASSERT_EQ(player.Mode(), SoundPlayer::kModePlaying);
    player.SetFileName(dir_.File(c.next));
    player.Command("Open");
    EXPECT_EQ(player.Mode(), c.mode_after_open);
    SleepMilliseconds(50);
    EXPECT_EQ(player.Mode(), c.mode_after_open);
  }
}

// A sound played to its end plays nothing more until "Prev" takes it back to
// its start; "Prev" while it plays stops it.
TEST_F(SdlSoundPlayerTest, PrevGoesBackToTheStart) {
  WriteToneWav(dir_.File("tone.wav"), 300);
  SdlSoundPlayer player;
  player.SetFileName(dir_.File("tone.wav"));
  player.Command("Open");
  player.Command("Play");
  WaitWhilePlaying(player);

  player.Command("Play");
  EXPECT_EQ(player.Mode(), SdlSoundPlayer::kModeStopped);

  player.Command("Prev");
  const Clock::time_point start = Clock::now();
  player.Command("Play");
  EXPECT_EQ(player.Mode(), SoundPlayer::kModePlaying);
  SleepMilliseconds(100);
  EXPECT_EQ(player.Mode(), SoundPlayer::kModePlaying);
  player.Command("Prev");
  EXPECT_EQ(player.Mode(), SdlSoundPlayer::kModeStopped);

  player.Command("Play");
  WaitWhilePlaying(player);
  EXPECT_GE(MillisecondsSince(start), 100 + 300);
}

// "Play" while the sound plays leaves it playing from where it is: it ends
// when the first "Play" fixed, before a sound restarted by the second could.
TEST_F(SdlSoundPlayerTest, PlayWhilePlayingDoesNotRestart) {
  WriteToneWav(dir_.File("tone.wav"), 1000);
  SdlSoundPlayer player;
  player.SetFileName(dir_.File("tone.wav"));
  player.Command("Open");
  player.Command("Play");
  SleepMilliseconds(500);
  ASSERT_EQ(player.Mode(), SoundPlayer::kModePlaying);
  const Clock::time_point again = Clock::now();
  player.Command("Play");
  WaitWhilePlaying(player);
  EXPECT_LT(MillisecondsSince(again), 1000);
}

// The moment the first sample reached the device is noted, after "Play" and
// before the sound could have played (how soon is for the benchmark).
TEST_F(SdlSoundPlayerTest, RecordsWhenTheFirstSampleReachedTheDevice) {
  WriteToneWav(dir_.File("tone.wav"), 1000);
  SdlSoundPlayer player;
  EXPECT_FALSE(player.PlayToFirstSample().has_value());
  player.SetFileName(dir_.File("tone.wav"));
  player.Command("Open");
  player.Command("Play");
  WaitWhilePlaying(player);
  const auto latency = player.PlayToFirstSample();
  ASSERT_TRUE(latency.has_value());
  const double latency_ms = std::chrono::duration<double, std::milli>(*latency).count();
  EXPECT_GE(latency_ms, 0);
  EXPECT_LT(latency_ms, 1000);
}

// Waiting for a long sound in 10 ms steps, as the game does, costs the
// process (SDL's audio thread included) almost no processor time.
TEST_F(SdlSoundPlayerTest, WaitingForASoundUsesAlmostNoProcessor) {
  WriteToneWav(dir_.File("long.wav"), 2000, 44100, 2, 16);
  SdlSoundPlayer player;
  player.SetFileName(dir_.File("long.wav"));
  player.Command("Open");

  auto cpu_seconds = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  };
  const double cpu_before = cpu_seconds();
  const Clock::time_point start = Clock::now();
  player.Command("Play");
  WaitWhilePlaying(player);
  const double wall_ms = MillisecondsSince(start);
  const double cpu_ms = 1000 * (cpu_seconds() - cpu_before);

  EXPECT_GE(wall_ms, 2000);
  EXPECT_LT(cpu_ms, 0.05 * wall_ms) << "cpu " << cpu_ms << " ms over " << wall_ms << " ms";
}

// Without any usable audio driver nothing plays and nothing waits: "Open"
// and "Play" of a long sound return before any of it could have played.
TEST_F(SdlSoundPlayerTest, WithoutAudioNothingPlaysAndNothingWaits) {
  WriteToneWav(dir_.File("tone.wav"), static_cast<int>(kLongToneMs));
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    SdlSoundPlayer player;
    for (int round = 0; round < 2; ++round) {
      player.SetFileName(dir_.File("tone.wav"));
      EXPECT_LT(Timed(player, "Open") + Timed(player, "Play"), kLongToneMs);
      EXPECT_EQ(player.Mode(), SoundPlayer::kModeNotOpen);
      EXPECT_EQ(PollsWhilePlaying(player), 0);
    }
  }
  if (before) {
    ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    ::unsetenv("SDL_AUDIODRIVER");
  }
}

// Players follow one another over the program's life: each one opens the
// audio afresh and plays.
TEST_F(SdlSoundPlayerTest, ASecondPlayerPlaysAfterTheFirstIsGone) {
  WriteToneWav(dir_.File("tone.wav"), 100);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    SdlSoundPlayer player;
    player.SetFileName(dir_.File("tone.wav"));
    player.Command("Open");
    player.Command("Play");
    EXPECT_EQ(player.Mode(), SoundPlayer::kModePlaying);
    EXPECT_GE(WaitWhilePlaying(player), 50);
  }
}

}  // namespace
}  // namespace tavik
