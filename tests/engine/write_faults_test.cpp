// SPDX-License-Identifier: GPL-3.0-or-later
// Every writer of a data file against writes that fail part-way and against a
// process killed in the middle of a save: the file on disk is always the old
// content or the new one, whole, and temporaries do not pile up.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "dictionary/word_list.h"
#include "scores/saved_game.h"
#include "scores/score_table.h"
#include "settings/game_settings.h"
#include "test_util.h"
#include "text/codepage.h"
#include "text/file_io.h"
#include "text/paths.h"

namespace tavik {
namespace {

// One writer of the game and two versions of what it writes. The versions
// differ in length and content, so a cut or a mix of them is seen.
struct Writer {
  std::string name;  // test name suffix
  std::string file;  // the file name inside the directory
  // Writes version 0 or 1 into the directory; false when the write failed.
  std::function<bool(const std::string& dir, int version)> save;
  // The exact bytes of a version as the writer puts them on disk.
  std::function<std::string(const std::string& dir, int version)> bytes;
  // Which version the game's own reader finds in the directory: 0, 1, or -1
  // when it reads neither.
  std::function<int(const std::string& dir)> reads;
};

// Tests are named after the writer; gtest prints it by its name too.
void PrintTo(const Writer& writer, std::ostream* out) {
  *out << writer.name;
}

// The player's settings against the default line: version 0 is written by
// SaveSettings, version 1 by WriteDefaultSettings.
GameSettings CustomSettings(const std::string& dir) {
  GameSettings s = DefaultSettings(dir);
  s.OptionVal = "1";
  s.Aleatoire = "1";
  s.IntervalTemps = "12";
  s.MaxiJoueur = "255";
  s.Nombre = "6";
  s.Langage = "0";
  s.Typeclavier = "1";
  s.ActivationSons = 1;
  s.FichiersSons[4] = dir + "/bientôt là.wav";  // one byte each in the file
  return s;
}

Writer SettingsWriter() {
  return {
      "Settings",
      std::string(kSettingsFileName),
      [](const std::string& dir, int version) {
        return version == 0 ? SaveSettings(dir, CustomSettings(dir))
                            : WriteDefaultSettings(dir, dir);
      },
      [](const std::string& dir, int version) {
        return Utf8ToCp1252(version == 0 ? SettingsLine(CustomSettings(dir))
                                         : DefaultSettingsLine(dir))
            .value();
      },
      [](const std::string& dir) {
        const auto loaded = LoadSettings(dir, dir, ',');
        if (loaded == CustomSettings(dir)) return 0;
        if (loaded == DefaultSettings(dir)) return 1;
        return -1;
      },
  };
}

WordList Words(int length, std::vector<std::string> words) {
  WordList list;
  list.length = length;
  for (std::string& w : words) {
    w.resize(7, ' ');
    list.entries.push_back(w);
  }
  return list;
}

WordList DictionaryVersion(int version) {
  return version == 0 ? Words(7, {"ABRITER", "CORBEAU", "MARCHER"})
                      : Words(7, {"ABRITER", "BALANCE", "CORBEAU", "MARCHER", "ZOZOTER"});
}

Writer DictionaryWriter() {
  return {
      "Dictionary",
      "tavik98.da7",
      [](const std::string& dir, int version) {
        return SaveDictionary(dir + "/tavik98.da7", DictionaryVersion(version));
      },
      [](const std::string&, int version) { return DictionaryBytes(DictionaryVersion(version)); },
      [](const std::string& dir) {
        WordList list;
        if (LoadDictionary(dir + "/tavik98.da7", 7, list) != LoadResult::kLoaded) return -1;
        for (int v : {0, 1}) {
          if (list.entries == DictionaryVersion(v).entries) return v;
        }
        return -1;
      },
  };
}

ScoreTable ScoreVersion(int version) {
  ScoreTable table = ClearedScoreTable();
  if (version == 1) {
    table.rows[0] = {"ELODIE", "2740", "11", "2", "14/07/1998"};
    table.rows[1] = {"BOB", "610", "3", "0", "15/07/1998"};
  }
  return table;
}

Writer ScoreWriter() {
  return {
      "Scores",
      "tavik98.SC7",
      [](const std::string& dir, int version) {
        return WriteScoreFile(dir + "/tavik98.SC7", ScoreVersion(version));
      },
      [](const std::string&, int version) { return ScoreFileBytes(ScoreVersion(version)).value(); },
      [](const std::string& dir) {
        const auto table = LoadScoreTable(dir + "/tavik98.SC7");
        for (int v : {0, 1}) {
          if (table == ScoreVersion(v)) return v;
        }
        return -1;
      },
  };
}

SavedGame SavedGameVersion(int version) {
  SavedGame game;
  game.OptionVal = "2";
  game.Aleatoire = "0";
  game.IntervalTemps = "30";
  game.MotExistant = "0";
  game.Poidscore = "1,00";
  if (version == 0) {
    for (int cell : {0, 6, 12, 18, 3, 9}) game.balls[cell] = 1;
    game.score = "120";
    game.WordsPlayed = 1;
  } else {
    for (int cell : {1, 2, 7, 11, 20, 24}) game.balls[cell] = 1;
    game.score = "10415";
    game.WordsMissed = 2;
    game.WordsPlayed = 17;
    game.LineBonuses = 3;
  }
  return game;
}

Writer SavedGameWriter() {
  return {
      "SavedGame",
      "tavik98.SA6",
      [](const std::string& dir, int version) {
        return WriteSavedGame(dir + "/tavik98.SA6", SavedGameVersion(version));
      },
      [](const std::string&, int version) { return SavedGameBytes(SavedGameVersion(version)); },
      [](const std::string& dir) {
        const auto read = ReadSavedGame(dir + "/tavik98.SA6", ',');
        if (read.status != SavedGameRead::kComplete) return -1;
        for (int v : {0, 1}) {
          if (read.game == SavedGameVersion(v)) return v;
        }
        return -1;
      },
  };
}

// The temporaries of a write to `file`, by the writer's own pattern.
std::vector<std::string> Temporaries(const std::string& dir, const std::string& file) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (IsTemporaryName(entry.path().filename().string(), file)) {
      found.push_back(entry.path().string());
    }
  }
  return found;
}

