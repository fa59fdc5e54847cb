// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/paths.h"

#include <unistd.h>

#include <vector>

namespace tavik {

// Retries getcwd with a buffer doubled from 4096 bytes on each failure, whatever its cause; once a
// 2 MiB buffer has also failed, it gives "." instead.
std::string CurrentRepertoire() {
  std::vector<char> buf(4096);
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    if (buf.size() > (1u << 20)) return ".";
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

std::string DataPath(std::string_view repertoire, std::string_view name) {
  std::string path(repertoire);
  // An empty directory also gets the '/', so the name is taken from the root: "" and "x" give
  // "/x".
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

std::string DictionaryFileName(std::string_view langage, int length) {
  std::string name = langage == "0" ? "tavik98.da" : "tavik98.dk";
  // Any length other than 6 selects the 7-letter file.
  name += length == 6 ? '6' : '7';
  return name;
}

std::string ScoreFileName(int length) { return length == 6 ? "tavik98.SC6" : "tavik98.SC7"; }

std::string SavedGameFileName(int length) {
  return length == 6 ? "tavik98.SA6" : "tavik98.SA7";
}

int WordLengthOf(std::string_view nombre) { return nombre == "6" ? 6 : 7; }

}  // namespace tavik
