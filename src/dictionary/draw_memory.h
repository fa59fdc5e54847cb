// SPDX-License-Identifier: GPL-3.0-or-later
// Fresh hidden words: a word drawn from a dictionary does not come back
// until at least half of the dictionary's words (rounded down) have been
// drawn since, across games and across runs. The last draws of each language
// and length are kept in a small file of the game folder, one line a list:
// the dictionary's file extension ("da6", "da7", "dk6", "dk7"), then the
// words drawn from it, oldest first, each after one space; CR LF line ends.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/word_list.h"

namespace tavik {

inline constexpr std::string_view kDrawMemoryFileName = "tavik98.tir";

// By list ("da6"...): the last words drawn from it, oldest first.
using DrawMemory = std::map<std::string, std::vector<std::string>>;

// The list a dictionary file name stands for: its extension ("dk7").
std::string DrawMemoryKey(std::string_view dictionary_file_name);

// The memory the bytes hold; nothing when they are not exactly the format
// above (an unknown or repeated list, a word of another length or with
// another character, more words than half of the largest dictionary).
std::optional<DrawMemory> ParseDrawMemory(std::string_view bytes);
std::string DrawMemoryBytes(const DrawMemory& memory);

// The memory of the file at the path; missing, unreadable, damaged or
// anything but a small regular file: forgotten, an empty memory.
DrawMemory LoadDrawMemory(const std::string& path);
// Rewrites the file atomically; false on failure (the old file stays whole).
bool SaveDrawMemory(const std::string& path, const DrawMemory& memory);

// Draws a hidden word of `list` at random, uniformly among its words (its
// non-empty entries) that are not among the last half of its word count
// (rounded down) of `recent`; appends the word to `recent` and keeps only
// that many last draws there. `uniform` gives numbers in [0, 1). Returns the
// index of the entry drawn, or -1 (nothing drawn) when the list holds no
// word. At least half of the words are always allowed, so the draw ends.
int DrawHiddenWord(const WordList& list, std::vector<std::string>& recent,
                   const std::function<double()>& uniform);

}  // namespace tavik
