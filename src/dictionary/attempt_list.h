// SPDX-License-Identifier: GPL-3.0-or-later
// The attempt list of a language and length: every form of every word that
// counts as an attempt (plurals, feminines, conjugated forms...), beside the
// dictionary that holds the hidden words. The file is ASCII capitals A to Z,
// one word a line, LF line ends, ascending by character code, no duplicates
// and nothing else. In memory each word is one number, 5 bits a letter, the
// first letter highest, so that the numbers keep the words' order and a
// binary search over them finds a word.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavik {

struct AttemptList {
  int length = 7;
  std::vector<uint64_t> words;  // ascending

  bool empty() const { return words.empty(); }
  // Whether the list holds the word; a word of another length or with
  // anything but capitals A to Z is never in it.
  bool Contains(std::string_view word) const;
};

// "tavik98.ta6" / "tavik98.ta7" for French ("0"), "tavik98.tk6" /
// "tavik98.tk7" for any other language text: beside each dictionary file.
std::string AttemptListFileName(std::string_view langage, int length);

// The number a word of capitals A to Z stands for; 0 for anything else.
uint64_t PackedAttempt(std::string_view word);

enum class AttemptListRead { kRead, kMissing, kDamaged };

// Reads the file of words of `length` letters into `list`. kMissing: nothing
// at the path; kDamaged: anything else that is not such a list of at least
// one word (a special file, a file over kMaxAttemptListFileBytes, a line of
// another length or with another character, a CR, a missing last line end,
// words out of order or repeated). On failure `list` is left empty.
AttemptListRead LoadAttemptList(const std::string& path, int length, AttemptList& list);

}  // namespace tavik
