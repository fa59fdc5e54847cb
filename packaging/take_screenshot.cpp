// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the software centre's screenshot from the game itself: starts the
// game in a fresh game directory (English, QWERTY keyboard), starts a game,
// plays a few attempts as a player would and saves the main window's picture
// as a PNG file. Runs on an X server of its own (make_screenshot.sh).
// Usage: take_screenshot GAME PREPARE_SCRIPT SHIPPED_DATA_DIR OUTPUT.png
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "settings/game_settings.h"
#include "x_client.h"

namespace {

using tavik::test::XClient;

constexpr char kMainTitle[] = "Tavik 98 -  3.0 -";
// The main window is 7560 twips wide, 15 twips to a pixel at scale 1.
constexpr double kMainWidthAtScaleOne = 7560.0 / 15.0;
constexpr uint32_t kReturn = 0xff0d;

void Pause(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The window's picture as an image to save; a null image when there is none.
QImage ToImage(const tavik::test::WindowPicture& picture) {
  if (picture.empty()) return {};
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) image.setPixel(x, y, picture.At(x, y) | 0xFF000000u);
  }
  return image;
}

int Fail(const char* what) {
  std::fprintf(stderr, "take_screenshot: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 5) return Fail("usage: take_screenshot GAME PREPARE_SCRIPT SHIPPED_DATA_DIR OUT.png");
  auto absolute = [](const char* path) {
    return QFileInfo(QString::fromLocal8Bit(path)).absoluteFilePath();
  };
  const QString game = absolute(argv[1]);
  const QString prepare = absolute(argv[2]);
  const QString shipped = absolute(argv[3]);
  const QString output = absolute(argv[4]);

  XClient x;
  if (!x.ok()) return Fail("no X server");

  QTemporaryDir home;
  if (!home.isValid()) return Fail("no temporary directory");
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home.path());
  environment.remove(QStringLiteral("XDG_DATA_HOME"));

  QProcess prepared;
  prepared.setProcessEnvironment(environment);
  prepared.start(prepare, {shipped});
  if (!prepared.waitForFinished(60000) || prepared.exitCode() != 0) {
    return Fail("the game directory could not be prepared");
  }
  const QString dir = QString::fromLocal8Bit(prepared.readAllStandardOutput()).trimmed();

  tavik::GameSettings settings = tavik::DefaultSettings(dir.toStdString());
  settings.Langage = "1";
  settings.Typeclavier = "1";
  if (!tavik::SaveSettings(dir.toStdString(), settings)) return Fail("settings not written");

  // Drawn at twice the size, with the sharp versions of the pictures, for
  // the large screens of software centres.
  environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(dir);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(game, {});
  if (!process.waitForStarted(10000)) return Fail("the game did not start");
  const auto pid = static_cast<uint32_t>(process.processId());

  xcb_window_t main = 0;
  QElapsedTimer clock;
  clock.start();
  while (main == 0 && clock.elapsed() < 30000 && process.state() == QProcess::Running) {
    for (xcb_window_t window : x.ShownOf(pid)) {
      if (x.Title(window) == kMainTitle) main = window;
    }
    Pause(50);
  }
  if (main == 0) return Fail("the main window did not show");
  Pause(1000);

  const double scale = x.Geometry(main).width / kMainWidthAtScaleOne;
  auto at = [scale](int twips) { return static_cast<int>(twips / 15.0 * scale); };
  // "New game": the first command, 1044 x 768 twips at the top left.
  x.Click(main, at(522), at(384));
  Pause(1500);
  for (const char* word : {"STAINED", "ROUTINE"}) {
    for (const char* letter = word; *letter != '\0'; ++letter) {
      if (!x.Type(main, static_cast<uint32_t>(*letter - 'A' + 'a'))) return Fail("no such key");
      Pause(120);
    }
    x.Type(main, kReturn);
    Pause(2500);
  }
  for (const char* letter = "PLA"; *letter != '\0'; ++letter) {
    x.Type(main, static_cast<uint32_t>(*letter - 'A' + 'a'));
    Pause(120);
  }
  Pause(500);

  const QImage picture = ToImage(x.Picture(main));
  if (picture.isNull() || !picture.save(output, "PNG", 9)) return Fail("no picture saved");

  x.RequestClose(main);
  if (!process.waitForFinished(20000)) process.kill();
  std::printf("%s: %dx%d\n", qPrintable(output), picture.width(), picture.height());
  return 0;
}
