// Where the dialogs open: centred over the main window (some a little lower)
// or centred on the screen.
#pragma once

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/twips.h"
#include "ui/zizadi95.h"

namespace tavik::ui {

// The frame the window manager will put around a dialog, which is not known
// before the dialog is first shown: the frame of the main window, framed by
// the same manager with the same title bar and borders; none without one.
inline QMargins ExpectedFrame(const QWidget* main_window) {
  if (main_window == nullptr || !main_window->window()->isVisible()) return {};
  const QWindow* handle = main_window->window()->windowHandle();
  return handle != nullptr ? handle->frameMargins() : QMargins();
}

// Moves a dialog (its frame's corner: move() places the framed window) so
// that its framed centre lies on `centre`.
inline void CentreFramedAt(QWidget* dialog, const QPoint& centre, const QMargins& frame) {
  const int framed_width = dialog->width() + frame.left() + frame.right();
  const int framed_height = dialog->height() + frame.top() + frame.bottom();
  dialog->move(centre.x() - framed_width / 2, centre.y() - framed_height / 2);
}

// Moves a dialog so that the centre of its frame lies on the centre of the
// main window's frame, lowered by extra_top_twips; without a main window, on
// the screen's centre.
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
  CentreFramedAt(dialog,
                 QPoint(area.x() + area.width() / 2,
                        area.y() + area.height() / 2 + TwipsToPixels(extra_top_twips)),
                 ExpectedFrame(main_window));
}

// Moves a dialog's frame to the centre of the screen the main window is on
// (the primary screen without one).
inline void CentreOnScreen(QWidget* dialog, const QWidget* main_window) {
  const QScreen* screen =
      main_window != nullptr ? main_window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  CentreFramedAt(dialog, QPoint(area.x() + area.width() / 2, area.y() + area.height() / 2),
                 ExpectedFrame(main_window));
}

}  // namespace tavik::ui
