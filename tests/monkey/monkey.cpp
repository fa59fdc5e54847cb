// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey: starts the game in a directory of its own on the current X
// server and, for a bounded time, clicks at random places inside its visible
// windows, presses random keys (through XTest, as a keyboard and a mouse
// would) and now and then asks a window to close, as a frame's close button
// does. The game is started again whenever it ends. Every second each window
// of the game is pinged as a window manager pings it (_NET_WM_PING).
//
// It fails on: a crash or a sanitizer report of the game, a window that does
// not answer a ping within 5 s, a game that shows no window for 30 s, a game
// that ends with a failure status, or a data file the game's own readers
// refuse once the game has ended. The random generator's seed is printed
// first; the same seed gives the same input again.
//
// Usage: tavik_monkey GAME DIRECTORY SECONDS [SEED]
// The directory must hold the game's data files. The game's output goes to
// DIRECTORY/../monkey-game.log.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "dictionary/word_list.h"
#include "scores/saved_game.h"
#include "scores/score_table.h"
#include "settings/game_settings.h"
#include "text/codepage.h"
#include "text/file_io.h"
#include "x_client.h"
#include "x_test_input.h"

namespace {

using Clock = std::chrono::steady_clock;
using tavik::test::XClient;
using tavik::test::XTestInput;

constexpr auto kPingLimit = std::chrono::seconds(5);
constexpr auto kPingEvery = std::chrono::seconds(1);
constexpr auto kFirstWindowLimit = std::chrono::seconds(30);

struct Counts {
  long clicks = 0;
  long keys = 0;
  long closes = 0;
  long starts = 0;
  long pings = 0;
  long answers = 0;
};

// The keys a player may press on the game: every letter, the keys the game
// or its dialogs act on, and a few it ignores (X keysyms).
const std::vector<uint32_t>& Keysyms() {
  static const std::vector<uint32_t> keys = [] {
    std::vector<uint32_t> k;
    for (uint32_t c = 'a'; c <= 'z'; ++c) k.push_back(c);
    for (uint32_t c : std::initializer_list<uint32_t>{
             0xff0d, 0xff0d, 0xff0d, 0xff08, 0xff08, 0xffff, 0xff1b, 0xff09, 0x20, 0xff51, 0xff52,
             0xff53, 0xff54, 0xff50, 0xff57, 0x31, 0x37, 0xffbe}) {
      k.push_back(c);
    }
    return k;
  }();
  return keys;
}

// What the game's own readers say of the data files it leaves behind; empty
// when they take every one.
std::vector<std::string> RefusedDataFiles(const std::string& dir) {
  std::vector<std::string> refused;
  const std::string ini = dir + "/tavik98.INI";
  if (tavik::FileExists(ini)) {
    const auto bytes = tavik::ReadFileBytes(ini, tavik::kMaxSmallFileBytes);
    const std::string text = bytes ? tavik::Cp1252ToUtf8(*bytes) : std::string();
    if (!bytes || (!tavik::ParseSettings(text, ',') && !tavik::ParseSettings(text, '.'))) {
      refused.push_back("tavik98.INI");
    }
  }
  for (const char* name : {"tavik98.da6", "tavik98.da7", "tavik98.dk6", "tavik98.dk7"}) {
    tavik::WordList list;
    const int length = name[10] - '0';
    if (tavik::LoadDictionary(dir + "/" + name, length, list) != tavik::LoadResult::kLoaded) {
      refused.push_back(name);
    }
  }
  for (const char* name : {"tavik98.SC6", "tavik98.SC7"}) {
    if (!tavik::LoadScoreTable(dir + "/" + name)) refused.push_back(name);
  }
  for (const char* name : {"tavik98.SA6", "tavik98.SA7"}) {
    const std::string path = dir + "/" + name;
    if (!tavik::FileExists(path)) continue;
    bool complete = false;
    for (char separator : {',', '.'}) {
      complete = complete ||
                 tavik::ReadSavedGame(path, separator).status == tavik::SavedGameRead::kComplete;
    }
    if (!complete) refused.push_back(name);
  }
  return refused;
}

// A sanitizer's or the runtime's report in the game's output.
std::optional<std::string> ReportIn(const std::string& log) {
  std::ifstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    for (const char* mark : {"Sanitizer", "runtime error:", "terminate called"}) {
      if (line.find(mark) != std::string::npos) return line;
    }
  }
  return std::nullopt;
}

