// Writes the four dictionaries a fresh installation holds, tavik98.da6 and
// tavik98.da7 (French), tavik98.dk6 and tavik98.dk7 (English), from Debian's
// word lists:
//   French:  the stems of the hunspell dictionary (hunspell-fr-classical)
//            that are also in the wfrench list;
//   English: the SCOWL lists of English and British words of sizes 10 to 50
//            (scowl), without the plain inflected forms.
// Only words a player recognises go in: common words written in lower case
// (a capital marks a proper noun or an abbreviation), without hyphen,
// apostrophe, digit or dot, accents and ligatures folded to the capitals A to
// Z, of exactly 6 or 7 letters. The output depends on the input files alone.
//
// usage: make_dictionaries [--root DIR] [--min-words N] [--manifest FILE]
//                          [--expect-sources FILE] OUTPUT_DIR
//   --root DIR            read the word lists under DIR instead of /
//   --min-words N         fewest words a dictionary may hold (default 2000)
//   --manifest FILE       also write the sizes and fingerprints of the inputs
//   --expect-sources FILE first check the inputs against such a manifest;
//                         exit 77 when one is missing or differs
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/word_list.h"
#include "text/file_io.h"
#include "text/paths.h"

namespace {

constexpr int kExitSourcesDiffer = 77;

const char* const kFrenchStems = "usr/share/hunspell/fr.dic";
const char* const kFrenchWords = "usr/share/dict/french";
const char* const kScowlDir = "usr/share/dict/scowl/";
const char* const kScowlKinds[] = {"english-words", "british-words"};
const int kScowlSizes[] = {10, 20, 35, 40, 50};

std::vector<std::string> SourceFiles() {
  std::vector<std::string> files = {kFrenchStems, kFrenchWords};
  for (const char* kind : kScowlKinds) {
    for (int size : kScowlSizes) {
      files.push_back(std::string(kScowlDir) + kind + "." + std::to_string(size));
    }
  }
  return files;
}

// 64-bit FNV-1a of the bytes, to recognise an input file again.
uint64_t Fingerprint(std::string_view bytes) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string ManifestLine(const std::string& name, const std::string& bytes) {
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fingerprint(bytes)));
  return name + " " + std::to_string(bytes.size()) + " " + hash;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The letters a lower-case accented letter or ligature folds to (Latin-1
// supplement and the oe ligature), or nullptr for any other code point.
const char* FoldedLetters(char32_t cp) {
  struct Fold {
    char32_t from;
    const char* to;
  };
  static constexpr Fold kFolds[] = {
      {U'à', "A"},  {U'á', "A"}, {U'â', "A"}, {U'ã', "A"}, {U'ä', "A"}, {U'å', "A"},
      {U'æ', "AE"}, {U'ç', "C"}, {U'è', "E"}, {U'é', "E"}, {U'ê', "E"}, {U'ë', "E"},
      {U'ì', "I"},  {U'í', "I"}, {U'î', "I"}, {U'ï', "I"}, {U'ñ', "N"}, {U'ò', "O"},
      {U'ó', "O"},  {U'ô', "O"}, {U'õ', "O"}, {U'ö', "O"}, {U'ø', "O"}, {U'œ', "OE"},
      {U'ù', "U"},  {U'ú', "U"}, {U'û', "U"}, {U'ü', "U"}, {U'ý', "Y"}, {U'ÿ', "Y"},
  };
  for (const Fold& f : kFolds) {
    if (f.from == cp) return f.to;
  }
  return nullptr;
}

// A word of the source (UTF-8) in capitals A to Z, or nothing when it is not
// a common word: a capital anywhere (proper noun, abbreviation), a hyphen,
// apostrophe, digit, dot, space or any other sign, or a broken sequence.
std::optional<std::string> Fold(std::string_view word) {
  std::string out;
  size_t i = 0;
  while (i < word.size()) {
    const unsigned char c = static_cast<unsigned char>(word[i]);
    if (c < 0x80) {
      if (c < 'a' || c > 'z') return std::nullopt;
      out += static_cast<char>(c - 'a' + 'A');
      ++i;
      continue;
    }
    char32_t cp;
    size_t n;
    if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      n = 2;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      n = 3;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      n = 4;
    } else {
      return std::nullopt;
    }
    if (i + n > word.size()) return std::nullopt;
    for (size_t k = 1; k < n; ++k) {
      const unsigned char cont = static_cast<unsigned char>(word[i + k]);
      if ((cont & 0xC0) != 0x80) return std::nullopt;
      cp = cp << 6 | (cont & 0x3F);
    }
    const char* letters = FoldedLetters(cp);
    if (!letters) return std::nullopt;
    out += letters;
    i += n;
  }
  if (out.empty()) return std::nullopt;
  return out;
}

