// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine costs: one attempt evaluated with sounds off, one tick of
// the attempt timer, and one whole game played through a host that does
// nothing.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/game.h"
#include "settings/game_settings.h"
#include "silent_host.h"

namespace tavik {
namespace {

using test::SilentHost;

// A directory holding the files a game reads: settings (sounds off, no
// letter shown), a dictionary of generated 7-letter words, and a score table
// too high for the benchmark's games to enter.
class GameDirectory {
 public:
  explicit GameDirectory(int words) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tavik-bench-XXXXXX").string();
    path_ = ::mkdtemp(tmpl.data());
    GameSettings settings = DefaultSettings(path_);
    settings.Langage = "1";
    settings.OptionVal = "0";
    SaveSettings(path_, settings);
    std::string dictionary = " " + std::to_string(words);
    dictionary.resize(7, ' ');
    for (int i = 0; i < words; ++i) {
      std::string w = "AAAAAAA";
      for (int k = 6, n = i; k >= 0; --k, n /= 26) w[k] = static_cast<char>('A' + n % 26);
      dictionary += w;
    }
    Write("tavik98.dk7", dictionary);
    std::string scores;
    for (int row = 0; row < 10; ++row) scores += "\"TOP\",\"999999\",\"9\",\"9\",\"\"\r\n";
    Write("tavik98.SC7", scores);
  }
  ~GameDirectory() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(path_ + "/" + name, std::ios::binary) << bytes;
  }
  std::string path_;
};

void TypeWord(Game& game, const std::string& word) {
  for (char c : word) {
    game.OnKeyPress(static_cast<unsigned char>(c));
    game.OnKeyUp(c, 0);
  }
  game.OnKeyPress(kCodeEnter);
  game.OnKeyUp(kCodeEnter, 0);
}

void BM_SubmitAttempt(benchmark::State& bench, bool word_check) {
  GameDirectory dir(20000);
  SilentHost host(dir.path());
  Game game(host, 1);
  game.OnLoad();
  game.SetSetting(&GameSettings::MotExistant, word_check ? "1" : "0");
  game.RunCommand(0);
  game.model().Mot1 = "BALLONS";
  game.model().Mot2 = "AAABALL";  // a word of the list, some letters badly placed
  for (auto _ : bench) {
    game.state().AttemptRow = 0;
    game.SubmitAttempt();
  }
  benchmark::DoNotOptimize(game.model().Score.caption);
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK_CAPTURE(BM_SubmitAttempt, sounds_off, false);
BENCHMARK_CAPTURE(BM_SubmitAttempt, sounds_off_word_check_20000_words, true);

void BM_Timer1Tick(benchmark::State& bench) {
  GameDirectory dir(100);
  SilentHost host(dir.path());
  Game game(host, 1);
  game.OnLoad();
  game.RunCommand(0);
  int ticks = 0;
  for (auto _ : bench) {
    if (++ticks == 30) {  // stay inside the countdown
      ticks = 0;
      game.StartAttemptTimer();
    }
    game.OnTimer1Tick();
  }
  benchmark::DoNotOptimize(game.model().InfoTimer);
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_Timer1Tick);

// A game of three found words then three missed ones, typed key by key,
// ending with the score check against the table file.
void BM_WholeGame(benchmark::State& bench) {
  GameDirectory dir(20000);
  SilentHost host(dir.path());
  Game game(host, 7);
  game.OnLoad();
  for (auto _ : bench) {
    game.RunCommand(0);
    for (int word = 0; word < 6; ++word) {
      if (word > 0) game.OnSuivantClick();
      if (word < 3) {
        TypeWord(game, game.model().Mot1);
      } else {
        for (int row = 0; row < 6; ++row) TypeWord(game, "ZZZZZZZ");
      }
    }
    game.OnSuivantClick();  // clears the game-over display
  }
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavik
