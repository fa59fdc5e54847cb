// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/word_list.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "text/file_io.h"

namespace tavik {
namespace {

// Every entry is 7 characters, whatever the word length.
constexpr size_t kEntrySize = 7;

bool ValidLength(int length) {
  return length == 6 || length == 7;
}

// The part of an entry that takes part in comparisons: its first L characters
// (for 6 letters the trailing space is left out).
std::string_view Compared(const std::string& entry, int length) {
  return std::string_view(entry).substr(0, static_cast<size_t>(length));
}

// The characters of a key of 6 or 7 letters as one number whose order is
// their code-by-code order, the bytes after the key being 0.
uint64_t PackedKey(std::string_view key) {
  unsigned char bytes[8] = {};
  std::memcpy(bytes, key.data(), std::min<size_t>(key.size(), 8));
  uint64_t value = 0;
  for (unsigned char b : bytes) value = value << 8 | b;
  return value;
}

// The same for the first 8 characters of an entry of at least 7 characters
// (the eighth is then the terminating 0 or a character; callers mask it).
uint64_t PackedEntry(const std::string& entry) {
  uint64_t raw;
  std::memcpy(&raw, entry.c_str(), 8);
  if constexpr (std::endian::native == std::endian::little) raw = __builtin_bswap64(raw);
  return raw;
}

// The entry held for a word: its L letters, then spaces up to 7 characters.
std::string EntryFor(std::string_view word, int length) {
  std::string entry(word.substr(0, static_cast<size_t>(length)));
  entry.resize(kEntrySize, ' ');
  return entry;
}

// The count record: blanks are skipped and reading stops at the first other
// character that is not a digit; no digit gives 0.
long CountOf(std::string_view record) {
  long n = 0;
  for (char c : record) {
    if (c == ' ' || c == '\t' || c == '\n') continue;
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
  }
  return n;
}

// Reports each multiple of 10 once, in rising order, and never above 100.
class ProgressSteps {
 public:
  explicit ProgressSteps(const Progress& progress) : progress_(progress) {}

  void Offer(int64_t percent) {
    if (!progress_) return;
    const int p = static_cast<int>(std::min<int64_t>(percent, 100));
    if (p % 10 != 0 || p <= last_) return;
    last_ = p;
    progress_(p);
  }
  void Finish() { Offer(100); }

