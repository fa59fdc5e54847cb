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

// Progress callback, given percentages at multiples of 10 (0 to 100).
using Progress = std::function<void(int percent)>;

enum class LoadResult { kLoaded, kMissing, kIncorrect };

// Reads the dictionary file of records of `length` bytes into `list`.
// kMissing: no file at the path; kIncorrect: unreadable, bad count record,
// no word record, or more word records than the count.
LoadResult LoadDictionary(const std::string& path, int length, WordList& list,
                          const Progress& progress = {});

// Binary search of a key of `list.length` capital letters.
SearchResult FindWord(const WordList& list, std::string_view key);

// False (list unchanged) when the list already holds kMaxWordCount words.
bool InsertWordAt(WordList& list, std::string_view word, int index);
void RemoveWordAt(WordList& list, int index);

enum class AddResult { kAdded, kPresent, kFull };
AddResult AddWord(WordList& list, std::string_view word);

struct LetterRange {
  int first = 0;
  int last = -1;  // below first when no word begins with the letter
  bool empty() const { return last < first; }
};
LetterRange FindLetterRange(const WordList& list, char letter);

// The file bytes of the list: the count record, then one record per entry.
std::string DictionaryBytes(const WordList& list);

// Rewrites the file atomically; false on failure (the old file stays whole).
bool SaveDictionary(const std::string& path, const WordList& list, const Progress& progress = {});

}  // namespace tavik
