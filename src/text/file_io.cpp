#include "text/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>

namespace tavik {
namespace {

WriteFaultHook& FaultHook() {
  static WriteFaultHook hook;
  return hook;
}

constexpr size_t kDefaultChunk = 64 * 1024;

size_t& ChunkSize() {
  static size_t chunk = kDefaultChunk;
  return chunk;
}

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The temporary files of a write are named after the file they replace: the
// name, a dot and the six letters or digits mkstemp chose.
bool IsTemporaryOf(std::string_view entry, std::string_view name) {
  if (entry.size() != name.size() + 7 || entry.substr(0, name.size()) != name) return false;
  if (entry[name.size()] != '.') return false;
  for (const char c : entry.substr(name.size() + 1)) {
    const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

// A write cut short by the end of the process (a kill, a power cut) leaves
// its temporary file behind; the next write of the same file removes it, so
// at most one is ever left.
void RemoveLeftoverTemporaries(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string dir_path = DirectoryOf(path);
  DIR* dir = ::opendir(dir_path.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryOf(entry->d_name, name)) continue;
    const std::string leftover = dir_path + "/" + entry->d_name;
    struct stat st {};
    if (::lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(leftover.c_str());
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
    const ssize_t w = ::write(fd, bytes.data() + done, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(w);
  }
  return true;
}

}  // namespace

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // A read error (a directory, a failing disk) is thrown by the stream buffer
  // itself, past the stream's own error state.
  try {
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
  } catch (const std::ios_base::failure&) {
    return std::nullopt;
  }
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  RemoveLeftoverTemporaries(path);
  std::string tmp = path + ".XXXXXX";
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) return false;

  // The new file keeps the permissions of the one it replaces, or gets the
  // usual ones for a new file.
  struct stat old {};
  mode_t mode;
  if (::stat(path.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }

  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int dir = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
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

}  // namespace tavik
