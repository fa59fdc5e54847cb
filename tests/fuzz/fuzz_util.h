// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the fuzz targets: a check that stops the run with a
// message, and a scratch directory for the readers that take a path.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace tavik::fuzz {

[[noreturn]] inline void Fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::abort();
}

// A broken promise of the code under test: libFuzzer keeps the input that
// broke it as a crash.
#define FUZZ_CHECK(condition)                                              \
  do {                                                                     \
    if (!(condition)) ::tavik::fuzz::Fail(#condition, __FILE__, __LINE__); \
  } while (false)

// A directory of its own for the run, under $TMPDIR when it is set (the fuzz
// script points it at a scratch directory it removes), else in memory under
// /dev/shm when it is there. Removed at a normal exit; libFuzzer itself may
// end the process without running exit handlers.
inline const std::string& ScratchDir() {
  // Never freed, so that it outlives the exit handler that removes it.
  static const std::string* const dir = [] {
    const char* tmpdir = std::getenv("TMPDIR");
    const std::filesystem::path base =
        tmpdir != nullptr && *tmpdir != '\0'        ? std::filesystem::path(tmpdir)
        : std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                    : std::filesystem::temp_directory_path();
    auto* made = new std::string((base / "tavik-fuzz-XXXXXX").string());
    if (::mkdtemp(made->data()) == nullptr) Fail("mkdtemp", __FILE__, __LINE__);
    return made;
  }();
  static const bool removed_at_exit = [] {
    return std::atexit([] {
             std::error_code ec;
             std::filesystem::remove_all(*dir, ec);
           }) == 0;
  }();
  (void)removed_at_exit;
  return *dir;
}

// Puts the bytes at the path as they stand (no temporary, no sync: the
// readers only need to find them there).
inline void WriteRaw(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("open for writing", __FILE__, __LINE__);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) Fail("write", __FILE__, __LINE__);
    done += static_cast<size_t>(n);
  }
  ::close(fd);
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A text field as the game writes it back: a quoted field ends at its first
// double quote, so whatever follows one is not read again.
inline std::string UpToQuote(const std::string& text) {
  return text.substr(0, text.find('"'));
}

}  // namespace tavik::fuzz
