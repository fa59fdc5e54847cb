// SPDX-License-Identifier: GPL-3.0-or-later
// Dictionary load, save and search on the largest list the file format holds;
// the load and search of the largest shipped attempt list.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/attempt_list.h"
#include "dictionary/word_list.h"

namespace tavik {
namespace {

// kMaxWordCount distinct 7-letter words in ascending order, spread over the
// whole alphabet (a multiplier keeps every first letter in use).
WordList LargestList() {
  WordList list;
  list.length = 7;
  for (int i = 0; i < kMaxWordCount; ++i) {
    std::string w(7, 'A');
    for (long v = static_cast<long>(i) * 244140L, k = 6; v > 0 && k >= 0; v /= 26, --k) {
      w[static_cast<size_t>(k)] = static_cast<char>('A' + v % 26);
    }
    list.entries.push_back(w);
  }
  return list;
}

class BenchDir {
 public:
  BenchDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tavik-bench-XXXXXX").string();
    path_ = ::mkdtemp(tmpl.data()) ? tmpl : ".";
  }
  ~BenchDir() {
    std::error_code ec;
    if (path_ != ".") std::filesystem::remove_all(path_, ec);
  }
  std::string File(const char* name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

void BM_LoadDictionary(benchmark::State& state) {
  BenchDir dir;
  const std::string path = dir.File("tavik98.da7");
  if (!SaveDictionary(path, LargestList())) {
    state.SkipWithError("cannot write the dictionary");
    return;
  }
  for (auto _ : state) {
    WordList list;
    const LoadResult r = LoadDictionary(path, 7, list, [](int p) { benchmark::DoNotOptimize(p); });
    if (r != LoadResult::kLoaded) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(list.entries.data());
  }
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond);

void BM_DictionaryBytes(benchmark::State& state) {
  const WordList list = LargestList();
  for (auto _ : state) {
    std::string bytes = DictionaryBytes(list);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_DictionaryBytes)->Unit(benchmark::kMillisecond);

// Includes the flush to disk of the atomic replacement.
void BM_SaveDictionary(benchmark::State& state) {
  BenchDir dir;
  const std::string path = dir.File("tavik98.da7");
  const WordList list = LargestList();
  for (auto _ : state) {
    if (!SaveDictionary(path, list)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveDictionary)->Unit(benchmark::kMillisecond);

void BM_FindWord(benchmark::State& state) {
  const WordList list = LargestList();
  // Present and absent keys in a scattered order.
  std::vector<std::string> keys;
  for (int i = 0; i < 4096; ++i) {
    std::string key = list.entries[static_cast<size_t>((i * 7919) % kMaxWordCount)];
    if (i % 2) key[6] = key[6] == 'Z' ? 'Y' : static_cast<char>(key[6] + 1);
    keys.push_back(key);
  }
  size_t i = 0;
  for (auto _ : state) {
    const SearchResult r = FindWord(list, keys[i]);
    benchmark::DoNotOptimize(r);
    i = (i + 1) & 4095;
  }
}
BENCHMARK(BM_FindWord);

// The French 7-letter list, the largest shipped one, read as the game reads
// it beside the dictionary.
const char* const kLargestAttemptList = TAVIK_SOURCE_DIR "/data/tavik98.ta7";

void BM_LoadAttemptList(benchmark::State& state) {
  for (auto _ : state) {
    AttemptList list;
    if (LoadAttemptList(kLargestAttemptList, 7, list) != AttemptListRead::kRead) {
      state.SkipWithError("cannot read the largest attempt list");
      return;
    }
    benchmark::DoNotOptimize(list.words.data());
    state.counters["words"] = static_cast<double>(list.words.size());
  }
}
BENCHMARK(BM_LoadAttemptList)->Unit(benchmark::kMillisecond);

void BM_AttemptListContains(benchmark::State& state) {
  AttemptList list;
  if (LoadAttemptList(kLargestAttemptList, 7, list) != AttemptListRead::kRead) {
    state.SkipWithError("cannot read the largest attempt list");
    return;
  }
  // Present and absent words.
  std::vector<std::string> keys;
  for (size_t i = 0; i < 4096; ++i) {
    std::string key;
    for (uint64_t w = list.words[(i * 7919) % list.words.size()]; w != 0; w >>= 5) {
      key.insert(key.begin(), static_cast<char>('A' + (w & 31) - 1));
    }
    if (i % 2) key[6] = key[6] == 'Z' ? 'Y' : static_cast<char>(key[6] + 1);
    keys.push_back(key);
  }
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(list.Contains(keys[i]));
    i = (i + 1) & 4095;
  }
}
BENCHMARK(BM_AttemptListContains);

}  // namespace
}  // namespace tavik
