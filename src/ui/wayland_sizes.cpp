// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wayland_sizes.h"

#include <QApplication>
#include <QEvent>
#include <QPoint>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace tavik::ui {
namespace {

// The offset a window's controls have been moved by, as a property of the
// window.
constexpr char kContentOffset[] = "tavikContentOffset";
// The room the window had beyond its own size when they were moved last.
constexpr char kExtraRoom[] = "tavikExtraRoom";

// Lifts the largest size of every window as it shows or its size is set
// again (a fixed size sets the largest size too). A window given more than
// its own size (maximised) keeps its controls together in the middle of the
// room, on its own background; a control the window keeps out of sight
// beyond its right or lower edge (one that only holds the focus) stays
// beyond the new edge.
class GrowableWindows : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if ((event->type() == QEvent::Show || event->type() == QEvent::Resize) &&
        watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (!widget->isWindow()) return false;
      if (widget->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      }
      CentreContent(widget);
    }
    return false;
  }

 private:
  static void CentreContent(QWidget* window) {
    const QSize own = window->minimumSize();
    if (own.isEmpty()) return;
    // How much room the window has beyond its own size, now and before.
    const QSize extra = (window->size() - own).expandedTo(QSize(0, 0));
    const QSize extra_before = window->property(kExtraRoom).toSize().expandedTo(QSize(0, 0));
    const QPoint offset(extra.width() / 2, extra.height() / 2);
    const QPoint step = offset - window->property(kContentOffset).toPoint();
    const QSize grown = extra - extra_before;
    window->setProperty(kExtraRoom, extra);
    window->setProperty(kContentOffset, offset);
    if (step.isNull() && grown.isNull()) return;
    for (QObject* child : window->children()) {
      if (!child->isWidgetType()) continue;
      auto* control = static_cast<QWidget*>(child);
      if (control->isWindow()) continue;
      QPoint moved = control->pos() + step;
      // Out of sight beyond an edge: as far beyond the new one.
      if (control->x() >= own.width() + extra_before.width()) {
        moved.rx() = control->x() + grown.width();
      }
      if (control->y() >= own.height() + extra_before.height()) {
        moved.ry() = control->y() + grown.height();
      }
      if (moved != control->pos()) control->move(moved);
    }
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