pid_t StartGame(const std::string& game, const std::string& dir, const std::string& log) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  if (::chdir(dir.c_str()) != 0) ::_exit(127);
  const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (out >= 0) {
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::close(out);
  }
  ::execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
  ::_exit(127);
}

class Monkey {
 public:
  Monkey(std::string game, std::string dir, uint32_t seed)
      : game_(std::move(game)),
        dir_(std::move(dir)),
        log_(dir_ + "/../monkey-game.log"),
        rng_(seed) {}

  bool ok() { return x_.ok() && hands_.ok(); }

  // Runs for `seconds`; the failure, or nothing.
  std::optional<std::string> Run(int seconds) {
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
      if (pid_ == 0) {
        if (auto failure = Start()) return failure;
      }
      if (auto failure = Step()) return failure;
      if (auto failure = Reap(false)) return failure;
    }
    if (auto failure = Stop()) return failure;
    // Pings that are never answered at all would hide a frozen window.
    if (counts_.pings > 0 && counts_.answers == 0) return "no ping was ever answered";
    return std::nullopt;
  }

  ~Monkey() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  const Counts& counts() const { return counts_; }

 private:
  std::optional<std::string> Start() {
    pid_ = StartGame(game_, dir_, log_);
    if (pid_ < 0) return "the game could not be started";
    ++counts_.starts;
    started_ = Clock::now();
    seen_window_ = false;
    pending_.clear();
    last_ping_ = Clock::now();
    return std::nullopt;
  }

  // One action on the game's windows, then the pings.
  std::optional<std::string> Step() {
    const std::vector<xcb_window_t> windows = x_.ShownOf(static_cast<uint32_t>(pid_));
    if (!windows.empty()) seen_window_ = true;
    if (!seen_window_ && Clock::now() - started_ > kFirstWindowLimit) {
      return "no window of the game showed within 30 s of its start";
    }
    if (!windows.empty()) {
      // Mostly the top window (a modal dialog when one is open).
      std::uniform_int_distribution<size_t> any(0, windows.size() - 1);
      const xcb_window_t window = Chance(0.7) ? windows.back() : windows[any(rng_)];
      const double roll = Uniform();
      if (roll < 0.55) {
        const tavik::test::WindowPlace place = x_.Geometry(window);
        if (place.width > 0 && place.height > 0) {
          std::uniform_int_distribution<int> x(0, place.width - 1);
          std::uniform_int_distribution<int> y(0, place.height - 1);
          hands_.Click(place.x + x(rng_), place.y + y(rng_), Chance(0.9) ? 1 : 3);
          ++counts_.clicks;
        }
      } else if (roll < 0.995) {
        std::uniform_int_distribution<size_t> key(0, Keysyms().size() - 1);
        std::uniform_int_distribution<int> hold(5, Chance(0.05) ? 700 : 60);
        if (hands_.Key(Keysyms()[key(rng_)], std::chrono::milliseconds(hold(rng_)))) {
          ++counts_.keys;
        }
      } else {
        x_.RequestClose(window);
        ++counts_.closes;
      }
    }
    std::uniform_int_distribution<int> pause(5, 40);
    std::this_thread::sleep_for(std::chrono::milliseconds(pause(rng_)));
    return Pings(windows);
  }

  std::optional<std::string> Pings(const std::vector<xcb_window_t>& windows) {
    for (uint32_t serial : hands_.Answers()) counts_.answers += pending_.erase(serial) > 0 ? 1 : 0;
    const auto now = Clock::now();
    for (const auto& [serial, ping] : pending_) {
      if (now - ping.sent <= kPingLimit) continue;
      // A window that is gone since has nothing left to answer.
      const std::vector<xcb_window_t> shown = x_.ShownOf(static_cast<uint32_t>(pid_));
      if (std::find(shown.begin(), shown.end(), ping.window) == shown.end()) continue;
      std::ostringstream text;
      text << "window 0x" << std::hex << ping.window << " (" << x_.Title(ping.window)
           << ") did not answer a ping within 5 s";
      return text.str();
    }
    std::erase_if(pending_, [&](const auto& p) { return now - p.second.sent > kPingLimit; });
    if (now - last_ping_ >= kPingEvery) {
      last_ping_ = now;
      for (xcb_window_t window : windows) {
        const uint32_t serial = ++serial_;
        pending_[serial] = {window, now};
        hands_.Ping(window, serial);
        ++counts_.pings;
      }
    }
    return std::nullopt;
  }

  // When the game has ended: why it is a failure, if it is one.
  std::optional<std::string> Reap(bool wait) {
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, wait ? 0 : WNOHANG);
    if (done != pid_) return std::nullopt;
    pid_ = 0;
    if (auto report = ReportIn(log_)) return "report in the game's output: " + *report;
    if (WIFSIGNALED(status)) {
      return std::string("the game was ended by signal ") + strsignal(WTERMSIG(status));
    }
    const std::vector<std::string> refused = RefusedDataFiles(dir_);
    if (!refused.empty()) {
      std::string text = "the game's readers refuse:";
      for (const std::string& name : refused) text += " " + name;
      return text;
    }
    if (WEXITSTATUS(status) != 0) {
      return "the game ended with status " + std::to_string(WEXITSTATUS(status));
    }
    return std::nullopt;
  }

  // Closes the game as a player would at the end of the time. The windows
  // are still pinged meanwhile, so a game hung on its way out fails; one that
  // answers but stays (a dialog that ignores close requests, as the settings
  // do) is killed, and only its own output is then judged.
  std::optional<std::string> Stop() {
    const auto limit = Clock::now() + std::chrono::seconds(20);
    std::string top;
    while (pid_ != 0 && Clock::now() < limit) {
      const std::vector<xcb_window_t> windows = x_.ShownOf(static_cast<uint32_t>(pid_));
      if (!windows.empty()) {
        top = x_.Title(windows.back());
        x_.RequestClose(windows.back());
      }
      // A question on the way out ("save the game?") takes its default key.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (!windows.empty() && Chance(0.5)) hands_.Key(0xff0d, std::chrono::milliseconds(20));
      if (auto failure = Reap(false)) return failure;
      if (pid_ != 0) {
        if (auto failure = Pings(windows)) return failure;
      }
    }
    if (pid_ != 0) {
      ::kill(pid_, SIGKILL);
      int status = 0;
      ::waitpid(pid_, &status, 0);
      pid_ = 0;
      std::fprintf(stderr, "monkey: the game stayed open (top window \"%s\"), answering; killed\n",
                   top.c_str());
      if (auto report = ReportIn(log_)) return "report in the game's output: " + *report;
    }
    return std::nullopt;
  }

  bool Chance(double p) { return Uniform() < p; }
  double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }

  struct Ping {
    xcb_window_t window;
    Clock::time_point sent;
  };

  std::string game_;
  std::string dir_;
  std::string log_;
  std::mt19937 rng_;
  XClient x_;
  XTestInput hands_;
  pid_t pid_ = 0;
  Clock::time_point started_;
  bool seen_window_ = false;
  Clock::time_point last_ping_;
  uint32_t serial_ = 0;
  std::map<uint32_t, Ping> pending_;
  Counts counts_;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4 || argc > 5) {
    std::fprintf(stderr, "usage: %s GAME DIRECTORY SECONDS [SEED]\n", argv[0]);
    return 2;
  }
  const int seconds = std::atoi(argv[3]);
  const uint32_t seed = argc == 5 ? static_cast<uint32_t>(std::strtoul(argv[4], nullptr, 10))
                                  : std::random_device{}();
  std::printf("monkey: seed %u for %d s (replay: TAVIK_MONKEY_SEED=%u)\n", seed, seconds, seed);
  std::fflush(stdout);

  Monkey monkey(argv[1], argv[2], seed);
  if (!monkey.ok()) {
    std::fprintf(stderr, "monkey: no X server or no XTest extension\n");
    return 2;
  }
  const std::optional<std::string> failure = monkey.Run(seconds);
  const Counts& c = monkey.counts();
  std::printf(
      "monkey: seed %u: %ld clicks, %ld keys, %ld close requests, %ld starts, %ld pings (%ld "
      "answered)\n",
      seed, c.clicks, c.keys, c.closes, c.starts, c.pings, c.answers);
  if (failure) {
    std::printf("monkey: FAILED (seed %u): %s\n", seed, failure->c_str());
    return 1;
  }
  std::printf("monkey: no fault\n");
  return 0;
}
