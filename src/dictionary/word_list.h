// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary of the current language and length: entries of exactly 7
// characters (a 6-letter word followed by one space) in ascending order of
// character codes, and the dictionary file format of fixed-length records.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavik {

inline constexpr int kMaxWordCount = 32767;

struct WordList {
  int length = 7;                    // word length, 6 or 7
  std::vector<std::string> entries;  // WordCount entries; an entry no record filled is empty
  int16_t WordCount() const { return static_cast<int16_t>(entries.size()); }
};

struct SearchResult {
  bool found = false;
  int position = 0;   // the last probed index (the word's index when found)
  int insertion = 0;  // index of the first entry greater than the key
};

// Progress callback, given percentages at multiples of 10 (0 to 100), each at
// most once and in rising order; a complete load or save ends with 100.
using Progress = std::function<void(int percent)>;

enum class LoadResult { kLoaded, kMissing, kIncorrect };

// Reads the dictionary file of records of `length` bytes into `list`.
// kMissing: no file at the path; kIncorrect: unreadable, bad count record
// (0 or less, or above kMaxWordCount), no word record, or more word records
// than the count. A file with fewer word records than its count loads, the
// entries without a record left empty; a piece shorter than a record at the
// end is ignored. On failure `list` is left as it was.
LoadResult LoadDictionary(const std::string& path, int length, WordList& list,
                          const Progress& progress = {});

// Binary search of a key of `list.length` capital letters, compared code by
// code with the first `list.length` characters of the entries. On an empty
// list: not found, position 0, insertion 0.
SearchResult FindWord(const WordList& list, std::string_view key);

// False (list unchanged) when the list already holds kMaxWordCount words or
// the index is outside 0 .. WordCount.
bool InsertWordAt(WordList& list, std::string_view word, int index);
// False (list unchanged) when the index is outside the list.
bool RemoveWordAt(WordList& list, int index);

enum class AddResult { kAdded, kPresent, kFull };
AddResult AddWord(WordList& list, std::string_view word);

struct LetterRange {
  int first = 0;
  int last = -1;  // below first when no word begins with the letter
  bool empty() const { return last < first; }
};
LetterRange FindLetterRange(const WordList& list, char letter);

// The file bytes of the list: the count record, then one record per entry
// (an empty entry, which no record filled, is left out and not counted).
std::string DictionaryBytes(const WordList& list);

// Rewrites the file atomically with the bytes above; false on failure (the
// old file stays whole). Progress is reported while the bytes are built.
bool SaveDictionary(const std::string& path, const WordList& list, const Progress& progress = {});

}  // namespace tavik
