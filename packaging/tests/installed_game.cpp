// SPDX-License-Identifier: GPL-3.0-or-later
// The installed game played once, as a player meets it: `tavik98-launch` is
// started from PATH as the menu entry starts it, the language question is
// answered "English", a new game is started with the first command, WORD is
// typed on the X server's keyboard (XTest) and sent with Return, and each
// cell of the board's first row must then show something new (the typed
// letter with its mark); the game is asked to close as a window's close
// button asks, and must end with status 0. Standard library and xcb only, so
// that debian/tests builds it with the compiler alone.
// Usage: installed_game WORD   (lower-case letters; DISPLAY and HOME set)
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "x_client.h"
#include "x_test_input.h"

using tavik::test::WindowPicture;
using tavik::test::XClient;
using tavik::test::XTestInput;
using Clock = std::chrono::steady_clock;

namespace {

// The windows' widths in pixels at scale 1 (15 twips to a pixel).
constexpr double kLanguageWidthAtScaleOne = 7008.0 / 15.0;
constexpr double kMainWidthAtScaleOne = 7560.0 / 15.0;
constexpr int kCellTwips = 612;
constexpr int kFirstRowTop = 876;

pid_t game = 0;

int Fail(const std::string& what) {
  std::fprintf(stderr, "installed game: %s\n", what.c_str());
  if (game > 0) kill(game, SIGKILL);
  return 1;
}

bool Running() {
  int status = 0;
  return waitpid(game, &status, WNOHANG) == 0;
}

// Waits up to `seconds` for `done`, while the game runs.
bool WaitFor(int seconds, const std::function<bool()>& done) {
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// The pictures of the seven cells of the board's first row.
std::vector<WindowPicture> FirstRow(XClient& x, xcb_window_t main, double scale) {
  std::vector<WindowPicture> cells;
  const WindowPicture whole = x.Picture(main);
  if (whole.empty()) return cells;
  const int size = static_cast<int>(kCellTwips / 15.0 * scale);
  for (int column = 0; column < 7; ++column) {
    const int left = static_cast<int>((2040 + 600 * column) / 15.0 * scale);
    const int top = static_cast<int>(kFirstRowTop / 15.0 * scale);
    WindowPicture cell{size, size, {}};
    for (int y = 0; y < size; ++y) {
      for (int x0 = 0; x0 < size; ++x0) cell.pixels.push_back(whole.At(left + x0, top + y));
    }
    cells.push_back(cell);
  }
  return cells;
}

// Whether two sets of cells look the same.
bool Same(const std::vector<WindowPicture>& a, const std::vector<WindowPicture>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].pixels != b[i].pixels) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]).empty()) {
    std::fprintf(stderr, "usage: %s WORD\n", argv[0]);
    return 2;
  }
  const std::string word = argv[1];
  XClient x;
  XTestInput hands;
  if (!x.ok() || !hands.ok()) return Fail("no X server with the test extension");

  game = fork();
  if (game == 0) {
    if (chdir("/") != 0) _exit(126);
    execlp("tavik98-launch", "tavik98-launch", static_cast<char*>(nullptr));
    _exit(127);
  }
  // The launcher replaces itself with the game: the game's windows carry
  // the launcher's pid.
  const auto pid = static_cast<uint32_t>(game);

  xcb_window_t language = 0;
  if (!WaitFor(60, [&] {
        const std::vector<xcb_window_t> shown = x.ShownOf(pid);
        if (shown.size() == 1) language = shown.front();
        return language != 0 || !Running();
      }) ||
      language == 0) {
    return Fail("the game showed no window");
  }
  std::printf("installed game: the language question is shown\n");

  // "English": the middle button, 1995 x 375 twips at 2520, 2040. A click
  // that came before the window could take it is given again.
  const auto asking = [&] {
    for (xcb_window_t window : x.ShownOf(pid)) {
      if (window == language) return true;
    }
    return false;
  };
  for (int click = 0; click < 5 && asking(); ++click) {
    const tavik::test::WindowPlace place = x.Geometry(language);
    const double scale = place.width / kLanguageWidthAtScaleOne;
    hands.Click(place.x + static_cast<int>((2520 + 1995 / 2) / 15.0 * scale),
                place.y + static_cast<int>((2040 + 375 / 2) / 15.0 * scale));
    WaitFor(3, [&] { return !asking(); });
  }

  xcb_window_t main = 0;
  if (!WaitFor(30, [&] {
        for (xcb_window_t window : x.ShownOf(pid)) {
          if (x.Title(window).rfind("Tavik 98 - ", 0) == 0) main = window;
        }
        return main != 0 || !Running();
      }) ||
      main == 0) {
    return Fail("the main window did not show");
  }
  std::printf("installed game: the main window is shown: %s\n", x.Title(main).c_str());

  // A new game: the first command, 1044 x 768 twips at the top left.
  const tavik::test::WindowPlace place = x.Geometry(main);
  const double scale = place.width / kMainWidthAtScaleOne;
  const std::vector<WindowPicture> idle = FirstRow(x, main, scale);
  if (idle.size() != 7) return Fail("the main window's picture cannot be read");
  x.Focus(main);
  hands.Click(place.x + static_cast<int>(1044 / 2 / 15.0 * scale),
              place.y + static_cast<int>(768 / 2 / 15.0 * scale));
  // The first row is prepared for the first attempt.
  std::vector<WindowPicture> prepared;
  if (!WaitFor(20, [&] {
        prepared = FirstRow(x, main, scale);
        return prepared.size() == 7 && !Same(prepared, idle);
      })) {
    return Fail("no game started");
  }
  // Let the row settle: the same picture twice.
  WaitFor(5, [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::vector<WindowPicture> again = FirstRow(x, main, scale);
    const bool same = Same(again, prepared);
    prepared = again;
    return same;
  });
  std::printf("installed game: a game started\n");

  for (char letter : word) {
    if (!hands.Key(static_cast<uint32_t>(letter))) return Fail("no key for the letter " + word);
  }
  hands.Key(0xff0d);  // Return
  const auto marked = [&] {
    const std::vector<WindowPicture> now = FirstRow(x, main, scale);
    if (now.size() != 7) return false;
    for (size_t i = 0; i < now.size(); ++i) {
      if (now[i].pixels == prepared[i].pixels) return false;
    }
    return true;
  };
  if (!WaitFor(20, marked)) return Fail("the attempt " + word + " was not marked on the board");
  std::printf("installed game: the attempt %s is marked\n", word.c_str());

  x.RequestClose(main);
  int status = 0;
  pid_t ended = 0;
  WaitFor(30, [&] {
    ended = waitpid(game, &status, WNOHANG);
    return ended != 0;
  });
  if (ended != game) return Fail("the game did not end once asked to close");
  game = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return Fail("the game ended with status " + std::to_string(status));
  }
  std::printf("installed game: the game closed cleanly\n");
  return 0;
}
