// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_places.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <map>

namespace tavik::ui {
namespace {

// How many screen pixels one toolkit unit of the widget's window covers, and
// the screen's corner, which stays where it is; 1 when nothing is scaled.
qreal Factor(const QWidget* widget, QPoint* corner) {
  if (widget == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return 1;
  const QWidget* window = widget->window();
  const QScreen* screen = window->screen();
  const QWindow* handle = window->windowHandle();
  if (screen == nullptr) return 1;
  *corner = screen->geometry().topLeft();
  return handle != nullptr ? handle->devicePixelRatio() : screen->devicePixelRatio();
}

// The object whose interface Qt's own factories are asked for, so that the
// game's factory leaves that question to them.
const QObject* asking_qt = nullptr;

// An interface of the toolkit's cache, known by its number: gone once the
// cache no longer holds it there.
class Held {
 public:
  explicit Held(QAccessibleInterface* held) : held_(held), id_(QAccessible::uniqueId(held)) {}
  QAccessibleInterface* get() const {
    return QAccessible::accessibleInterface(id_) == held_ ? held_ : nullptr;
  }
  void Free() const {
    if (get() != nullptr) QAccessible::deleteAccessibleInterface(id_);
  }

 private:
  QAccessibleInterface* held_;
  QAccessible::Id id_;
};

// An item of a list or a table (no widget of its own), as its view made it,
// with its place in screen pixels. The view frees its items when its model
// changes: this one is then no longer valid.
class ItemOnScreen final : public QAccessibleInterface {
 public:
  ItemOnScreen(const QWidget* view, QAccessibleInterface* inner) : view_(view), inner_(inner) {}

  QAccessibleInterface* inner() const { return inner_.get(); }

  bool isValid() const override { return inner() != nullptr && inner()->isValid(); }
  QObject* object() const override { return inner() ? inner()->object() : nullptr; }
  QWindow* window() const override { return inner() ? inner()->window() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return inner() ? inner()->parent() : nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    return inner() ? inner()->text(kind) : QString();
  }
  void setText(QAccessible::Text kind, const QString& text) override {
    if (inner()) inner()->setText(kind, text);
  }
  QRect rect() const override { return inner() ? OnScreen(view_, inner()->rect()) : QRect(); }
  QAccessible::Role role() const override {
    return inner() ? inner()->role() : QAccessible::NoRole;
  }
  QAccessible::State state() const override {
    if (inner()) return inner()->state();
    QAccessible::State gone;
    gone.invalid = true;
    return gone;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return inner() ? inner()->interface_cast(type) : nullptr;
  }

 private:
  const QWidget* view_;
  Held inner_;
};

// Qt's text interface of a field or a page, with the places of its
// characters in screen pixels: a magnifier follows the caret there, and a
// screen reader asks which character lies under the pointer.
class TextOnScreen final : public QAccessibleTextInterface {
 public:
  explicit TextOnScreen(QAccessibleInterface* control) : control_(control) {}

  void selection(int index, int* start, int* end) const override {
    Text()->selection(index, start, end);
  }
  int selectionCount() const override { return Text()->selectionCount(); }
  void addSelection(int start, int end) override { Text()->addSelection(start, end); }
  void removeSelection(int index) override { Text()->removeSelection(index); }
  void setSelection(int index, int start, int end) override {
    Text()->setSelection(index, start, end);
  }
  int cursorPosition() const override { return Text()->cursorPosition(); }
  void setCursorPosition(int position) override { Text()->setCursorPosition(position); }
  QString text(int start, int end) const override { return Text()->text(start, end); }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    return Text()->textBeforeOffset(offset, boundary, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    return Text()->textAfterOffset(offset, boundary, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    return Text()->textAtOffset(offset, boundary, start, end);
  }
  int characterCount() const override { return Text()->characterCount(); }
  QRect characterRect(int offset) const override {
    const QRect logical = Text()->characterRect(offset);
    // No place (an offset past the end) stays no place.
    return logical.isNull() ? logical : OnScreen(Widget(), logical);
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Text()->offsetAtPoint(InToolkitUnits(Widget(), point));
  }
  void scrollToSubstring(int start, int end) override { Text()->scrollToSubstring(start, end); }
  QString attributes(int offset, int* start, int* end) const override {
    return Text()->attributes(offset, start, end);
  }

 private:
  QAccessibleTextInterface* Text() const { return control_->textInterface(); }
  const QWidget* Widget() const { return qobject_cast<const QWidget*>(control_->object()); }

  QAccessibleInterface* control_;
};

// Qt's interface of a standard control with its places in screen pixels.
// The inner interface stays in the toolkit's cache under its own number, so
// that nothing else frees it; the object's question now answers with this
// one, and the inner one goes when this one does, with the items given out.
class StandardControl final : public QAccessibleInterface {
 public:
  explicit StandardControl(QAccessibleInterface* inner) : inner_(inner), held_(inner) {}
  ~StandardControl() override {
    for (const auto& [item, id] : items_) QAccessible::deleteAccessibleInterface(id);
    held_.Free();
  }

  bool isValid() const override { return inner_->isValid(); }
  QObject* object() const override { return inner_->object(); }
  QWindow* window() const override { return inner_->window(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return inner_->relations(match);
  }
  QAccessibleInterface* focusChild() const override { return OnScreenItem(inner_->focusChild()); }

  QAccessibleInterface* childAt(int x, int y) const override {
    // The items of a list or a table are no widgets: the view finds the one
    // under the point itself, in its own units.
    if (inner_->tableInterface() != nullptr) {
      const QPoint point = InToolkitUnits(Widget(), QPoint(x, y));
      return OnScreenItem(inner_->childAt(point.x(), point.y()));
    }
    return ChildDrawnAt(this, QPoint(x, y));
  }

  QAccessibleInterface* parent() const override { return inner_->parent(); }
  QAccessibleInterface* child(int index) const override {
    return OnScreenItem(inner_->child(index));
  }
  int childCount() const override { return inner_->childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // The view knows its own items only.
    for (const auto& [item, id] : items_) {
      if (QAccessible::accessibleInterface(id) == child) {
        const QAccessibleInterface* inner = static_cast<const ItemOnScreen*>(child)->inner();
        return inner != nullptr ? inner_->indexOfChild(inner) : -1;
      }
    }
    return inner_->indexOfChild(child);
  }

  QString text(QAccessible::Text kind) const override { return inner_->text(kind); }
  void setText(QAccessible::Text kind, const QString& text) override {
    inner_->setText(kind, text);
  }
  QRect rect() const override { return OnScreen(Widget(), inner_->rect()); }
  QAccessible::Role role() const override { return inner_->role(); }
  QAccessible::State state() const override { return inner_->state(); }
  QColor foregroundColor() const override { return inner_->foregroundColor(); }
  QColor backgroundColor() const override { return inner_->backgroundColor(); }
  void virtual_hook(int id, void* data) override { inner_->virtual_hook(id, data); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The characters of a text are placed on the screen too.
    if (type == QAccessible::TextInterface && inner_->textInterface() != nullptr) {
      return static_cast<QAccessibleTextInterface*>(&text_);
    }
    return inner_->interface_cast(type);
  }

 private:
  const QWidget* Widget() const { return qobject_cast<const QWidget*>(inner_->object()); }

  // An item of the view given out with its place in screen pixels; a widget
  // (a scroll bar) answers through its own interface.
  QAccessibleInterface* OnScreenItem(QAccessibleInterface* item) const {
    if (item == nullptr || item->object() != nullptr) return item;
    const auto known = items_.find(item);
    if (known != items_.end()) {
      if (QAccessibleInterface* given = QAccessible::accessibleInterface(known->second)) {
        if (static_cast<ItemOnScreen*>(given)->inner() == item) return given;
      }
    }
    // Those the view has freed since are forgotten first.
    for (auto it = items_.begin(); it != items_.end();) {
      auto* given = static_cast<ItemOnScreen*>(QAccessible::accessibleInterface(it->second));
      if (given == nullptr || given->inner() == nullptr) {
        if (given != nullptr) QAccessible::deleteAccessibleInterface(it->second);
        it = items_.erase(it);
      } else {
        ++it;
      }
    }
    auto* given = new ItemOnScreen(Widget(), item);
    items_[item] = QAccessible::registerAccessibleInterface(given);
    return given;
  }

  QAccessibleInterface* inner_;
  Held held_;
  TextOnScreen text_{inner_};
  mutable std::map<const QAccessibleInterface*, QAccessible::Id> items_;
};

}  // namespace

QRect OnScreen(const QWidget* widget, const QRect& logical) {
  QPoint corner;
  const qreal factor = Factor(widget, &corner);
  if (factor == 1) return logical;
  const QPointF top_left = QPointF(logical.topLeft() - corner) * factor + corner;
  return QRectF(top_left, QSizeF(logical.size()) * factor).toAlignedRect();
}

QPoint InToolkitUnits(const QWidget* widget, const QPoint& native) {
  QPoint corner;
  const qreal factor = Factor(widget, &corner);
  if (factor == 1) return native;
  return (QPointF(native - corner) / factor).toPoint() + corner;
}

QAccessibleInterface* ChildDrawnAt(const QAccessibleInterface* parent, const QPoint& native) {
  for (int i = parent->childCount() - 1; i >= 0; --i) {
    QAccessibleInterface* child = parent->child(i);
    if (child != nullptr && child->isValid() && !child->state().invisible &&
        child->rect().contains(native)) {
      return child;
    }
  }
  return nullptr;
}

QAccessibleInterface* StandardControlOnScreen(const QString& key, QObject* object) {
  if (object == nullptr || object == asking_qt || !object->isWidgetType()) return nullptr;
  if (QGuiApplication::platformName() != QLatin1String("xcb") || qApp->devicePixelRatio() == 1) {
    return nullptr;
  }
  // Asked once, for the object's own class; Qt's factories then walk up the
  // classes to the interface they have for it.
  if (key != QLatin1String(object->metaObject()->className())) return nullptr;
  const QObject* outer = asking_qt;
  asking_qt = object;
  QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(object);
  asking_qt = outer;
  return inner != nullptr ? new StandardControl(inner) : nullptr;
}

}  // namespace tavik::ui
