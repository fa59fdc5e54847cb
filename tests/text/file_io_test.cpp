// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of the data files against whatever can stand at a data
// file's path, and the atomic writer's temporaries, short writes, flushes and
// file modes.
#include "text/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "test_util.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

// Ends the test program if a case waits longer than a player ever would: a
// read that blocks never returns to fail an assertion by itself.
class HangGuard {
 public:
  explicit HangGuard(unsigned seconds) { ::alarm(seconds); }
  ~HangGuard() { ::alarm(0); }
};

size_t OpenDescriptors() {
  return static_cast<size_t>(
      std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

TEST(DataFileReader, AnswersWhateverStandsAtThePathWithoutWaiting) {
  test::TempDir dir;
  constexpr size_t kLimit = 100;
  test::WriteBytes(dir.File("plain"), "bytes");
  test::WriteBytes(dir.File("empty"), "");
  test::WriteBytes(dir.File("at-limit"), std::string(kLimit, 'a'));
  test::WriteBytes(dir.File("over-limit"), std::string(kLimit + 1, 'a'));
  fs::create_directory(dir.File("folder"));
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir.File("zero"));
  fs::create_symlink("/dev/urandom", dir.File("urandom"));
  fs::create_symlink(dir.File("folder"), dir.File("to-folder"));
  fs::create_symlink(dir.File("plain"), dir.File("to-plain"));
  fs::create_symlink(dir.File("gone"), dir.File("dangling"));

  struct Case {
    const char* name;
    ReadOutcome outcome;
    std::string bytes;
  };
  const Case cases[] = {
      {"plain", ReadOutcome::kRead, "bytes"},
      {"empty", ReadOutcome::kRead, ""},
      {"at-limit", ReadOutcome::kRead, std::string(kLimit, 'a')},
      {"to-plain", ReadOutcome::kRead, "bytes"},
      {"over-limit", ReadOutcome::kRefused, ""},
      {"folder", ReadOutcome::kRefused, ""},
      {"to-folder", ReadOutcome::kRefused, ""},
      {"fifo", ReadOutcome::kRefused, ""},
      {"zero", ReadOutcome::kRefused, ""},
      {"urandom", ReadOutcome::kRefused, ""},
      {"none", ReadOutcome::kMissing, ""},
      {"dangling", ReadOutcome::kMissing, ""},
      {"plain/below", ReadOutcome::kMissing, ""},
  };
  const size_t descriptors = OpenDescriptors();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HangGuard guard(10);
    const FileRead read = ReadDataFile(dir.File(c.name), kLimit);
    EXPECT_EQ(read.outcome, c.outcome);
    EXPECT_EQ(read.bytes, c.bytes);
    EXPECT_EQ(ReadFileBytes(dir.File(c.name), kLimit).has_value(), c.outcome == ReadOutcome::kRead);
  }
  EXPECT_EQ(OpenDescriptors(), descriptors);
  // The FIFO is still a FIFO: nothing was written to the path.
  EXPECT_TRUE(fs::is_fifo(dir.File("fifo")));
}

// The outcome of a read made by a process without the owner's rights: a
// child that gives up root's (which read every file) when the test runs as
// root. -1 when the child could not run.
int ReadOutcomeWithoutRights(const std::string& path) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
    ::_exit(static_cast<int>(ReadDataFile(path, 100).outcome));
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status) == 100 ? -1 : WEXITSTATUS(status);
}

// What is there but cannot be opened is refused as unreadable, never taken
// for a missing file (which the game would replace by a fresh one): a loop of
// links, a file its player may not read, a file in a folder he may not enter.
TEST(DataFileReader, RefusesWhatCannotBeOpenedForAnotherReasonThanItsAbsence) {
  test::TempDir dir;
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
  fs::create_symlink(dir.File("loop-b"), dir.File("loop-a"));
  fs::create_symlink(dir.File("loop-a"), dir.File("loop-b"));
  EXPECT_EQ(ReadDataFile(dir.File("loop-a"), 100).outcome, ReadOutcome::kRefused);

  test::WriteBytes(dir.File("private"), "bytes");
  fs::permissions(dir.File("private"), fs::perms::none);
  fs::create_directory(dir.File("closed"));
  test::WriteBytes(dir.File("closed") + "/inside", "bytes");
  fs::permissions(dir.File("closed"), fs::perms::owner_all);
  test::WriteBytes(dir.File("open"), "bytes");
  fs::permissions(dir.File("open"), fs::perms::all);
  struct Case {
    std::string path;
    ReadOutcome outcome;
  };
  const Case cases[] = {
      {dir.File("private"), ReadOutcome::kRefused},
      {dir.File("closed") + "/inside", ReadOutcome::kRefused},
      {dir.File("open"), ReadOutcome::kRead},  // the child does read what it may
      {dir.File("none"), ReadOutcome::kMissing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadOutcomeWithoutRights(c.path), static_cast<int>(c.outcome)) << c.path;
  }
}

