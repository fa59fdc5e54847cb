// SPDX-License-Identifier: GPL-3.0-or-later
// The lock a running game holds on its folder: a second process finds it
// taken while the first runs, and free once the first has ended, however it
// ended; the lock file left on disk then locks nothing.
#include "text/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "test_util.h"

namespace tavik {
namespace {

// The lock as a child process finds it (the child ends at once).
FolderLock LockInChild(const std::string& directory) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(static_cast<int>(LockGameFolder(directory)));
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    ADD_FAILURE() << "the child did not run";
    return FolderLock::kUnavailable;
  }
  return static_cast<FolderLock>(WEXITSTATUS(status));
}

TEST(FolderLock, HeldWhileItsGameRunsAndFreeOnceItEnds) {
  test::TempDir dir;
  // A game holding the lock until it is killed.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t game = ::fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    const char held = LockGameFolder(dir.path()) == FolderLock::kHeld ? 'y' : 'n';
    [[maybe_unused]] const ssize_t n = ::write(ready[1], &held, 1);
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(held, 'y');
  EXPECT_EQ(LockInChild(dir.path()), FolderLock::kTaken);

  ::kill(game, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(game, &status, 0), game);
  EXPECT_TRUE(std::filesystem::exists(dir.File(std::string(kFolderLockName))));
  EXPECT_EQ(LockInChild(dir.path()), FolderLock::kHeld);
}

TEST(FolderLock, AFolderWithoutALockGoesOnWithout) {
  test::TempDir dir;
  EXPECT_EQ(LockInChild(dir.File("gone")), FolderLock::kUnavailable);
  // A link in place of the lock file is not followed.
  std::filesystem::create_symlink(dir.File("elsewhere"), dir.File(std::string(kFolderLockName)));
  EXPECT_EQ(LockInChild(dir.path()), FolderLock::kUnavailable);
  EXPECT_FALSE(std::filesystem::exists(dir.File("elsewhere")));
}

}  // namespace
}  // namespace tavik
