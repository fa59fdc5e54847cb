// SPDX-License-Identifier: GPL-3.0-or-later
// Tavik 98: the game's one executable. It takes no arguments; its data files
// are those of the working directory it is started in.
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QSocketNotifier>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "sdl/sdl_sound_player.h"
#include "text/folder_lock.h"
#include "text/text_table.h"
#include "ui/qt_host.h"
#include "ui/message_box.h"
#include "ui/zizadi95.h"

namespace {

// The end of the pair the signal handler writes to; the game's event loop
// reads the other end.
int signal_writer = -1;

// A signal handler may do next to nothing safely: it notes the signal for
// the wait on a sound and on the socket, and the event loop does the rest.
void NoteEndSignal(int) {
  tavik::NoteEndRequested();
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(signal_writer, &byte, 1);
  errno = saved;
}

// SIGTERM (logout, shutdown, kill) and SIGINT (Ctrl+C in a terminal) end the
// game as closing its window does. Returns the end the event loop reads, or
// -1 when the signals keep their default action (which ends the game too).
int CatchEndSignals() {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) return -1;
  signal_writer = ends[1];
  struct sigaction action {};
  action.sa_handler = NoteEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  return ends[0];
}

// On a desktop that also offers X11 (a Wayland session with XWayland), the
// game runs on X11, where it can place its windows itself; the player's own
// choice of platform stands.
void PreferX11() {
  const char* display = std::getenv("DISPLAY");
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (display == nullptr || *display == '\0') return;
  if (platform != nullptr && *platform != '\0') return;
  // Wayland next, should the X server named be gone.
  setenv("QT_QPA_PLATFORM", "xcb;wayland", 1);
}

}  // namespace

int main(int argc, char* argv[]) {
  PreferX11();
  // Qt scales the windows on screens of high density; the fractional factors
  // are kept so that the game keeps its proportions.
  QApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QApplication app(argc, argv);
  // The windows' class (the X server's WM_CLASS, taken from the application
  // name) and the desktop file name are the game's id, as in its menu entry,
  // so that the desktop matches the windows to the entry.
  QApplication::setApplicationName(QStringLiteral(TAVIK_APP_ID));
  QGuiApplication::setDesktopFileName(QStringLiteral(TAVIK_APP_ID));

  // A signal leaves every event loop, a dialog's included; the windows close
  // as the program returns. No sound is played on the way out.
  bool ending = false;
  const int signal_reader = CatchEndSignals();
  if (signal_reader >= 0) {
    auto* notifier = new QSocketNotifier(signal_reader, QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, [&ending, signal_reader] {
      char bytes[16];
      while (read(signal_reader, bytes, sizeof bytes) > 0) {
      }
      ending = true;
      QCoreApplication::exit(0);
    });
  }

  // One generator for the whole game, seeded from the clock.
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  const auto seed = static_cast<uint32_t>(now ^ (now >> 32));

  // One game per folder: a second game started where one runs says so (in
  // both languages, none being chosen yet) and ends before it reads or
  // writes anything.
  if (tavik::LockGameFolder(".") == tavik::FolderLock::kTaken) {
    tavik::ShowMessage(nullptr,
                       QString::fromStdString(tavik::JoinLines(
                           tavik::Text(tavik::TextId::kAlreadyRunning, false),
                           tavik::Text(tavik::TextId::kAlreadyRunning, true))),
                       tavik::MessageStyle::Stop, QStringLiteral("Tavik 98"));
    return EXIT_FAILURE;
  }

  tavik::Zizadi95 window(seed, std::make_unique<tavik::SdlSoundPlayer>());
  window.Load();
  // A signal during the load: the game ends before its window shows.
  if (ending) return 0;
  window.show();
  const int code = QApplication::exec();
  // On its way out the toolkit hands what the game holds on the clipboard to
  // the desktop's clipboard manager, waiting for its answer (up to seconds,
  // when the manager is slow or stuck). A highlight (the X server's primary
  // selection) is never handed over and goes with the windows: given up
  // first, so that only text the player copied makes the game wait.
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard != nullptr && clipboard->ownsSelection()) clipboard->clear(QClipboard::Selection);
  return code;
}