// Gives a file the modification time of an hour ago: a leftover of a process
// that ended before this one started.
// Sets a file's times to now plus `seconds` (minus, for a negative number).
void StampFromNow(const std::string& path, int seconds) {
  timespec times[2];
  ::clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec += seconds;
  times[1] = times[0];
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

void AgeByAnHour(const std::string& path) { StampFromNow(path, -3600); }

// Runs `save` in a process of its own (started now, after every file of the
// directory was made) and gives its result.
bool SaveInAFreshProcess(const std::function<bool()>& save) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(save() ? 0 : 1);
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

size_t EntriesIn(const std::string& dir) {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir),
                                           std::filesystem::directory_iterator()));
}

class WriteFaults : public ::testing::TestWithParam<Writer> {
 protected:
  void TearDown() override {
    SetWriteFaultHookForTesting({});
    SetWriteChunkSizeForTesting(0);
  }
  std::string Path() const { return dir_.File(GetParam().file); }
  test::TempDir dir_;
};

// A disk that fills up at byte k, for every k of the file: the save reports
// the failure, the bytes before k did reach the temporary file, and the old
// file (or its absence) is what the reader then finds.
TEST_P(WriteFaults, AWriteFailingAtAnyByteLeavesTheOldFileWhole) {
  const Writer& w = GetParam();
  const std::string& dir = dir_.path();
  SetWriteChunkSizeForTesting(1);

  struct Scenario {
    int old_version;  // -1: no file yet
    int new_version;
  };
  for (const Scenario s : {Scenario{0, 1}, Scenario{1, 0}, Scenario{-1, 1}}) {
    SCOPED_TRACE("from version " + std::to_string(s.old_version));
    std::filesystem::remove(Path());
    if (s.old_version >= 0) {
      ASSERT_TRUE(w.save(dir, s.old_version));
    }
    const std::string old_bytes = s.old_version >= 0 ? test::ReadBytes(Path()) : "";
    const std::string new_bytes = w.bytes(dir, s.new_version);
    ASSERT_NE(old_bytes, new_bytes);

    for (size_t k = 0; k < new_bytes.size(); ++k) {
      std::string written_at_fault;
      size_t temporaries_at_fault = 0;
      SetWriteFaultHookForTesting([&](size_t offset) {
        if (offset < k) return true;
        const auto temps = Temporaries(dir, w.file);
        temporaries_at_fault = temps.size();
        if (temps.size() == 1) written_at_fault = test::ReadBytes(temps[0]);
        return false;
      });
      const bool saved = w.save(dir, s.new_version);
      SetWriteFaultHookForTesting({});

      ASSERT_FALSE(saved) << "fault at byte " << k;
      ASSERT_EQ(temporaries_at_fault, 1u) << "fault at byte " << k;
      ASSERT_EQ(written_at_fault, new_bytes.substr(0, k)) << "fault at byte " << k;
      ASSERT_EQ(EntriesIn(dir), s.old_version >= 0 ? 1u : 0u) << "fault at byte " << k;
      if (s.old_version >= 0) {
        ASSERT_EQ(test::ReadBytes(Path()), old_bytes) << "fault at byte " << k;
      }
    }
    if (s.old_version >= 0) {
      EXPECT_EQ(w.reads(dir), s.old_version);
    }

    // The same write without a fault goes through.
    ASSERT_TRUE(w.save(dir, s.new_version));
    EXPECT_EQ(test::ReadBytes(Path()), new_bytes);
    EXPECT_EQ(w.reads(dir), s.new_version);
    EXPECT_EQ(EntriesIn(dir), 1u);
  }
}

