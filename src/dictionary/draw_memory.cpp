// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/draw_memory.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "text/file_io.h"

namespace tavik {
namespace {

constexpr std::string_view kKeys[] = {"da6", "da7", "dk6", "dk7"};
// No list keeps more draws than half of the largest dictionary.
constexpr size_t kMaxRemembered = kMaxWordCount / 2;
// Draws over the whole list before the allowed words are counted out: each
// meets an allowed word with a chance of at least one half.
constexpr int kWholeListTries = 32;

bool IsWord(std::string_view word, size_t length) {
  return word.size() == length &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

int IndexBelow(const std::function<double()>& uniform, size_t n) {
  const auto index = static_cast<size_t>(std::floor(uniform() * static_cast<double>(n)));
  return static_cast<int>(std::min(index, n - 1));
}

}  // namespace

std::string DrawMemoryKey(std::string_view dictionary_file_name) {
  const size_t dot = dictionary_file_name.rfind('.');
  return std::string(dot == std::string_view::npos ? dictionary_file_name
                                                   : dictionary_file_name.substr(dot + 1));
}

std::optional<DrawMemory> ParseDrawMemory(std::string_view bytes) {
  DrawMemory memory;
  while (!bytes.empty()) {
    const size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // every line ends
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    // The key, then each word after one space.
    const size_t key_end = std::min(line.find(' '), line.size());
    const std::string key(line.substr(0, key_end));
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) return std::nullopt;
    if (memory.count(key) != 0) return std::nullopt;
    const size_t length = static_cast<size_t>(key.back() - '0');
    std::vector<std::string>& words = memory[key];
    for (size_t at = key_end; at < line.size(); at += length + 1) {
      const std::string_view word = line.substr(at + 1, length);
      const size_t next = at + 1 + length;
      const bool ends = next == line.size() || (next < line.size() && line[next] == ' ');
      if (line[at] != ' ' || !IsWord(word, length) || !ends || words.size() == kMaxRemembered) {
        return std::nullopt;
      }
      words.emplace_back(word);
    }
  }
  return memory;
}

std::string DrawMemoryBytes(const DrawMemory& memory) {
  std::string bytes;
  for (const auto& [key, words] : memory) {
    bytes += key;
    for (const auto& word : words) bytes += ' ' + word;
    bytes += "\r\n";
  }
  return bytes;
}

DrawMemory LoadDrawMemory(const std::string& path) {
  const FileRead read = ReadDataFile(path, kMaxSmallFileBytes);
  if (read.outcome != ReadOutcome::kRead) return {};
  return ParseDrawMemory(read.bytes).value_or(DrawMemory{});
}

bool SaveDrawMemory(const std::string& path, const DrawMemory& memory) {
  return WriteFileAtomically(path, DrawMemoryBytes(memory));
}

int DrawHiddenWord(const WordList& list, std::vector<std::string>& recent,
                   const std::function<double()>& uniform) {
  const size_t length = static_cast<size_t>(list.length);
  const auto word_of = [&](const std::string& entry) {
    return std::string_view(entry).substr(0, std::min(length, entry.size()));
  };
  const size_t words = static_cast<size_t>(std::count_if(list.entries.begin(), list.entries.end(),
                                                         [](const auto& e) { return !e.empty(); }));
  if (words == 0) return -1;

  const size_t keep = words / 2;
  if (recent.size() > keep) recent.erase(recent.begin(), recent.end() - static_cast<long>(keep));
  std::unordered_set<std::string_view> barred(recent.begin(), recent.end());
  const auto allowed = [&](const std::string& entry) {
    return !entry.empty() && barred.count(word_of(entry)) == 0;
  };
  size_t count =
      static_cast<size_t>(std::count_if(list.entries.begin(), list.entries.end(), allowed));
  if (count == 0) {
    // Only a list that holds a word twice gets here: its recent words are
    // forgotten rather than leave nothing to draw.
    barred.clear();
    count = words;
  }

  // A draw over the whole list, again while it meets an empty entry or a
  // recent word, is uniform among the allowed words; the rare draw that
  // meets none of them in many tries takes one by its rank among them.
  const size_t n = list.entries.size();
  int index = -1;
  for (int tries = 0; tries < kWholeListTries && index < 0; ++tries) {
    const int probe = IndexBelow(uniform, n);
    if (allowed(list.entries[static_cast<size_t>(probe)])) index = probe;
  }
  if (index < 0) {
    int rank = IndexBelow(uniform, count);
    for (size_t i = 0; i < n; ++i) {
      if (allowed(list.entries[i]) && rank-- == 0) {
        index = static_cast<int>(i);
        break;
      }
    }
  }
  if (keep > 0) {
    if (recent.size() == keep) recent.erase(recent.begin());
    recent.emplace_back(word_of(list.entries[static_cast<size_t>(index)]));
  }
  return index;
}

}  // namespace tavik
