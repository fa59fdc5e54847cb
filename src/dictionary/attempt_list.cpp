// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/attempt_list.h"

#include <algorithm>

#include "text/file_io.h"
#include "text/paths.h"

namespace tavik {

std::string AttemptListFileName(std::string_view langage, int length) {
  std::string name = DictionaryFileName(langage, length);
  // Overwrites the first of the last three characters of the dictionary name with 't', so the list
  // file sits beside its dictionary with a matching extension.
  name[name.size() - 3] = 't';  // tavik98.dk7 -> tavik98.tk7
  return name;
}

uint64_t PackedAttempt(std::string_view word) {
  // Thirteen letters would need 65 bits, so only 1 to 12 letters pack; 0 stands for any refused
  // word.
  if (word.empty() || word.size() > 12) return 0;
  uint64_t value = 0;
  for (char c : word) {
    if (c < 'A' || c > 'Z') return 0;
    // Letters map to 1..26, never 0, so "AB" gives 1 << 5 | 2 = 34.
    value = value << 5 | static_cast<uint64_t>(c - 'A' + 1);
  }
  return value;
}

bool AttemptList::Contains(std::string_view word) const {
  if (static_cast<int>(word.size()) != length) return false;
  const uint64_t key = PackedAttempt(word);
  // The loader refuses 0, so a refused word is never found.
  return key != 0 && std::binary_search(words.begin(), words.end(), key);
}

AttemptListRead LoadAttemptList(const std::string& path, int length, AttemptList& list) {
  list.length = length;
  // Cleared before reading, so every failure below leaves the list empty.
  list.words.clear();
  const FileRead read = ReadDataFile(path, kMaxAttemptListFileBytes);
  if (read.outcome == ReadOutcome::kMissing) return AttemptListRead::kMissing;
  if (read.outcome != ReadOutcome::kRead) return AttemptListRead::kDamaged;

  const std::string_view bytes = read.bytes;
  const size_t line = static_cast<size_t>(length) + 1;
  // A whole number of lines keeps the index at + line - 1 inside the bytes.
  if (bytes.empty() || bytes.size() % line != 0) return AttemptListRead::kDamaged;
  std::vector<uint64_t> words;
  words.reserve(bytes.size() / line);
  for (size_t at = 0; at < bytes.size(); at += line) {
    if (bytes[at + line - 1] != '\n') return AttemptListRead::kDamaged;
    const uint64_t word = PackedAttempt(bytes.substr(at, line - 1));
    // Every letter packs to 1..26, so a word's number keeps the order of
    // its characters, and a repeated or misplaced word is not above the last.
    if (word == 0 || (!words.empty() && word <= words.back())) return AttemptListRead::kDamaged;
    words.push_back(word);
  }
  // Assigned only once every line has passed.
  list.words = std::move(words);
  return AttemptListRead::kRead;
}

}  // namespace tavik
