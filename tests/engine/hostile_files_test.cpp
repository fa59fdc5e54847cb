// SPDX-License-Identifier: GPL-3.0-or-later
// Every data file of the game replaced by something a reader must not take
// in: a FIFO, a link to a device, a link to a folder, a file larger than any
// the game writes, an empty file. The game never waits or runs out of memory
// on them, and answers each as it answers an unreadable file of its kind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "saved_game_sample.h"
#include "scores/saved_game.h"
#include "scripted_host.h"
#include "text/file_io.h"
#include "text/text_table.h"

namespace tavik::test {
namespace {

namespace fs = std::filesystem;

enum class Entry { kFifo, kDeviceLink, kFolderLink, kOversized, kEmpty };

const char* NameOf(Entry entry) {
  switch (entry) {
    case Entry::kFifo:
      return "FIFO";
    case Entry::kDeviceLink:
      return "link to /dev/zero";
    case Entry::kFolderLink:
      return "link to a folder";
    case Entry::kOversized:
      return "oversized file";
    case Entry::kEmpty:
      return "empty file";
  }
  return "?";
}

constexpr Entry kEntries[] = {Entry::kFifo, Entry::kDeviceLink, Entry::kFolderLink,
                              Entry::kOversized, Entry::kEmpty};

// Ends the test program when a case waits longer than a player ever would.
class HangGuard {
 public:
  HangGuard() { ::alarm(20); }
  ~HangGuard() { ::alarm(0); }
};

// Puts the entry at `path`; an oversized file starts with `valid`, a content
// the game reads, and goes on past the limit.
void Make(Entry entry, const std::string& path, const std::string& valid, size_t limit,
          const std::string& folder) {
  fs::remove(path);
  switch (entry) {
    case Entry::kFifo:
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
      break;
    case Entry::kDeviceLink:
      fs::create_symlink("/dev/zero", path);
      break;
    case Entry::kFolderLink:
      fs::create_symlink(folder, path);
      break;
    case Entry::kOversized: {
      std::string bytes = valid;
      bytes.resize(limit + 1, ' ');
      WriteBytes(path, bytes);
      break;
    }
    case Entry::kEmpty:
      WriteBytes(path, "");
      break;
  }
}

class HostileFilesTest : public EngineTest {
 protected:
  HostileFilesTest() { fs::create_directory(folder()); }
  std::string folder() const { return dir.File("a folder"); }

