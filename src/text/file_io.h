// Whole-file reading and atomic replacement of the game's data files.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavik {

bool FileExists(const std::string& path);

// The bytes of a file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Replaces the file at path with the given bytes: they go to a temporary file
// in the same directory, which is flushed to disk and renamed over the old
// one. On any failure the temporary file is removed, the old file is left
// whole, and false is returned. A temporary left by an earlier write that was
// killed part-way (path + '.' + six letters or digits) is removed first.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

bool RemoveFile(const std::string& path);

// Test seam: when set, called before each chunk is written with the offset of
// the chunk; returning false makes that write fail as a full disk would.
using WriteFaultHook = std::function<bool(size_t offset)>;
void SetWriteFaultHookForTesting(WriteFaultHook hook);

// Test seam: the size of the chunks handed to write(), 64 KiB unless set; 0
// restores that. A chunk of 1 byte lets the hook above fail a write at any
// byte, leaving exactly the bytes before it in the temporary file.
void SetWriteChunkSizeForTesting(size_t bytes);

}  // namespace tavik