// Places where no file can be made at all: the save says so and leaves
// nothing behind.
TEST_P(WriteFaults, ASaveWhereNoFileCanBeMadeFailsAndLeavesNothing) {
  const Writer& w = GetParam();
  const std::string& dir = dir_.path();
  test::WriteBytes(dir_.File("plain"), "a regular file");

  struct Case {
    std::string what;
    std::string dir;  // the directory handed to the writer
  };
  const Case cases[] = {
      {"a missing directory", dir_.File("gone")},
      {"a path under a regular file", dir_.File("plain")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(w.save(c.dir, 1));
  }
  EXPECT_FALSE(std::filesystem::exists(dir_.File("gone")));
  EXPECT_EQ(test::ReadBytes(dir_.File("plain")), "a regular file");

  // The file's own name taken by a directory: the new file cannot replace it.
  std::filesystem::create_directory(Path());
  EXPECT_FALSE(w.save(dir, 1));
  EXPECT_TRUE(std::filesystem::is_directory(Path()));
  EXPECT_TRUE(std::filesystem::is_empty(Path()));
  EXPECT_TRUE(Temporaries(dir, w.file).empty());
}

// Temporaries left by killed saves of earlier processes (here made by hand)
// are cleared by the next save of the same file; everything else beside the
// file stays as it was: the player's own copies, whatever their names (the
// shape of the old temporaries included), another file's temporaries, a
// temporary newer than this process (another game saving the same file right
// now), and what is not a regular file.
TEST_P(WriteFaults, ASaveRemovesOnlyLeftoversOfItsOwnFile) {
  const Writer& w = GetParam();
  const std::string& dir = dir_.path();
  const std::string pattern = "." + w.file + ".";
  const std::vector<std::string> leftovers = {pattern + "4242.a1B2c3.tmp",
                                              pattern + std::to_string(::getpid()) + ".Zz09aa.tmp"};
  std::vector<std::string> kept = {
      w.file + ".backup", w.file + ".french", w.file + ".old001", w.file + ".2025ab",
      w.file + ".a1B2c3", w.file + ".bak", w.file + ".a1B2c34", w.file + ".a1-2c3",
      w.file + "~", "." + w.file, "." + w.file + ".swp", pattern + "4242.a1B2c3.tmp.keep",
      pattern + "4242.a1B2c.tmp", pattern + "x42.a1B2c3.tmp", w.file + ".4242.a1B2c3.tmp",
      ".other.INI.4242.a1B2c3.tmp", "copy of " + w.file};
  for (const std::string& name : leftovers) {
    test::WriteBytes(dir_.File(name), "cut sh");
    AgeByAnHour(dir_.File(name));
  }
  for (const std::string& name : kept) {
    test::WriteBytes(dir_.File(name), "mine");
    AgeByAnHour(dir_.File(name));
  }
  // Of the right name, but newer than this process, a folder, or a link.
  const std::string in_progress = pattern + "5151.Qq1234.tmp";
  test::WriteBytes(dir_.File(in_progress), "being wri");
  // Stamped clearly after this process's start: the kernel stamps files from
  // a clock a few milliseconds coarser than the one the start is read from.
  StampFromNow(dir_.File(in_progress), 10);
  const std::string folder = pattern + "6161.Ff0000.tmp";
  std::filesystem::create_directory(dir_.File(folder));
  test::WriteBytes(dir_.File(folder) + "/inside", "mine");
  const std::string link = pattern + "7171.Ll0000.tmp";
  std::filesystem::create_symlink(dir_.File(w.file + ".backup"), dir_.File(link));
  AgeByAnHour(dir_.File(folder));
  AgeByAnHour(dir_.File(link));

  ASSERT_TRUE(w.save(dir, 1));
  for (const std::string& name : leftovers) {
    EXPECT_FALSE(std::filesystem::exists(dir_.File(name))) << name;
  }
  for (const std::string& name : kept) EXPECT_EQ(test::ReadBytes(dir_.File(name)), "mine") << name;
  EXPECT_EQ(test::ReadBytes(dir_.File(in_progress)), "being wri");
  EXPECT_EQ(test::ReadBytes(dir_.File(folder) + "/inside"), "mine");
  EXPECT_TRUE(std::filesystem::is_symlink(dir_.File(link)));
  EXPECT_EQ(w.reads(dir), 1);
  EXPECT_EQ(EntriesIn(dir), 1 + kept.size() + 3);
}

// A child process saves the two versions in turn without end and is killed
// with SIGKILL after a random delay, 500 times. After each kill the file is
// one version or the other, byte for byte, the game's reader reads it, and
// at most the one temporary of the interrupted save is left over (the next
// process that saves removes it).
TEST_P(WriteFaults, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
  constexpr int kKills = 500;
  const Writer& w = GetParam();
  const std::string& dir = dir_.path();
  const std::string versions[2] = {w.bytes(dir, 0), w.bytes(dir, 1)};
  ASSERT_TRUE(w.save(dir, 0));

  // The delays span a child's first save and a few more, so that kills land
  // before the first save has finished, in the middle of one, and between
  // two; the fork alone can take milliseconds (more under the sanitizers).
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(w.save(dir, i % 2));
  const auto per_save = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - start) /
                        10;
  // A forked child's first save, fork included, measured as the kills see it.
  const auto fork_start = std::chrono::steady_clock::now();
  const pid_t first = ::fork();
  ASSERT_GE(first, 0);
  if (first == 0) ::_exit(w.save(dir, 1) ? 0 : 3);
  int first_status = 0;
  ASSERT_EQ(::waitpid(first, &first_status, 0), first);
  ASSERT_TRUE(WIFEXITED(first_status) && WEXITSTATUS(first_status) == 0);
  const auto first_save = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - fork_start);
  const int64_t max_delay_us = first_save.count() + 3 * per_save.count() + 300;

  std::mt19937 rng(98);
  std::uniform_int_distribution<int64_t> delay(0, max_delay_us);
  int seen[2] = {0, 0};
  int kills_with_temporary = 0;
  for (int round = 0; round < kKills; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The file holds version 0 or 1 here; start with the other one, so that
      // every save changes it.
      int next = w.reads(dir) == 0 ? 1 : 0;
      for (;;) {
        if (!w.save(dir, next)) ::_exit(3);
        next = 1 - next;
      }
    }
    const int64_t us = delay(rng);
    const timespec pause{static_cast<time_t>(us / 1000000), static_cast<long>(us % 1000000) * 1000};
    ::nanosleep(&pause, nullptr);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the saving child stopped by itself (a save failed), round " << round;

    const std::string on_disk = test::ReadBytes(Path());
    const int version = on_disk == versions[0] ? 0 : on_disk == versions[1] ? 1 : -1;
    ASSERT_NE(version, -1) << "round " << round << ": the file holds " << on_disk.size()
                           << " bytes that are neither version";
    ASSERT_EQ(w.reads(dir), version) << "round " << round;
    ++seen[version];
    const size_t temporaries = Temporaries(dir, w.file).size();
    ASSERT_LE(temporaries, 1u) << "round " << round;
    kills_with_temporary += static_cast<int>(temporaries);
  }
  // Children did save: the file changed hands between the two versions.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  RecordProperty("kills_during_a_write", kills_with_temporary);

  // A later start of the game clears what the last kill left.
  ASSERT_TRUE(SaveInAFreshProcess([&] { return w.save(dir, 1); }));
  EXPECT_TRUE(Temporaries(dir, w.file).empty());
  EXPECT_EQ(EntriesIn(dir), 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, WriteFaults,
                         ::testing::Values(SettingsWriter(), DictionaryWriter(), ScoreWriter(),
                                           SavedGameWriter()),
                         [](const ::testing::TestParamInfo<Writer>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace tavik
