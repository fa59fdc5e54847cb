// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reading and atomic replacement of the game's data files.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavik {

// The largest data files the game reads, far above any it writes: a full
// list of 32 767 words is 229 KB; settings, scores and saved games hold a few
// hundred bytes. A larger file is refused as an unreadable one of its kind.
inline constexpr size_t kMaxDictionaryFileBytes = 4 * 1024 * 1024;
inline constexpr size_t kMaxSmallFileBytes = 1024 * 1024;  // settings, scores, saved games
// An attempt list holds every form of the words of a length, tens of
// thousands of lines of 7 or 8 bytes.
inline constexpr size_t kMaxAttemptListFileBytes = 4 * 1024 * 1024;

bool FileExists(const std::string& path);

enum class ReadOutcome {
  kRead,
  kMissing,  // nothing at the path (or a path through a regular file)
  kRefused,  // something is there that is not a readable regular file of at most the limit
};

struct FileRead {
  ReadOutcome outcome = ReadOutcome::kMissing;
  std::string bytes;  // the whole file when read
};

// The one reader of every data file. It never waits on what is at the path
// (a FIFO, a device: it is opened without blocking and must then be a regular
// file) and never takes more than `max_bytes` (a larger file, or one that
// grows past the limit while it is read, is refused).
FileRead ReadDataFile(const std::string& path, size_t max_bytes);

// The bytes of a data file, or nothing when it is missing or refused above.
std::optional<std::string> ReadFileBytes(const std::string& path,
                                         size_t max_bytes = kMaxSmallFileBytes);

// Replaces the file at path with the given bytes: they go to a temporary file
// in the same directory, made afresh under a hidden name of its own
// (TemporaryNamePattern), which is flushed to disk and renamed over the old
// one; the directory is flushed after the rename. On any failure the
// temporary file is removed, the old file is left whole, and false is
// returned. A temporary of the same file left by an earlier process killed
// part-way through a write is removed first.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// Whether `entry` (a name inside a directory) is the name of a temporary of
// a write to the file named `name` in the same directory: a dot, the name, a
// dot, the decimal id of the writing process, a dot, six letters or digits,
// and ".tmp". Such names start with a dot and end in ".tmp", so no file the
// game or its player keeps beside the data files has one.
bool IsTemporaryName(std::string_view entry, std::string_view name);

bool RemoveFile(const std::string& path);

// Test seam: when set, called before each chunk is written with the offset of
// the chunk; returning false makes that write fail as a full disk would.
using WriteFaultHook = std::function<bool(size_t offset)>;
void SetWriteFaultHookForTesting(WriteFaultHook hook);

// Test seam: the size of the chunks handed to write(), 64 KiB unless set; 0
// restores that. A chunk of 1 byte lets the hook above fail a write at any
// byte, leaving exactly the bytes before it in the temporary file.
void SetWriteChunkSizeForTesting(size_t bytes);

// Test seam over the system calls of a write that reach the disk: an empty
// member stands for the system's own call. A test counts the calls through
// it, or makes write() take fewer bytes than it was given, as a disk that
// fills up in the middle of a chunk does, or fails the close of the
// temporary, where some filesystems report a write error.
struct WriteSystemCalls {
  std::function<ssize_t(int fd, const void* data, size_t size)> write;
  std::function<int(int fd)> fsync;
  std::function<int(int fd)> close;
};
void SetWriteSystemCallsForTesting(WriteSystemCalls calls);

}  // namespace tavik