  // A file kind's entry made, then the start-up; the fatal message or none.
  std::optional<std::string> StartWith(Entry entry, const char* file, const std::string& valid) {
    const HangGuard guard;
    fs::remove(dir.File(file));  // what the last case left there
    WriteFiles();
    Make(entry, dir.File(file), valid, kMaxSmallFileBytes, folder());
    host.fatal.reset();
    host.log.clear();
    try {
      Load(1, false);
    } catch (const FatalError&) {
    }
    return host.fatal;
  }
};

TEST_F(HostileFilesTest, DictionaryIsReportedIncorrect) {
  for (const Entry entry : kEntries) {
    SCOPED_TRACE(NameOf(entry));
    const auto fatal = StartWith(entry, "tavik98.dk7", DictionaryFile(words7, 7));
    EXPECT_EQ(fatal, JoinLines("Dictionary file incorrect !", "Please re-initialize the game."));
  }
  // Past its own, larger limit too.
  fs::remove(dir.File("tavik98.dk7"));
  WriteFiles();
  Make(Entry::kOversized, dir.File("tavik98.dk7"), DictionaryFile(words7, 7),
       kMaxDictionaryFileBytes, folder());
  EXPECT_THROW(Load(1, false), FatalError);
  EXPECT_EQ(host.fatal, JoinLines("Dictionary file incorrect !", "Please re-initialize the game."));
}

TEST_F(HostileFilesTest, ScoreFileEndsTheProgramAsAMissingOne) {
  for (const Entry entry : kEntries) {
    SCOPED_TRACE(NameOf(entry));
    const auto fatal = StartWith(entry, "tavik98.SC7", ScoreFile({900, 800}));
    EXPECT_EQ(fatal, JoinLines("Cannot find SCORE file !", "Please re-initialize the game."));
  }
}

// The defaults replace the settings, and the language choice opens as on a
// first start; a folder a link pointed to is left as it was.
TEST_F(HostileFilesTest, SettingsAreReplacedByTheDefaults) {
  initial.OptionVal = "2";
  initial.IntervalTemps = "12";
  for (const Entry entry : kEntries) {
    SCOPED_TRACE(NameOf(entry));
    fs::remove(SettingsPath(dir.path()));
    WriteFiles();
    const std::string valid = ReadBytes(SettingsPath(dir.path()));
    const auto fatal = StartWith(entry, "tavik98.INI", valid);
    EXPECT_EQ(fatal, std::nullopt);
    EXPECT_EQ(host.Count("Dialog:" + std::to_string(static_cast<int>(Dialog::kLanguageChoice))), 1);
    GameSettings expected = DefaultSettings(dir.path());
    expected.Langage = "1";  // the choice made in the dialog
    EXPECT_EQ(g().settings(), expected);
    struct stat st {};
    ASSERT_EQ(::lstat(SettingsPath(dir.path()).c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_TRUE(fs::is_empty(folder()));
  }
}

// "New game" starts afresh, and the entry stays where it was.
TEST_F(HostileFilesTest, SavedGameIsNotResumed) {
  SavedGame saved = ASavedGame();
  saved.OptionVal = "2";
  for (const Entry entry : kEntries) {
    SCOPED_TRACE(NameOf(entry));
    const auto fatal = StartWith(entry, "tavik98.SA7", SavedGameBytes(saved));
    ASSERT_EQ(fatal, std::nullopt);
    struct stat before {};
    ASSERT_EQ(::lstat(dir.File("tavik98.SA7").c_str(), &before), 0);
    {
      const HangGuard guard;
      g().RunCommand(0);
    }
    EXPECT_EQ(host.Count("Sauve"), 0);
    EXPECT_EQ(m().Score.caption, "0");
    EXPECT_EQ(s().WordsPlayed, 0);
    EXPECT_EQ(g().settings().OptionVal, "0");
    struct stat after {};
    ASSERT_EQ(::lstat(dir.File("tavik98.SA7").c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
  }
}

// The limits refuse only what is larger than the game's files: a score file
// and a saved game padded up to the limit itself still load.
TEST_F(HostileFilesTest, FilesUpToTheLimitStillLoad) {
  WriteFiles();
  std::string scores = ScoreFile({900, 800});
  scores.resize(kMaxSmallFileBytes, ' ');
  WriteBytes(dir.File("tavik98.SC7"), scores);
  Load(1, false);
  EXPECT_EQ(host.fatal, std::nullopt);

  std::string bytes = SavedGameBytes(ASavedGame());
  bytes.resize(kMaxSmallFileBytes, ' ');
  WriteBytes(dir.File("tavik98.SA7"), bytes);
  g().RunCommand(0);
  EXPECT_EQ(m().Score.caption, "4000");
  EXPECT_EQ(s().WordsPlayed, 9);
}

// Without its attempt list the game plays on with the dictionary alone, and
// says so on the standard error only.
TEST_F(HostileFilesTest, AttemptListLeavesTheCheckToTheDictionary) {
  initial.MotExistant = "1";
  for (const Entry entry : kEntries) {
    SCOPED_TRACE(NameOf(entry));
    ::testing::internal::CaptureStderr();
    const auto fatal = StartWith(entry, "tavik98.tk7", "GIRAFON\n");
    const std::string told = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(fatal, std::nullopt);
    EXPECT_NE(told.find("tavik98.tk7 is damaged"), std::string::npos) << told;
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(g().attempt_list().empty());
    const HangGuard guard;
    g().RunCommand(0);
    Submit("ABRICOT");
    EXPECT_EQ(host.Count("AjoutMot"), 0);
    EXPECT_EQ(s().AttemptRow, m().Mot1 == "ABRICOT" ? 0 : 1);
  }
}

// The memory of the last hidden words is forgotten, and a good one takes
// the entry's place; a folder a link pointed to is left as it was.
TEST_F(HostileFilesTest, MemoryOfDrawnWordsIsForgotten) {
  for (const Entry entry : kEntries) {
    SCOPED_TRACE(NameOf(entry));
    const auto fatal = StartWith(entry, "tavik98.tir", "dk7 ABRICOT\r\n");
    ASSERT_EQ(fatal, std::nullopt);
    {
      const HangGuard guard;
      g().RunCommand(0);
    }
    EXPECT_EQ(host.fatal, std::nullopt);
    EXPECT_NE(std::find(words7.begin(), words7.end(), m().Mot1), words7.end()) << m().Mot1;
    EXPECT_EQ(ReadBytes(dir.File("tavik98.tir")), "dk7 " + m().Mot1 + "\r\n");
    EXPECT_TRUE(fs::is_empty(folder()));
  }
}

}  // namespace
}  // namespace tavik::test
