// Start-up of the game against a bare Qt Widgets window, on the X server of
// DISPLAY (run it under tests/ui/with_xvfb.sh, as bench/startup/run.sh does).
// For each run it starts the program, notes when its main window is mapped
// and when its first frame is painted (a pixel of the window's surface takes
// its colour), then the resident memory once idle and the processor time
// used over three idle seconds, and closes the window. The game starts in a
// directory of its own with a dictionary of 32 767 words, the most a
// dictionary holds. Prints every run, the medians and the ratios.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kGame = TAVIK_GAME_EXECUTABLE;
constexpr const char* kBare = TAVIK_BARE_WINDOW;
constexpr int kSurfaceX = 3;                // a pixel of the window's own surface in both
constexpr int kSurfaceY = 133;              // programs: left of the game's displays
constexpr uint32_t kSurfaceRgb = 0x8080FF;  // &H00FF8080&, the default background
constexpr std::chrono::seconds kSettle{1};
constexpr std::chrono::seconds kIdleSpan{3};

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

class XServer {
 public:
  XServer() : connection_(xcb_connect(nullptr, &screen_number_)) {
    if (xcb_connection_has_error(connection_) != 0) return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screen_number_ && it.rem > 0; ++i) xcb_screen_next(&it);
    if (it.rem > 0) root_ = it.data->root;
  }
  ~XServer() { xcb_disconnect(connection_); }
  bool ok() const { return xcb_connection_has_error(connection_) == 0 && root_ != 0; }

  // The mapped top-level window of that title, 0 for none.
  xcb_window_t Find(const std::string& title) {
    xcb_window_t found = 0;
    auto* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr);
    if (tree == nullptr) return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && found == 0; ++i) {
      if (Viewable(children[i]) && Title(children[i]) == title) found = children[i];
    }
    free(tree);
    return found;
  }

  // The colour of one pixel of the window, 0xRRGGBB; -1 when unreadable.
  long Pixel(xcb_window_t window, int x, int y) {
    auto* image = xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), 1, 1, ~0u),
        nullptr);
    if (image == nullptr) return -1;
    long rgb = -1;
    if (xcb_get_image_data_length(image) >= 3) {
      const uint8_t* p = xcb_get_image_data(image);  // blue, green, red
      rgb = (static_cast<long>(p[2]) << 16) | (p[1] << 8) | p[0];
    }
    free(image);
    return rgb;
  }

  void RequestClose(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
  }

 private:
  bool Viewable(xcb_window_t window) {
    auto* a = xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr);
    if (a == nullptr) return false;
    const bool viewable = a->map_state == XCB_MAP_STATE_VIEWABLE;
    free(a);
    return viewable;
  }
  std::string Title(xcb_window_t window) {
    auto* reply =
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 0, window, Atom("_NET_WM_NAME"),
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                               nullptr);
    if (reply == nullptr) return {};
    std::string title(static_cast<const char*>(xcb_get_property_value(reply)),
                      static_cast<size_t>(std::max(0, xcb_get_property_value_length(reply))));
    free(reply);
    return title;
  }
  xcb_atom_t Atom(const char* name) {
    auto* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(strlen(name)), name),
        nullptr);
    if (reply == nullptr) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
  }

  int screen_number_ = 0;
  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
};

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

struct Run {
  double mapped_ms = -1;
  double painted_ms = -1;
  double resident_mib = -1;
  double idle_cpu_ms = -1;
};

Run Measure(XServer& x, const char* program, const std::string& title, const std::string& dir) {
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
      window = x.Find(title);
      if (window != 0) run.mapped_ms = Milliseconds(Clock::now() - start);
    }
    if (window != 0 && x.Pixel(window, kSurfaceX, kSurfaceY) == kSurfaceRgb) {
      run.painted_ms = Milliseconds(Clock::now() - start);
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

}  // namespace

int main(int argc, char* argv[]) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  XServer x;  // held for the whole run: the server resets when its last client leaves
  if (!x.ok()) {
    std::fprintf(stderr, "no X server: run under tests/ui/with_xvfb.sh\n");
    return 1;
  }
  char pattern[] = "/tmp/tavik-startup-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  const std::string dir = pattern;
  if (!PrepareGameDir(dir)) {
    std::fprintf(stderr, "cannot prepare %s\n", dir.c_str());
    return 1;
  }

  std::vector<Run> game, bare;
  std::printf("%-6s %4s %12s %12s %12s %12s\n", "", "run", "mapped ms", "painted ms", "RSS MiB",
              "idle CPU ms");
  for (int i = 0; i < runs; ++i) {
    // Taken in turns, so that both see the same machine.
    bare.push_back(Measure(x, kBare, "Bare window", dir));
    game.push_back(Measure(x, kGame, "Tavik 98 -  3.0 -", dir));
    for (const auto& [name, r] : {std::pair{"bare", bare.back()}, std::pair{"game", game.back()}}) {
      std::printf("%-6s %4d %12.1f %12.1f %12.1f %12.1f\n", name, i + 1, r.mapped_ms, r.painted_ms,
                  r.resident_mib, r.idle_cpu_ms);
    }
  }
  std::filesystem::remove_all(dir);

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
  std::printf("  start-up to mapped:      game %.1f ms, bare window %.1f ms\n",
              median(game, &Run::mapped_ms), median(bare, &Run::mapped_ms));
  std::printf("  resident memory idle:    game %.1f MiB, bare window %.1f MiB, ratio %.2f\n",
              game_rss, bare_rss, bare_rss > 0 ? game_rss / bare_rss : 0.0);
  std::printf("  CPU over %lld idle s:     game %.1f ms, bare window %.1f ms\n",
              static_cast<long long>(kIdleSpan.count()), median(game, &Run::idle_cpu_ms),
              median(bare, &Run::idle_cpu_ms));
  return 0;
}
