// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the game against a bare Qt Widgets window, on the X server of
// DISPLAY (run it under tests/ui/with_xvfb.sh, as bench/startup/run.sh does).
// For each run it starts the program, notes when its main window is mapped and
// when its first frame is painted (a pixel of the window's surface takes its
// colour) with the processor time used up to then, then the resident memory
// once idle and the processor time used over three idle seconds, and closes the
// window. The game starts in a directory of its own with a dictionary of 32 767
// words, the most a dictionary holds, and again in one that also holds the
// largest shipped attempt list (the French 7-letter one, as the English list of
// the settings' language), to show what reading it costs. The bare window is
// also timed after a loading window closed by its 10 ms timer, the least a
// program that opens one first, as the game does, can take. Prints every run,
// the medians and the ratios.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "dictionary/word_list.h"
#include "scores/score_table.h"
#include "settings/game_settings.h"
#include "x_client.h"

namespace {

using Clock = std::chrono::steady_clock;
using tavik::test::XClient;

constexpr const char* kGame = TAVIK_GAME_EXECUTABLE;
constexpr const char* kBare = TAVIK_BARE_WINDOW;
constexpr const char* kBareLoading = TAVIK_BARE_WINDOW_LOADING;
constexpr int kSurfaceX = 3;                // a pixel of the window's own surface in both
constexpr int kSurfaceY = 133;              // programs: left of the game's displays
constexpr uint32_t kSurfaceRgb = 0x8080FF;  // &H00FF8080&, the default background
constexpr std::chrono::seconds kSettle{1};
constexpr std::chrono::seconds kIdleSpan{3};

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Resident memory in KiB, from /proc.
long ResidentKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// Processor time used so far, user and system, in clock ticks.
long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t end = text.rfind(')');
  if (end == std::string::npos) return -1;
  std::istringstream fields(text.substr(end + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {  // field 3 is the state
    if (i == 14) utime = std::stol(field);
    if (i == 15) {
      stime = std::stol(field);
      break;
    }
  }
  return utime + stime;
}

// Time the process has run on a processor so far, in nanoseconds, from
// /proc: unlike the time to first paint it barely moves when other programs
// hold the processors.
double OnCpuMs(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = -1;
  schedstat >> ns;
  return ns < 0 ? -1 : ns / 1e6;
}

struct Run {
  double mapped_ms = -1;
  double painted_ms = -1;
  double painted_cpu_ms = -1;  // processor time up to the first paint
  double resident_mib = -1;
  double idle_cpu_ms = -1;
};

Run Measure(XClient& x, const char* program, const std::string& title, const std::string& dir) {
  Run run;
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid < 0) return run;

  xcb_window_t window = 0;
  const Clock::time_point give_up = start + std::chrono::seconds(60);
  while (Clock::now() < give_up) {
    if (window == 0) {
      const std::vector<xcb_window_t> shown = x.Shown(title);
      if (!shown.empty()) {
        window = shown.front();
        run.mapped_ms = Milliseconds(Clock::now() - start);
      }
    }
    if (window != 0 && x.Pixel(window, kSurfaceX, kSurfaceY) == kSurfaceRgb) {
      run.painted_ms = Milliseconds(Clock::now() - start);
      run.painted_cpu_ms = OnCpuMs(pid);
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(250));
  }

  if (run.painted_ms >= 0) {
    std::this_thread::sleep_for(kSettle);
    run.resident_mib = ResidentKib(pid) / 1024.0;
    const long before = CpuTicks(pid);
    std::this_thread::sleep_for(kIdleSpan);
    const long after = CpuTicks(pid);
    run.idle_cpu_ms = (after - before) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

  if (window != 0) x.RequestClose(window);
  for (int i = 0; i < 500; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return run;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return run;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The game's directory: English settings (no language question), the
// largest dictionary, and cleared score files.
bool PrepareGameDir(const std::string& dir) {
  tavik::GameSettings settings = tavik::DefaultSettings(dir);
  settings.Langage = "1";
  if (!tavik::SaveSettings(dir, settings)) return false;
  std::mt19937 generator(98);
  std::uniform_int_distribution<int> letter('A', 'Z');
  std::set<std::string> words;
  while (words.size() < static_cast<size_t>(tavik::kMaxWordCount)) {
    std::string word(7, ' ');
    for (char& c : word) c = static_cast<char>(letter(generator));
    words.insert(word);
  }
  tavik::WordList list;
  list.length = 7;
  list.entries.assign(words.begin(), words.end());
  if (!tavik::SaveDictionary(dir + "/tavik98.dk7", list)) return false;
  return tavik::WriteScoreFile(dir + "/tavik98.SC7", tavik::ClearedScoreTable()) &&
         tavik::WriteScoreFile(dir + "/tavik98.SC6", tavik::ClearedScoreTable());
}

// The same directory with the largest shipped attempt list beside the
// dictionary.
bool PrepareGameDirWithAttempts(const std::string& dir) {
  if (!PrepareGameDir(dir)) return false;
  std::error_code error;
  std::filesystem::copy_file(TAVIK_SOURCE_DIR "/data/tavik98.ta7", dir + "/tavik98.tk7", error);
  return !error;
}

}  // namespace

int main(int argc, char* argv[]) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  XClient x;  // held for the whole run: the server resets when its last client leaves
  if (!x.ok()) {
    std::fprintf(stderr, "no X server: run under tests/ui/with_xvfb.sh\n");
    return 1;
  }
  char pattern[] = "/tmp/tavik-startup-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  const std::string dir = pattern;
  char pattern_lists[] = "/tmp/tavik-startup-XXXXXX";
  if (mkdtemp(pattern_lists) == nullptr) return 1;
  const std::string dir_lists = pattern_lists;
  if (!PrepareGameDir(dir) || !PrepareGameDirWithAttempts(dir_lists)) {
    std::fprintf(stderr, "cannot prepare %s and %s\n", dir.c_str(), dir_lists.c_str());
    return 1;
  }

  std::vector<Run> game, bare, loading, lists;
  std::printf("%-6s %4s %12s %12s %12s %12s\n", "", "run", "mapped ms", "painted ms", "RSS MiB",
              "idle CPU ms");
  for (int i = 0; i < runs; ++i) {
    // Taken in turns, so that both see the same machine.
    bare.push_back(Measure(x, kBare, "Bare window", dir));
    loading.push_back(Measure(x, kBareLoading, "Bare window", dir));
    // The game with and without the list in turns, each first every other
    // run, so that neither always follows the other.
    if (i % 2 == 0) game.push_back(Measure(x, kGame, "Tavik 98 -  3.0 -", dir));
    lists.push_back(Measure(x, kGame, "Tavik 98 -  3.0 -", dir_lists));
    if (i % 2 == 1) game.push_back(Measure(x, kGame, "Tavik 98 -  3.0 -", dir));
    for (const auto& [name, r] :
         {std::pair{"bare", bare.back()}, std::pair{"+load", loading.back()},
          std::pair{"game", game.back()}, std::pair{"+list", lists.back()}}) {
      std::printf("%-6s %4d %12.1f %12.1f %12.1f %12.1f\n", name, i + 1, r.mapped_ms, r.painted_ms,
                  r.resident_mib, r.idle_cpu_ms);
    }
  }
  std::filesystem::remove_all(dir);
  std::filesystem::remove_all(dir_lists);

  auto median = [](const std::vector<Run>& runs, double Run::*field) {
    std::vector<double> values;
    for (const Run& r : runs) values.push_back(r.*field);
    return Median(values);
  };
  const double game_paint = median(game, &Run::painted_ms);
  const double bare_paint = median(bare, &Run::painted_ms);
  const double game_rss = median(game, &Run::resident_mib);
  const double bare_rss = median(bare, &Run::resident_mib);
  std::printf("\nmedians over %d runs\n", runs);
  std::printf("  start-up to first paint: game %.1f ms, bare window %.1f ms, ratio %.2f\n",
              game_paint, bare_paint, bare_paint > 0 ? game_paint / bare_paint : 0.0);
  const double loading_paint = median(loading, &Run::painted_ms);
  std::printf("  the same after a 10 ms loading window: bare %.1f ms, game/that ratio %.2f\n",
              loading_paint, loading_paint > 0 ? game_paint / loading_paint : 0.0);
  std::printf("  start-up to mapped:      game %.1f ms, bare window %.1f ms\n",
              median(game, &Run::mapped_ms), median(bare, &Run::mapped_ms));
  std::printf("  resident memory idle:    game %.1f MiB, bare window %.1f MiB, ratio %.2f\n",
              game_rss, bare_rss, bare_rss > 0 ? game_rss / bare_rss : 0.0);
  std::printf("  CPU over %lld idle s:     game %.1f ms, bare window %.1f ms\n",
              static_cast<long long>(kIdleSpan.count()), median(game, &Run::idle_cpu_ms),
              median(bare, &Run::idle_cpu_ms));
  const double lists_paint = median(lists, &Run::painted_ms);
  const double lists_rss = median(lists, &Run::resident_mib);
  const double game_cpu = median(game, &Run::painted_cpu_ms);
  const double lists_cpu = median(lists, &Run::painted_cpu_ms);
  std::printf(
      "  processor time to first paint: game %.1f ms, with the largest attempt list %.1f ms "
      "(%+.1f ms)\n",
      game_cpu, lists_cpu, lists_cpu - game_cpu);
  std::printf(
      "  with the largest attempt list: first paint %.1f ms (%+.1f ms), resident %.1f MiB "
      "(%+.2f MiB)\n",
      lists_paint, lists_paint - game_paint, lists_rss, lists_rss - game_rss);
  return 0;
}