// A regular file whose size says nothing of its content (a kernel file
// reports 0 bytes): the reader stops one byte past the limit.
TEST(DataFileReader, RefusesAFileThatTurnsOutLargerThanItsSize) {
  const std::string path = "/proc/self/maps";
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0) {
    GTEST_SKIP() << path << " is not a regular file of size 0 here";
  }
  EXPECT_EQ(ReadDataFile(path, 16).outcome, ReadOutcome::kRefused);
  const FileRead whole = ReadDataFile(path, kMaxSmallFileBytes);
  EXPECT_EQ(whole.outcome, ReadOutcome::kRead);
  EXPECT_GT(whole.bytes.size(), 16u);
}

TEST(DataFileReader, LimitsLeaveRoomForTheLargestFilesTheGameWrites) {
  // A full list: the count record and 32 767 records of 7 bytes.
  EXPECT_GE(kMaxDictionaryFileBytes, (32767u + 1u) * 7u);
  // Settings with 13 sound paths of 4 KB each; ten score rows of long names.
  EXPECT_GE(kMaxSmallFileBytes, 13u * 4096u + 1024u);
}

TEST(TemporaryNames, OnlyTheWritersOwnPatternIsATemporary) {
  const std::string name = "tavik98.SC7";
  struct Case {
    const char* entry;
    bool temporary;
  };
  const Case cases[] = {
      {".tavik98.SC7.4242.a1B2c3.tmp", true},
      {".tavik98.SC7.1.zzzzzz.tmp", true},
      {".tavik98.SC7.4294967295.000000.tmp", true},
      // Names a player gives his own copies, and the old temporaries' shape.
      {"tavik98.SC7.backup", false},
      {"tavik98.SC7.a1B2c3", false},
      {"tavik98.SC7.4242.a1B2c3.tmp", false},  // not hidden
      {".tavik98.SC7.tmp", false},
      {".tavik98.SC7.4242.a1B2c3.tmp~", false},
      {".tavik98.SC7.4242.a1B2c3.TMP", false},
      {".tavik98.SC7.4242.a1B2c.tmp", false},    // five characters
      {".tavik98.SC7.4242.a1B2c34.tmp", false},  // seven
      {".tavik98.SC7.4242.a1-2c3.tmp", false},
      {".tavik98.SC7..a1B2c3.tmp", false},  // no process id
      {".tavik98.SC7.42x.a1B2c3.tmp", false},
      {".tavik98.SC7.12345678901.a1B2c3.tmp", false},  // eleven digits
      {".tavik98.SC6.4242.a1B2c3.tmp", false},         // another file's
      {".tavik98.SC7x.4242.a1B2c3.tmp", false},
      {".Tavik98.SC7.4242.a1B2c3.tmp", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsTemporaryName(c.entry, name), c.temporary) << c.entry;
  }
}

class AtomicWriter : public ::testing::Test {
 protected:
  void TearDown() override {
    SetWriteSystemCallsForTesting({});
    SetWriteFaultHookForTesting({});
    SetWriteChunkSizeForTesting(0);
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_.path())) {
      names.push_back(e.path().filename().string());
    }
    return names;
  }
  test::TempDir dir_;
};

// The temporary is made afresh under the hidden name of this process, beside
// the file, and is the only new entry while the write runs.
TEST_F(AtomicWriter, WritesThroughOneHiddenTemporaryOfThisProcess) {
  const std::string path = dir_.File("tavik98.INI");
  test::WriteBytes(path, "old");
  std::vector<std::string> during;
  SetWriteFaultHookForTesting([&](size_t) {
    during = Entries();
    return true;
  });
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  ASSERT_EQ(during.size(), 2u);
  const std::string tmp = during[0] == "tavik98.INI" ? during[1] : during[0];
  EXPECT_TRUE(IsTemporaryName(tmp, "tavik98.INI")) << tmp;
  EXPECT_EQ(tmp.rfind(".tavik98.INI." + std::to_string(::getpid()) + ".", 0), 0u) << tmp;
  EXPECT_EQ(Entries(), std::vector<std::string>{"tavik98.INI"});
  EXPECT_EQ(test::ReadBytes(path), "new");
}

