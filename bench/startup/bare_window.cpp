// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: the smallest Qt Widgets program
// that shows a window of the game's size and colour, centred on the screen.
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>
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
#ifdef TAVIK_WITH_LOADING_WINDOW
  // The least any loading window costs: a modal window of the game's loading
  // window's size, closed by its own 10 ms timer before the main window
  // shows, as the game's is.
  {
    QDialog loading(nullptr, Qt::Dialog | Qt::CustomizeWindowHint);
    loading.setFixedSize(181, 162);  // 2712 x 2436 twips
    QTimer::singleShot(10, &loading, &QDialog::accept);
    loading.exec();
  }
#endif
  window.show();
  return QApplication::exec();
}
