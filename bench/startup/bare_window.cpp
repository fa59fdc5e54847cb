// The yardstick of the start-up benchmark: the smallest Qt Widgets program
// that shows a window of the game's size and colour, centred on the screen.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setFixedSize(496, 451);  // the game's client area, 7440 x 6766 twips
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(128, 128, 255));  // the game's default surface
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    window.move((area.width() - window.width()) / 2, (area.height() - window.height()) / 2);
  }
  window.show();
  return QApplication::exec();
}
