// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace tavik {

FolderLock LockGameFolder(const std::string& directory) {
  const std::string path = directory + "/" + std::string(kFolderLockName);
  // Never through a link: the lock is this folder's own file.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  // A lock file left by another player, readable only: a shared read still
  // takes the lock.
  if (fd < 0 && errno == EACCES)
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return FolderLock::kUnavailable;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? FolderLock::kTaken : FolderLock::kUnavailable;
  }
  // The descriptor stays open, and the lock held, until the process ends.
  return FolderLock::kHeld;
}

}  // namespace tavik
