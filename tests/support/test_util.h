// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the core tests.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace tavik::test {

// A fresh directory under /tmp, removed with its content at the end.
class TempDir {
 public:
  // mkdtemp fills in the six X's in place and creates the directory with owner-only rights; if it
  // fails, path_ stays empty.
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tavik-test-XXXXXX").string();
    char* made = ::mkdtemp(tmpl.data());
    path_ = made ? made : "";
  }
  ~TempDir() {
    std::error_code ec;
    // Owner rights are added back first so remove_all can enter and delete folders and files a
    // test locked down. Errors go into ec and are ignored.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // Joins with a plain "/", so an empty path_ gives "/name".
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

inline void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // A file that cannot be opened or written is not reported.
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing or unreadable file reads as an empty string.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace tavik::test