// A disk that fills up in the middle of a chunk: write() takes part of it,
// then fails. Other writes take part of a chunk and go on, or are interrupted
// by a signal and asked again.
TEST_F(AtomicWriter, ShortWritesEndInTheWholeNewFileOrTheOldOne) {
  const std::string path = dir_.File("tavik98.da7");
  const std::string old_bytes = "old content";
  std::string new_bytes;
  for (int i = 0; i < 20000; ++i) new_bytes += "ABCDEFG";  // 140 000 bytes, three chunks

  enum class Disk { kFillsUp, kTakesPartThenRest, kInterrupted, kTakesNothing };
  struct Case {
    const char* name;
    Disk disk;
    size_t at;  // the byte of the file at which the disk acts
    bool saved;
  };
  const Case cases[] = {
      {"full in the first chunk", Disk::kFillsUp, 1000, false},
      {"full in the middle of the second chunk", Disk::kFillsUp, 70000, false},
      {"full one byte before the end", Disk::kFillsUp, 139999, false},
      {"part of a chunk, then the rest", Disk::kTakesPartThenRest, 70000, true},
      {"interrupted by a signal", Disk::kInterrupted, 65536, true},
      {"a write that takes nothing", Disk::kTakesNothing, 65536, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteBytes(path, old_bytes);
    size_t offset = 0;
    bool acted = false;
    std::string temporary_at_failure;
    WriteSystemCalls calls;
    calls.write = [&](int fd, const void* data, size_t size) -> ssize_t {
      if (offset + size <= c.at || (acted && c.disk != Disk::kFillsUp)) {
        const ssize_t w = ::write(fd, data, size);
        offset += static_cast<size_t>(w);
        return w;
      }
      if (acted) {  // the disk is full
        for (const std::string& e : Entries()) {
          if (e != "tavik98.da7") temporary_at_failure = test::ReadBytes(dir_.File(e));
        }
        errno = ENOSPC;
        return -1;
      }
      acted = true;
      if (c.disk == Disk::kInterrupted) {
        errno = EINTR;
        return -1;
      }
      if (c.disk == Disk::kTakesNothing) return 0;
      const ssize_t w = ::write(fd, data, c.at - offset);
      offset += static_cast<size_t>(w);
      return w;
    };
    SetWriteSystemCallsForTesting(calls);
    const bool saved = WriteFileAtomically(path, new_bytes);
    SetWriteSystemCallsForTesting({});

    EXPECT_TRUE(acted);
    ASSERT_EQ(saved, c.saved);
    EXPECT_EQ(test::ReadBytes(path), c.saved ? new_bytes : old_bytes);
    EXPECT_EQ(Entries(), std::vector<std::string>{"tavik98.da7"});
    if (c.disk == Disk::kFillsUp) {
      EXPECT_EQ(temporary_at_failure, new_bytes.substr(0, c.at));
    }
  }
}

// The new bytes reach the disk before the rename, and the rename before the
// save reports success: one flush of the temporary once it is whole, while
// the old file is still in place, then one of the directory that holds the
// new file. A failing flush of the temporary fails the save.
TEST_F(AtomicWriter, FlushesTheTemporaryThenTheDirectory) {
  const std::string path = dir_.File("tavik98.SA7");
  test::WriteBytes(path, "old");
  const std::string new_bytes = "new saved game";

  struct Flush {
    bool directory;
    std::string content;  // of the flushed file, or of the path for a directory
    std::string at_path;
  };
  std::vector<Flush> flushes;
  bool fail_file_flush = false;
  WriteSystemCalls calls;
  calls.fsync = [&](int fd) {
    struct stat st {};
    EXPECT_EQ(::fstat(fd, &st), 0);
    Flush f{S_ISDIR(st.st_mode), "", test::ReadBytes(path)};
    if (S_ISREG(st.st_mode)) {
      f.content.resize(static_cast<size_t>(st.st_size));
      EXPECT_EQ(::pread(fd, f.content.data(), f.content.size(), 0),
                static_cast<ssize_t>(f.content.size()));
    }
    flushes.push_back(f);
    if (fail_file_flush && S_ISREG(st.st_mode)) {
      errno = EIO;
      return -1;
    }
    return ::fsync(fd);
  };
  SetWriteSystemCallsForTesting(calls);

  ASSERT_TRUE(WriteFileAtomically(path, new_bytes));
  ASSERT_EQ(flushes.size(), 2u);
  EXPECT_FALSE(flushes[0].directory);
  EXPECT_EQ(flushes[0].content, new_bytes);
  EXPECT_EQ(flushes[0].at_path, "old");
  EXPECT_TRUE(flushes[1].directory);
  EXPECT_EQ(flushes[1].at_path, new_bytes);

  flushes.clear();
  fail_file_flush = true;
  EXPECT_FALSE(WriteFileAtomically(path, "never on disk"));
  EXPECT_EQ(flushes.size(), 1u);
  EXPECT_EQ(test::ReadBytes(path), new_bytes);
  EXPECT_EQ(Entries(), std::vector<std::string>{"tavik98.SA7"});
}

// Some filesystems report a failed write only when the file is closed: the
// temporary is then not whole and must not take the file's place.
TEST_F(AtomicWriter, AFailingCloseOfTheTemporaryFailsTheSave) {
  const std::string path = dir_.File("tavik98.INI");
  test::WriteBytes(path, "old");
  int closes = 0;
  WriteSystemCalls calls;
  calls.close = [&](int fd) {
    ++closes;
    ::close(fd);
    errno = EIO;
    return -1;
  };
  SetWriteSystemCallsForTesting(calls);
  EXPECT_FALSE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(test::ReadBytes(path), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"tavik98.INI"});
}