bool GameLength(const std::string& w) {
  return w.size() == 6 || w.size() == 7;
}

bool EndsWith(std::string_view w, std::string_view tail) {
  return w.size() > tail.size() && w.substr(w.size() - tail.size()) == tail;
}

// A stem of the hunspell dictionary that is a common word in its base form:
// not a proper noun, a fragment, a roman numeral, a rare verb known only in
// the infinitive, a conjugated form or a plural (except a noun used only in
// the plural).
bool CommonStem(std::string_view tags) {
  static const std::set<std::string_view> excluded = {
      "po:npr",  "po:prn",  "po:patr", "po:loc.patr", "po:err", "po:pfx",  "po:sfx",
      "po:infi", "po:nbro", "po:1pe",  "po:2pe",      "po:3pe", "po:sign", "po:ponc"};
  bool noun = false;
  bool plural = false;
  bool any_part = false;
  std::istringstream in{std::string(tags)};
  std::string tag;
  while (in >> tag) {
    if (excluded.count(tag)) return false;
    if (tag.rfind("po:", 0) == 0) any_part = true;
    if (tag == "po:nom") noun = true;
    if (tag == "is:pl") plural = true;
  }
  return any_part && (!plural || noun);
}

// French: the hunspell stems (the word before '/', its tags after the first
// blank) that wfrench also holds.
std::set<std::string> FrenchWords(const std::string& stems_text, const std::string& words_text) {
  std::set<std::string> listed;
  for (std::string_view line : Lines(words_text)) {
    if (auto w = Fold(line); w && GameLength(*w)) listed.insert(*w);
  }
  std::set<std::string> words;
  bool first = true;
  for (std::string_view line : Lines(stems_text)) {
    if (first) {  // the number of stems
      first = false;
      continue;
    }
    const size_t blank = line.find_first_of(" \t");
    std::string_view entry = line.substr(0, blank);
    const std::string_view tags =
        blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    entry = entry.substr(0, entry.find('/'));
    if (!CommonStem(tags)) continue;
    if (auto w = Fold(entry); w && GameLength(*w) && listed.count(*w)) words.insert(*w);
  }
  return words;
}

// An English word that is a plain inflection of another word of the lists:
// a plural or third person (-S, -ES, -IES, QUIZZES), a past (-ED, -IED), a present
// participle (-ING), or a comparative or superlative whose other degree is
// listed too (-IER with -IEST, -EST with -ER).
bool Inflected(const std::string& w, const std::set<std::string>& all) {
  auto has = [&](const std::string& s) { return !s.empty() && all.count(s) > 0; };
  auto cut = [&](size_t n) { return w.substr(0, w.size() - n); };
  const size_t n = w.size();
  // A doubled final consonant before the ending: STOPPED, BIGGEST.
  auto doubled_base = [&](size_t ending) {
    return n > ending + 2 && w[n - ending - 1] == w[n - ending - 2] ? cut(ending + 1) : "";
  };

  if (EndsWith(w, "IES") && has(cut(3) + "Y")) return true;
  if (EndsWith(w, "ES") && (has(cut(2)) || has(doubled_base(2)))) return true;
  if (EndsWith(w, "S") && !EndsWith(w, "SS") && has(cut(1))) return true;
  if (EndsWith(w, "IED") && has(cut(3) + "Y")) return true;
  if (EndsWith(w, "ED") && (has(cut(2)) || has(cut(1)) || has(doubled_base(2)))) return true;
  if (EndsWith(w, "ING") && (has(cut(3)) || has(cut(3) + "E") || has(doubled_base(3)))) {
    return true;
  }
  if (EndsWith(w, "IER") && has(cut(3) + "Y") && has(cut(3) + "IEST")) return true;
  if (EndsWith(w, "IEST") && has(cut(4) + "Y") && has(cut(4) + "IER")) return true;
  if (EndsWith(w, "EST") && !EndsWith(w, "IEST")) {
    if (has(cut(3)) && has(cut(3) + "ER")) return true;
    const std::string base = doubled_base(3);
    if (has(base) && has(cut(3) + "ER")) return true;
  }
  return false;
}