 private:
  const Progress& progress_;
  int last_ = -1;
};

// The whole content of the file. kMissing when nothing is at the path,
// kIncorrect when something is there that the reader refuses (a directory, a
// FIFO, a device, a file larger than any dictionary) or cannot read.
LoadResult ReadWholeFile(const std::string& path, std::string& bytes) {
  FileRead read = ReadDataFile(path, kMaxDictionaryFileBytes);
  if (read.outcome == ReadOutcome::kMissing) return LoadResult::kMissing;
  if (read.outcome != ReadOutcome::kRead) return LoadResult::kIncorrect;
  bytes = std::move(read.bytes);
  return LoadResult::kLoaded;
}

bool BeginsWith(const WordList& list, int index, char letter) {
  if (index < 0 || index >= static_cast<int>(list.entries.size())) return false;
  const std::string& entry = list.entries[static_cast<size_t>(index)];
  return !entry.empty() && entry[0] == letter;
}

std::string BuildBytes(const WordList& list, const Progress& progress) {
  const size_t L = static_cast<size_t>(list.length);
  const size_t count = static_cast<size_t>(std::count_if(
      list.entries.begin(), list.entries.end(), [](const std::string& e) { return !e.empty(); }));
  std::string bytes;
  bytes.reserve((count + 1) * L);

  // Count record: a space, the digits, spaces up to L bytes.
  std::string head(1, ' ');
  head += std::to_string(count);
  head.resize(L, ' ');
  bytes += head;

  ProgressSteps steps(progress);
  const int64_t n = static_cast<int64_t>(list.entries.size());
  for (int64_t i = 0; i < n; ++i) {
    const std::string& entry = list.entries[static_cast<size_t>(i)];
    // An entry that no record filled has no word to write; leaving it out
    // keeps the count record true to the records that follow.
    if (!entry.empty()) {
      const size_t start = bytes.size();
      bytes.append(entry, 0, std::min(L, entry.size()));
      bytes.resize(start + L, ' ');
    }
    // A list of one word has nothing to divide by: it is done at once.
    steps.Offer(n == 1 ? 100 : 100 * i / (n - 1));
  }
  steps.Finish();
  return bytes;
}

}  // namespace

LoadResult LoadDictionary(const std::string& path, int length, WordList& list,
                          const Progress& progress) {
  std::string bytes;
  if (const LoadResult read = ReadWholeFile(path, bytes); read != LoadResult::kLoaded) {
    return read;
  }
  if (!ValidLength(length)) return LoadResult::kIncorrect;
  const size_t L = static_cast<size_t>(length);

  const long n = CountOf(std::string_view(bytes).substr(0, L));
  if (n <= 0 || n > kMaxWordCount) return LoadResult::kIncorrect;

  // Complete records after the count; a shorter piece at the end (a line end
  // after the last word) is not a record.
  const size_t records = bytes.size() / L;
  const size_t words = records > 0 ? records - 1 : 0;
  if (words == 0 || words > static_cast<size_t>(n)) return LoadResult::kIncorrect;

  WordList loaded;
  loaded.length = length;
  loaded.entries.resize(static_cast<size_t>(n));  // entries without a record stay empty
  ProgressSteps steps(progress);
  const char* data = bytes.data();
  for (size_t i = 0; i < words; ++i) {
    std::string& entry = loaded.entries[i];
    entry.assign(data + (i + 1) * L, L);
    entry.resize(kEntrySize, ' ');
    // Record r = i + 2 of the file; a list of one word is complete at once.
    const int64_t r = static_cast<int64_t>(i) + 2;
    steps.Offer(n == 1 ? 100 : 100 * (r + 1) / (n - 1));
  }
  steps.Finish();
  list = std::move(loaded);
  return LoadResult::kLoaded;
}

SearchResult FindWord(const WordList& list, std::string_view key) {
  SearchResult result;
  const int count = static_cast<int>(list.entries.size());
  if (count == 0) return result;  // nothing to probe: not found, insert at 0

  const int length = list.length;
  const bool packed = ValidLength(length) && key.size() == static_cast<size_t>(length);
  const uint64_t packed_key = packed ? PackedKey(key) : 0;
  const uint64_t mask = packed ? ~uint64_t{0} << (8 * (8 - length)) : 0;

  // The bounds start one place outside the list on each side and are never
  // read; mid always lies strictly between them.
  int lo = -1;
  int hi = count;
  int mid = 0;
  bool equal = false;
  const std::string* entries = list.entries.data();
  do {
    mid = lo + (hi - lo) / 2;
    const std::string& entry = entries[mid];
    int order;
    if (packed && entry.size() >= kEntrySize) {
      const uint64_t e = PackedEntry(entry) & mask;
      order = (packed_key > e) - (packed_key < e);
    } else {
      order = key.compare(Compared(entry, length));
    }
    lo = order > 0 ? mid : lo;
    hi = order < 0 ? mid : hi;
    equal = order == 0;
  } while (!equal && hi - lo != 1);

  result.found = equal;
  result.position = mid;
  result.insertion = hi;
  return result;
}

bool InsertWordAt(WordList& list, std::string_view word, int index) {
  const int count = static_cast<int>(list.entries.size());
  if (count >= kMaxWordCount || index < 0 || index > count) return false;
  list.entries.insert(list.entries.begin() + index, EntryFor(word, list.length));
  return true;
}

bool RemoveWordAt(WordList& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.entries.size())) return false;
  list.entries.erase(list.entries.begin() + index);
  return true;
}

AddResult AddWord(WordList& list, std::string_view word) {
  const SearchResult where = FindWord(list, word);
  if (where.found) return AddResult::kPresent;
  return InsertWordAt(list, word, where.insertion) ? AddResult::kAdded : AddResult::kFull;
}

LetterRange FindLetterRange(const WordList& list, char letter) {
  std::string low(static_cast<size_t>(list.length), 'A');
  std::string high(static_cast<size_t>(list.length), 'Z');
  low[0] = letter;
  high[0] = letter;

  LetterRange range;
  const int m1 = FindWord(list, low).position;
  range.first = BeginsWith(list, m1, letter) ? m1 : m1 + 1;
  const int m2 = FindWord(list, high).position;
  range.last = BeginsWith(list, m2, letter) ? m2 : m2 - 1;
  return range;
}

std::string DictionaryBytes(const WordList& list) {
  return BuildBytes(list, {});
}

bool SaveDictionary(const std::string& path, const WordList& list, const Progress& progress) {
  if (!ValidLength(list.length)) return false;
  return WriteFileAtomically(path, BuildBytes(list, progress));
}

}  // namespace tavik