// A save that began before this process started may still be running in
// another game (a slow disk): its temporary, however old, stays while that
// game runs, and goes at the first save after it has ended. A live process
// that is no game does not hold its namesake's leftover.
TEST_F(AtomicWriter, LeavesTheTemporaryOfAnotherRunningGameAlone) {
  const std::string path = dir_.File("tavik98.SC7");
  test::WriteBytes(path, "old");
  auto stale = [&](pid_t pid) {
    const std::string name = ".tavik98.SC7." + std::to_string(pid) + ".a1B2c3.tmp";
    test::WriteBytes(dir_.File(name), "being wri");
    timespec times[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    EXPECT_EQ(::utimensat(AT_FDCWD, dir_.File(name).c_str(), times, 0), 0);
    return name;
  };
  // Another game: this same program, waiting to be told to end.
  int pipe_ends[2];
  ASSERT_EQ(::pipe2(pipe_ends, O_CLOEXEC), 0);  // the other program does not hold it
  const pid_t game = ::fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    ::close(pipe_ends[1]);
    char byte;
    while (::read(pipe_ends[0], &byte, 1) < 0 && errno == EINTR) {
    }
    ::_exit(0);
  }
  ::close(pipe_ends[0]);
  // Another program.
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    ::execl("/bin/sleep", "sleep", "60", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // The child has become the other program once /proc says so.
  for (int i = 0; i < 500; ++i) {
    std::error_code ec;
    if (fs::read_symlink("/proc/" + std::to_string(other) + "/exe", ec).filename() == "sleep") break;
    ::usleep(10000);
  }
  const std::string of_game = stale(game);
  const std::string of_other = stale(other);

  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_TRUE(fs::exists(dir_.File(of_game)));
  EXPECT_FALSE(fs::exists(dir_.File(of_other)));

  ::close(pipe_ends[1]);  // the other game ends
  int status = 0;
  EXPECT_EQ(::waitpid(game, &status, 0), game);
  ::kill(other, SIGKILL);
  EXPECT_EQ(::waitpid(other, &status, 0), other);
  ASSERT_TRUE(WriteFileAtomically(path, "newer"));
  EXPECT_FALSE(fs::exists(dir_.File(of_game)));
  EXPECT_EQ(Entries(), std::vector<std::string>{"tavik98.SC7"});
}

// A new file gets the usual permissions under the player's umask (the
// temporary itself is made readable by its owner alone); a file replacing
// something that is not a regular file does not take that thing's mode.
TEST_F(AtomicWriter, NewFilesTakeTheModeThePlayersUmaskGives) {
  struct Case {
    mode_t umask;
    mode_t mode;
  };
  const Case cases[] = {{022, 0644}, {077, 0600}, {002, 0664}, {0, 0666}, {027, 0640}};
  const mode_t previous = ::umask(022);
  for (const Case& c : cases) {
    SCOPED_TRACE("umask " + std::to_string(c.umask));
    ::umask(c.umask);
    const std::string path = dir_.File("tavik98.SC6");
    fs::remove(path);
    const bool saved = WriteFileAtomically(path, "scores");
    ::umask(022);
    ASSERT_TRUE(saved);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode);

    // A link to a device at the path: replaced by a file of the usual mode,
    // not of the device's 0666.
    fs::remove(path);
    fs::create_symlink("/dev/null", path);
    ::umask(c.umask);
    const bool replaced = WriteFileAtomically(path, "scores");
    ::umask(022);
    ASSERT_TRUE(replaced);
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, c.mode);
  }
  ::umask(previous);
}

}  // namespace
}  // namespace tavik