std::set<std::string> EnglishWords(const std::vector<std::string>& texts) {
  std::set<std::string> all;
  for (const std::string& text : texts) {
    for (std::string_view line : Lines(text)) {
      if (auto w = Fold(line)) all.insert(*w);
    }
  }
  std::set<std::string> words;
  for (const std::string& w : all) {
    if (GameLength(w) && !Inflected(w, all)) words.insert(w);
  }
  return words;
}

bool WriteDictionary(const std::string& directory, std::string_view langage, int length,
                     const std::set<std::string>& words, long min_words) {
  tavik::WordList list;
  list.length = length;
  for (const std::string& w : words) {
    if (static_cast<int>(w.size()) == length) list.entries.push_back(length == 6 ? w + " " : w);
  }
  const std::string path = tavik::DataPath(directory, tavik::DictionaryFileName(langage, length));
  const long count = static_cast<long>(list.entries.size());
  if (count < min_words || count > tavik::kMaxWordCount) {
    std::fprintf(stderr, "%s: %ld words, outside %ld .. %d\n", path.c_str(), count, min_words,
                 tavik::kMaxWordCount);
    return false;
  }
  if (!tavik::SaveDictionary(path, list)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s: %ld words\n", path.c_str(), count);
  return true;
}

int Usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s [--root DIR] [--min-words N] [--manifest FILE] "
               "[--expect-sources FILE] OUTPUT_DIR\n",
               program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string root = "/";
  std::string manifest;
  std::string expected;
  std::string output;
  long min_words = 2000;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--root" && has_value) {
      root = argv[++i];
    } else if (arg == "--min-words" && has_value) {
      min_words = std::strtol(argv[++i], nullptr, 10);
    } else if (arg == "--manifest" && has_value) {
      manifest = argv[++i];
    } else if (arg == "--expect-sources" && has_value) {
      expected = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && output.empty()) {
      output = arg;
    } else {
      return Usage(argv[0]);
    }
  }
  if (output.empty()) return Usage(argv[0]);
  if (root.empty() || root.back() != '/') root += '/';

  std::map<std::string, std::string> sources;
  std::string manifest_text =
      "# Word lists the dictionaries were made from: path, size, FNV-1a 64\n";
  for (const std::string& name : SourceFiles()) {
    std::optional<std::string> bytes;
    if (tavik::FileExists(root + name)) bytes = tavik::ReadFileBytes(root + name);
    if (!bytes) {
      std::fprintf(stderr, "missing word list %s%s\n", root.c_str(), name.c_str());
      return expected.empty() ? 1 : kExitSourcesDiffer;
    }
    manifest_text += ManifestLine(name, *bytes) + "\n";
    sources[name] = std::move(*bytes);
  }

  if (!expected.empty()) {
    const std::optional<std::string> want = tavik::ReadFileBytes(expected);
    if (!want) {
      std::fprintf(stderr, "cannot read %s\n", expected.c_str());
      return 1;
    }
    if (*want != manifest_text) {
      std::fprintf(stderr, "the installed word lists differ from those listed in %s\n",
                   expected.c_str());
      return kExitSourcesDiffer;
    }
  }

  const std::set<std::string> french = FrenchWords(sources[kFrenchStems], sources[kFrenchWords]);
  std::vector<std::string> scowl;
  for (const std::string& name : SourceFiles()) {
    if (name.rfind(kScowlDir, 0) == 0) scowl.push_back(sources[name]);
  }
  const std::set<std::string> english = EnglishWords(scowl);

  bool ok = true;
  for (int length : {6, 7}) {
    ok = WriteDictionary(output, "0", length, french, min_words) && ok;
    ok = WriteDictionary(output, "1", length, english, min_words) && ok;
  }
  if (ok && !manifest.empty() && !tavik::WriteFileAtomically(manifest, manifest_text)) {
    std::fprintf(stderr, "cannot write %s\n", manifest.c_str());
    ok = false;
  }
  return ok ? 0 : 1;
}
