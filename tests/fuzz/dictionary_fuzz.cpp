// SPDX-License-Identifier: GPL-3.0-or-later
// Dictionary files as they may be found (cut short, padded, hand-edited, not
// in order), loaded at both word lengths, then every word-list operation run
// on what was loaded: searches, letter ranges, insertions, removals, and the
// file written back and loaded again.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/word_list.h"
#include "fuzz_util.h"

namespace tavik::fuzz {
namespace {

std::string_view KeyOf(const std::string& entry, int length) {
  return std::string_view(entry).substr(0, static_cast<size_t>(length));
}

// Every entry filled and strictly ascending: the order the operations keep.
bool Ordered(const WordList& list) {
  for (size_t i = 0; i < list.entries.size(); ++i) {
    if (list.entries[i].size() != 7) return false;
    if (i > 0 && !(KeyOf(list.entries[i - 1], list.length) < KeyOf(list.entries[i], list.length))) {
      return false;
    }
  }
  return true;
}

bool Capitals(std::string_view word) {
  return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool CapitalsOnly(const WordList& list) {
  return std::all_of(list.entries.begin(), list.entries.end(),
                     [&](const std::string& e) { return Capitals(KeyOf(e, list.length)); });
}

void CheckProgress(const std::vector<int>& steps) {
  FUZZ_CHECK(!steps.empty() && steps.back() == 100);
  for (size_t i = 0; i < steps.size(); ++i) {
    FUZZ_CHECK(steps[i] % 10 == 0 && steps[i] >= 0 && steps[i] <= 100);
    FUZZ_CHECK(i == 0 || steps[i - 1] < steps[i]);
  }
}

// What a successful load holds: the records in file order, a 6-letter word
// padded with one space, and the entries no record filled left empty.
void CheckLoaded(std::string_view bytes, int length, const WordList& list) {
  const size_t L = static_cast<size_t>(length);
  FUZZ_CHECK(list.length == length);
  FUZZ_CHECK(list.WordCount() >= 1 && list.WordCount() <= kMaxWordCount);
  const size_t records = bytes.size() / L - 1;
  FUZZ_CHECK(records >= 1 && records <= list.entries.size());
  for (size_t i = 0; i < list.entries.size(); ++i) {
    if (i >= records) {
      FUZZ_CHECK(list.entries[i].empty());
      continue;
    }
    std::string expected(bytes.substr((i + 1) * L, L));
    expected.resize(7, ' ');
    FUZZ_CHECK(list.entries[i] == expected);
  }
}

void CheckSearch(const WordList& list, std::string_view key) {
  const SearchResult r = FindWord(list, key);
  const int count = list.WordCount();
  if (count == 0) {
    FUZZ_CHECK(!r.found && r.position == 0 && r.insertion == 0);
    return;
  }
  FUZZ_CHECK(r.position >= 0 && r.position < count);
  FUZZ_CHECK(r.insertion >= 0 && r.insertion <= count);
  if (r.found) FUZZ_CHECK(KeyOf(list.entries[r.position], list.length) == key);
  if (!Ordered(list) || key.size() != static_cast<size_t>(list.length)) return;

  // In an ordered list the search finds exactly what is there, and says
  // where a missing key belongs.
  const auto at = std::lower_bound(
      list.entries.begin(), list.entries.end(), key,
      [&](const std::string& entry, std::string_view k) { return KeyOf(entry, list.length) < k; });
  const int index = static_cast<int>(at - list.entries.begin());
  const bool present = at != list.entries.end() && KeyOf(*at, list.length) == key;
  FUZZ_CHECK(r.found == present);
  if (present) {
    FUZZ_CHECK(r.position == index);
  } else {
    FUZZ_CHECK(r.insertion == index);
  }
}

void CheckLetterRange(const WordList& list, char letter) {
  const LetterRange range = FindLetterRange(list, letter);
  const int count = list.WordCount();
  FUZZ_CHECK(range.first >= 0 && range.first <= count);
  FUZZ_CHECK(range.last >= -1 && range.last < count);
  if (!Ordered(list) || !CapitalsOnly(list) || letter < 'A' || letter > 'Z') return;
  int first = -1;
  int last = -2;
  for (int i = 0; i < count; ++i) {
    if (list.entries[i][0] != letter) continue;
    if (first < 0) first = i;
    last = i;
  }
  if (first < 0) {
    FUZZ_CHECK(range.empty());
  } else {
    FUZZ_CHECK(range.first == first && range.last == last);
  }
}

// Keys to try: the words of the list, their neighbours, and pieces of the
// input itself (any bytes, and the same folded into capitals).
std::vector<std::string> KeysFor(const WordList& list, std::string_view bytes) {
  const size_t L = static_cast<size_t>(list.length);
  std::vector<std::string> keys;
  const size_t step = std::max<size_t>(1, list.entries.size() / 16);
  for (size_t i = 0; i < list.entries.size(); i += step) {
    const std::string& entry = list.entries[i];
    if (entry.empty()) continue;
    std::string key(KeyOf(entry, list.length));
    keys.push_back(key);
    key.back() = static_cast<char>(key.back() + 1);
    keys.push_back(key);
  }
  for (size_t at = 0; at + L <= bytes.size() && keys.size() < 64; at += 3 * L) {
    std::string piece(bytes.substr(at, L));
    keys.push_back(piece);
    for (char& c : piece) c = static_cast<char>('A' + static_cast<unsigned char>(c) % 26);
    keys.push_back(piece);
  }
  keys.push_back(std::string(L, 'A'));
  keys.push_back(std::string(L, 'Z'));
  keys.push_back("");
  return keys;
}

void Exercise(WordList list, std::string_view bytes) {
  const std::vector<std::string> keys = KeysFor(list, bytes);
  for (const std::string& key : keys) CheckSearch(list, key);
  for (int c = 'A'; c <= 'Z'; ++c) CheckLetterRange(list, static_cast<char>(c));
  CheckLetterRange(list, '@');
  CheckLetterRange(list, '\xE9');

  // Edits: adding the capital keys, then removing at places the input picks.
  for (const std::string& key : keys) {
    if (key.size() != static_cast<size_t>(list.length) || !Capitals(key)) continue;
    const bool ordered = Ordered(list);
    const WordList before = list;
    const AddResult added = AddWord(list, key);
    if (added == AddResult::kAdded) {
      FUZZ_CHECK(list.entries.size() == before.entries.size() + 1);
      if (ordered) FUZZ_CHECK(Ordered(list) && FindWord(list, key).found);
    } else {
      FUZZ_CHECK(list.entries == before.entries);
      if (added == AddResult::kFull) FUZZ_CHECK(before.WordCount() == kMaxWordCount);
    }
  }
  for (size_t at = 0; at < bytes.size() && at < 16 && !list.entries.empty(); ++at) {
    const int index = static_cast<unsigned char>(bytes[at]) % (list.WordCount() + 2) - 1;
    const WordList before = list;
    const bool ordered = Ordered(list);
    if (RemoveWordAt(list, index)) {
      FUZZ_CHECK(index >= 0 && index < before.WordCount());
      FUZZ_CHECK(list.entries.size() == before.entries.size() - 1);
      if (ordered) FUZZ_CHECK(Ordered(list));
    } else {
      FUZZ_CHECK(index < 0 || index >= before.WordCount());
      FUZZ_CHECK(list.entries == before.entries);
    }
  }
  const WordList before = list;
  FUZZ_CHECK(!InsertWordAt(list, "ZZZZZZZ", -1) &&
             !InsertWordAt(list, "ZZZZZZZ", list.WordCount() + 1));
  FUZZ_CHECK(list.entries == before.entries);

  // Written back and loaded again: the filled entries, in order.
  std::vector<std::string> filled;
  for (const std::string& entry : list.entries) {
    if (!entry.empty()) filled.push_back(entry);
  }
  const std::string path = ScratchDir() + "/saved.dk7";
  std::vector<int> steps;
  FUZZ_CHECK(SaveDictionary(path, list, [&](int p) { steps.push_back(p); }));
  CheckProgress(steps);
  WordList again;
  const LoadResult reloaded = LoadDictionary(path, list.length, again);
  if (filled.empty()) {
    FUZZ_CHECK(reloaded == LoadResult::kIncorrect);
  } else {
    FUZZ_CHECK(reloaded == LoadResult::kLoaded);
    FUZZ_CHECK(again.entries == filled);
  }
}

}  // namespace
}  // namespace tavik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tavik;
  using namespace tavik::fuzz;
  const std::string_view bytes = AsText(data, size);
  const std::string path = ScratchDir() + "/tavik98.da7";
  WriteRaw(path, bytes);

  for (const int length : {6, 7}) {
    WordList list;
    list.length = 5;
    list.entries = {"KEEPME "};  // a failed load leaves the list as it was
    std::vector<int> steps;
    const LoadResult result =
        LoadDictionary(path, length, list, [&](int p) { steps.push_back(p); });
    FUZZ_CHECK(result != LoadResult::kMissing);
    if (result != LoadResult::kLoaded) {
      FUZZ_CHECK(list.length == 5 && list.entries == std::vector<std::string>{"KEEPME "});
      continue;
    }
    CheckLoaded(bytes, length, list);
    CheckProgress(steps);
    Exercise(std::move(list), bytes);
  }
  return 0;
}
