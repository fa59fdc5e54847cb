// SPDX-License-Identifier: GPL-3.0-or-later
// The game's event sounds on the real player: the game waits exactly as long
// as the sound lasts, and not at all when sounds are off or a file is unusable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_host.h"
#include "engine/game.h"
#include "sdl/sdl_sound_player.h"
#include "sound_test_util.h"

namespace tavik {
namespace {

using test::Clock;
using test::MillisecondsSince;

// Hands every call on to the real player and remembers the commands.
class RecordingPlayer : public SoundPlayer {
 public:
  int Mode() const override { return real.Mode(); }
  void SetFileName(const std::string& path) override {
    commands.push_back("name:" + path);
    real.SetFileName(path);
  }
  void Command(std::string_view command) override {
    commands.emplace_back(command);
    real.Command(command);
  }

  SdlSoundPlayer real;
  std::vector<std::string> commands;
};

// The main window's host as far as sounds go: the real player, and a pause
// that sleeps.
class RealSoundHost : public test::ScriptedHost {
 public:
  SoundPlayer& Player() override { return recording; }
  void Pause(int milliseconds) override {
    ScriptedHost::Pause(milliseconds);
    SleepMilliseconds(milliseconds);
  }

  RecordingPlayer recording;
};

class PlayEventSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseSilentAudioDriver();
    test::WriteToneWav(dir_.File("wby.wav"), 300);
  }

  test::TempDir dir_;
  RealSoundHost host_;
  Game game_{host_, 1};
};

TEST_F(PlayEventSoundTest, TheGameWaitsForTheWholeSound) {
  game_.ChangeSettings([&](tavik::GameSettings& s) {
    s.ActivationSons = 1;
    s.FichiersSons[kSoundYellowBall] = dir_.File("wby.wav");
  });

  const Clock::time_point start = Clock::now();
  game_.PlayEventSound(kSoundYellowBall);
  const double took = MillisecondsSince(start);

  EXPECT_GE(took, 300);
  EXPECT_LT(took, 2 * 300) << "waited longer than the sound could play twice";
  EXPECT_NE(host_.recording.Mode(), SoundPlayer::kModePlaying);
  EXPECT_GT(host_.pauses, 0);
  EXPECT_EQ(host_.repaints, 1);

  // The next sound closes this one first.
  host_.recording.commands.clear();
  game_.PlayEventSound(kSoundYellowBall);
  ASSERT_FALSE(host_.recording.commands.empty());
  EXPECT_EQ(host_.recording.commands.front(), "Close");
}

struct SilentCase {
  const char* name;
  int16_t sounds_on;
  const char* file;  // in the test directory; empty for no sound
  bool reaches_player;
};

// Sounds off, or an event without a usable file: the game does not pause
// (it counts no wait, whatever the machine's load).
TEST_F(PlayEventSoundTest, NothingToPlayMeansNoPause) {
  const SilentCase cases[] = {
      {"sounds off", 0, "wby.wav", false},
      {"no sound for the event", 1, "", true},
      {"missing file", 1, "gone.wav", true},
  };
  for (const SilentCase& c : cases) {
    SCOPED_TRACE(c.name);
    host_.recording.commands.clear();
    host_.pauses = 0;
    game_.ChangeSettings([&](tavik::GameSettings& s) {
      s.ActivationSons = c.sounds_on;
      s.FichiersSons[kSoundYellowBall] =
          std::string(c.file).empty() ? std::string() : dir_.File(c.file);
    });

    game_.PlayEventSound(kSoundYellowBall);

    EXPECT_EQ(host_.pauses, 0);
    EXPECT_EQ(host_.recording.commands.empty(), !c.reaches_player);
    EXPECT_NE(host_.recording.Mode(), SoundPlayer::kModePlaying);
  }
}

}  // namespace
}  // namespace tavik
