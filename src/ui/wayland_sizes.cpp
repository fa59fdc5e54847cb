// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wayland_sizes.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace tavik::ui {
namespace {

// Lifts the largest size of every window as it shows or its size is set
// again (a fixed size sets the largest size too).
class GrowableWindows : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if ((event->type() == QEvent::Show || event->type() == QEvent::Resize) &&
        watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow() && widget->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      }
    }
    return false;
  }
};

}  // namespace

void AcceptCompositorSizes() {
  if (qApp == nullptr || QGuiApplication::platformName() != QLatin1String("wayland")) return;
  static GrowableWindows* const filter = [] {
    auto* f = new GrowableWindows(qApp);
    qApp->installEventFilter(f);
    return f;
  }();
  (void)filter;
}

}  // namespace tavik::ui
