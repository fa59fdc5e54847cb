// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <string_view>
#include <utility>

namespace tavik {
namespace {

WriteFaultHook& FaultHook() {
  static WriteFaultHook hook;
  return hook;
}

WriteSystemCalls& SystemCalls() {
  static WriteSystemCalls calls;
  return calls;
}

ssize_t WriteCall(int fd, const void* data, size_t size) {
  const WriteSystemCalls& calls = SystemCalls();
  return calls.write ? calls.write(fd, data, size) : ::write(fd, data, size);
}

int FsyncCall(int fd) {
  const WriteSystemCalls& calls = SystemCalls();
  return calls.fsync ? calls.fsync(fd) : ::fsync(fd);
}

int CloseCall(int fd) {
  const WriteSystemCalls& calls = SystemCalls();
  return calls.close ? calls.close(fd) : ::close(fd);
}

constexpr size_t kDefaultChunk = 64 * 1024;

size_t& ChunkSize() {
  static size_t chunk = kDefaultChunk;
  return chunk;
}

// When this process started (a forked child starts at the fork): temporaries
// made before it cannot belong to a write of this process still running.
timespec& ProcessStart() {
  static timespec start{};
  return start;
}

void NoteProcessStart() {
  ::clock_gettime(CLOCK_REALTIME, &ProcessStart());
}

const bool kStartNoted = [] {
  NoteProcessStart();
  ::pthread_atfork(nullptr, nullptr, NoteProcessStart);
  return true;
}();

bool Before(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsAlnum(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The program a process runs, as /proc shows it ("" when it cannot be read:
// the process has ended, is a zombie or belongs to another user, and `error`
// then holds the reason). A program
// replaced on disk while it runs reads "<path> (deleted)": the path counts.
std::string ProgramOf(const std::string& process, int& error) {
  std::string target(4096, '\0');
  const ssize_t n = ::readlink(("/proc/" + process + "/exe").c_str(), target.data(), target.size());
  error = n < 0 ? errno : 0;
  if (n <= 0 || static_cast<size_t>(n) >= target.size()) return "";
  target.resize(static_cast<size_t>(n));
  constexpr std::string_view kDeleted = " (deleted)";
  if (target.size() > kDeleted.size() &&
      std::string_view(target).substr(target.size() - kDeleted.size()) == kDeleted) {
    target.resize(target.size() - kDeleted.size());
  }
  return target;
}

// Whether the process whose id a temporary's name holds may still be writing
// it: another process that is alive and runs this same program. A live
// process whose program cannot be read (another user's) is given the benefit
// of the doubt.
bool WriterMayRun(std::string_view entry, std::string_view name) {
  // "." name "." id "." XXXXXX ".tmp"
  std::string_view id = entry.substr(1 + name.size() + 1);
  id = id.substr(0, id.find('.'));
  long long pid = 0;
  for (const char c : id) pid = pid * 10 + (c - '0');
  if (pid <= 0 || pid > INT32_MAX || pid == ::getpid()) return false;
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
  int error = 0;
  const std::string theirs = ProgramOf(std::to_string(pid), error);
  if (!theirs.empty()) return theirs == ProgramOf("self", error);
  // Its program unreadable: ended meanwhile or a zombie (its write is over),
  // or another user's process, which may be a game.
  return error == EACCES;
}

// A write cut short by the end of its process (a kill, a power cut) leaves
// its temporary file behind; the next process that writes the same file
// removes it. Only regular files of the exact temporary name made before this
// process started, whose writer no longer runs, are taken: a temporary of
// another game saving the same file right now is newer or names a running
// game (a slow save begun before this process started), and the player's
// own files never have such names.
void RemoveLeftoverTemporaries(const std::string& path) {
  (void)kStartNoted;
  const std::string name = NameOf(path);
  const std::string dir_path = DirectoryOf(path);
  DIR* dir = ::opendir(dir_path.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryName(entry->d_name, name)) continue;
    const std::string leftover = dir_path + "/" + entry->d_name;
    struct stat st {};
    if (::lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        Before(st.st_mtim, ProcessStart()) && !WriterMayRun(entry->d_name, name)) {
      ::unlink(leftover.c_str());
    }
  }
  ::closedir(dir);
}

bool WriteAll(int fd, std::string_view bytes) {
  const size_t chunk = ChunkSize();
  size_t done = 0;
  while (done < bytes.size()) {
    const size_t n = std::min(chunk, bytes.size() - done);
    if (FaultHook() && !FaultHook()(done)) {
      errno = ENOSPC;
      return false;
    }
    const ssize_t w = WriteCall(fd, bytes.data() + done, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write that takes nothing would be asked again for ever.
    if (w == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(w);
  }
  return true;
}

// The permissions of a new file: those of the regular file it replaces, or
// the usual ones under the player's umask.
mode_t ModeFor(const std::string& path) {
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileRead ReadDataFile(const std::string& path, size_t max_bytes) {
  FileRead result;
  // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    result.outcome =
        errno == ENOENT || errno == ENOTDIR ? ReadOutcome::kMissing : ReadOutcome::kRefused;
    return result;
  }
  result.outcome = ReadOutcome::kRefused;
  struct stat st {};
  const int flags = ::fcntl(fd, F_GETFL);
  // A device (/dev/zero) or a FIFO gives bytes without end; only a regular
  // file is read, and reads of it wait as usual.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
      static_cast<uintmax_t>(st.st_size) > max_bytes || flags < 0 ||
      ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return result;
  }
  std::string bytes(static_cast<size_t>(st.st_size) + 1, '\0');
  size_t done = 0;
  bool ok = true;
  for (;;) {
    if (done == bytes.size()) {
      // The file has grown since it was measured: read on, up to one byte
      // past the limit, which is enough to know it is too large.
      if (bytes.size() > max_bytes) {
        ok = false;
        break;
      }
      bytes.resize(std::min(bytes.size() + 4096, max_bytes + 1));
    }
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  if (!ok || done > max_bytes) return result;
  bytes.resize(done);
  result.outcome = ReadOutcome::kRead;
  result.bytes = std::move(bytes);
  return result;
}

std::optional<std::string> ReadFileBytes(const std::string& path, size_t max_bytes) {
  FileRead read = ReadDataFile(path, max_bytes);
  if (read.outcome != ReadOutcome::kRead) return std::nullopt;
  return std::move(read.bytes);
}

bool IsTemporaryName(std::string_view entry, std::string_view name) {
  constexpr std::string_view kEnd = ".tmp";
  // "." name "." id "." XXXXXX ".tmp"
  if (entry.size() < name.size() + 1 + 1 + 1 + 1 + 6 + kEnd.size()) return false;
  if (entry[0] != '.' || entry.substr(1, name.size()) != name) return false;
  std::string_view rest = entry.substr(1 + name.size());
  if (rest[0] != '.') return false;
  rest.remove_prefix(1);
  size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  if (digits == 0 || digits > 10) return false;
  rest.remove_prefix(digits);
  if (rest.size() != 1 + 6 + kEnd.size() || rest[0] != '.') return false;
  if (!std::all_of(rest.begin() + 1, rest.begin() + 7, IsAlnum)) return false;
  return rest.substr(7) == kEnd;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  RemoveLeftoverTemporaries(path);
  const std::string dir = DirectoryOf(path);
  std::string tmp = dir + "/." + NameOf(path) + "." + std::to_string(::getpid()) + ".XXXXXX.tmp";
  // Made afresh (O_EXCL): never a file that was there before.
  const int fd = ::mkostemps(tmp.data(), 4, O_CLOEXEC);
  if (fd < 0) return false;

  bool ok = ::fchmod(fd, ModeFor(path)) == 0 && WriteAll(fd, bytes) && FsyncCall(fd) == 0;
  // A filesystem may report a failed write only here (NFS, a full quota):
  // the temporary is then not whole and never takes the file's place.
  ok = (CloseCall(fd) == 0) && ok;
  if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int dir_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd >= 0) {
    FsyncCall(dir_fd);
    ::close(dir_fd);
  }
  return true;
}

bool RemoveFile(const std::string& path) {
  return ::unlink(path.c_str()) == 0;
}

void SetWriteFaultHookForTesting(WriteFaultHook hook) {
  FaultHook() = std::move(hook);
}

void SetWriteChunkSizeForTesting(size_t bytes) {
  ChunkSize() = bytes == 0 ? kDefaultChunk : bytes;
}

void SetWriteSystemCallsForTesting(WriteSystemCalls calls) {
  SystemCalls() = std::move(calls);
}

}  // namespace tavik
