// Where the dialogs open: centred over the main window (some a little lower)
// or centred on the screen.
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/twips.h"
#include "ui/zizadi95.h"

namespace tavik::ui {

// Moves a dialog so that its centre lies on the centre of the main window,
// lowered by extra_top_twips; without a main window, on the screen's centre.
inline void CentreOverMainWindow(QWidget* dialog, const QWidget* main_window,
                                 int extra_top_twips = 0) {
  QRect area;
  if (const auto* zizadi = qobject_cast<const Zizadi95*>(main_window)) {
    // Before it is first shown, the main window stands where the game puts it.
    area = zizadi->FrameForDialogs();
  } else if (main_window != nullptr) {
    area = main_window->window()->frameGeometry();
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->geometry();
  }
  dialog->move(
      area.x() + area.width() / 2 - dialog->width() / 2,
      area.y() + area.height() / 2 - dialog->height() / 2 + TwipsToPixels(extra_top_twips));
}

// Moves a dialog to the centre of the screen the main window is on (the
// primary screen without one).
inline void CentreOnScreen(QWidget* dialog, const QWidget* main_window) {
  const QScreen* screen =
      main_window != nullptr ? main_window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  dialog->move(area.x() + (area.width() - dialog->width()) / 2,
               area.y() + (area.height() - dialog->height()) / 2);
}

}  // namespace tavik::ui
