// Tavik 98: the game's one executable. It takes no arguments; its data files
// are those of the working directory it is started in.
#include <QApplication>
#include <chrono>
#include <cstdint>

#include "ui/zizadi95.h"

int main(int argc, char* argv[]) {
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

  // One generator for the whole game, seeded from the clock.
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  const auto seed = static_cast<uint32_t>(now ^ (now >> 32));

  tavik::Zizadi95 window(seed);
  window.Load();
  window.show();
  return QApplication::exec();
}
