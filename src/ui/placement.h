// SPDX-License-Identifier: GPL-3.0-or-later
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

// The size of a dialog with the frame it will get.
inline QSize FramedSize(const QWidget* dialog, const QWidget* main_window) {
  const QMargins frame = ExpectedFrame(main_window);
  return dialog->size().grownBy(frame);
}

// Whether the dialog will open where the game puts it. An X window manager
// that frames the main window without saying how (no frame extents: the
// X server sees every frame at 0,0, as under weston's XWayland) places a
// dialog kept on top of the main window as it pleases, and no later move
// reaches it; it does open a window that stands alone where it asks. The
// dialog then stands alone: still modal, since it is always run modally
// for the whole game, with the same frame as the main window, so that the
// centres of their insides meet where their frames' centres would. Its
// window is made here, after the dialog is moved: the manager takes the
// place a window is made at and no later one.
inline void KeepWhereItIsPut(QWidget* dialog, const QWidget* main_window) {
  // Only on a Wayland desktop's own X server: without any window manager
  // (a bare X server) a dialog kept on top is also what gives the keyboard
  // back to the main window when it closes.
  if (main_window == nullptr || QGuiApplication::platformName() != QLatin1String("xcb") ||
      !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
    return;
  const QWidget* main = main_window->window();
  if (!main->isVisible() || main->windowHandle() == nullptr) return;
  if (!main->windowHandle()->frameMargins().isNull()) return;
  dialog->winId();
  if (QWindow* handle = dialog->windowHandle()) {
    if (handle->modality() == Qt::WindowModal) handle->setModality(Qt::ApplicationModal);
    handle->setTransientParent(nullptr);
  }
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
  // move() places the framed window; each half is taken on its own, as the
  // game always placed these dialogs.
  const QSize framed = FramedSize(dialog, main_window);
  dialog->move(area.x() + area.width() / 2 - framed.width() / 2,
               area.y() + area.height() / 2 - framed.height() / 2 + TwipsToPixels(extra_top_twips));
  KeepWhereItIsPut(dialog, main_window);
}

// Moves a dialog's frame to the centre of the screen the main window is on
// (the primary screen without one).
inline void CentreOnScreen(QWidget* dialog, const QWidget* main_window) {
  const QScreen* screen =
      main_window != nullptr ? main_window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  const QSize framed = FramedSize(dialog, main_window);
  dialog->move(area.x() + (area.width() - framed.width()) / 2,
               area.y() + (area.height() - framed.height()) / 2);
  KeepWhereItIsPut(dialog, main_window);
}

}  // namespace tavik::ui
