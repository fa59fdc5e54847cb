// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "ui/panel3d.h"
#include "ui/screen_places.h"

namespace tavik::ui {
namespace {

// The object name that marks a QObject child as the holder of a widget's traits; FindHolder
// recognises a holder only by this name.
const QString kTraitsName = QStringLiteral("tavik_accessible_traits");

// Carries the traits as a non-widget child of the widget, so Qt's parent ownership deletes the
// traits with the widget and no separate map needs clearing.
class TraitsHolder : public QObject {
 public:
  explicit TraitsHolder(QWidget* widget) : QObject(widget) { setObjectName(kTraitsName); }
  AccessibleTraits traits;
};

TraitsHolder* FindHolder(const QWidget* widget) {
  if (widget == nullptr) return nullptr;
  for (QObject* child : widget->children()) {
    // Widget children are skipped, so a child widget with the same object name is never taken for
    // a holder. The static_cast relies on this name being given only by TraitsHolder.
    if (!child->isWidgetType() && child->objectName() == kTraitsName) {
      return static_cast<TraitsHolder*>(child);
    }
  }
  return nullptr;
}

const AccessibleTraits* FindTraits(const QWidget* widget) {
  const TraitsHolder* holder = FindHolder(widget);
  return holder != nullptr ? &holder->traits : nullptr;
}

// Only a widget that has traits can be left out; a widget without traits is always listed.
bool LeftOut(const QWidget* widget) {
  const AccessibleTraits* traits = FindTraits(widget);
  return traits != nullptr && traits->hidden;
}

// A control of the game: a painted one with its traits, the main window or
// one of the game's dialogs. Children left out of the tree are skipped.
class GameControl : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  GameControl(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QAccessible::Role role() const override {
    // The traits decide the role over the one given at construction. A control created as Client
    // therefore reports the role its traits hold, which is StaticText by default.
    if (const AccessibleTraits* t = FindTraits(widget())) return t->role;
    return QAccessibleWidget::role();
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (const auto* dialog = qobject_cast<const QDialog*>(widget())) {
      // A dialog counts as modal through either its modal flag or a window modality set on it.
      s.modal = dialog->isModal() || dialog->windowModality() != Qt::NonModal;
    }
    const AccessibleTraits* t = FindTraits(widget());
    if (t == nullptr) return s;
    if (t->hidden) s.invisible = true;
    if (t->checkable) {
      s.checkable = true;
      s.checked = t->checked;
    }
    if (t->unavailable) s.disabled = true;
    // The input row also reports itself focusable, so a reader can land on it to type.
    if (t->editable) {
      s.editable = true;
      s.focusable = true;
    }
    return s;
  }

  QRect rect() const override {
    const AccessibleTraits* t = FindTraits(widget());
    // A control whose widget lies elsewhere reports the place its traits compute rather than the
    // widget's own rectangle.
    if (t != nullptr && t->screen_rect) return OnScreen(widget(), t->screen_rect());
    return OnScreen(widget(), QAccessibleWidget::rect());
  }

  // Asked in screen pixels, as the places are told.
  QAccessibleInterface* childAt(int x, int y) const override {
    return ChildDrawnAt(this, QPoint(x, y));
  }

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) {
      if (const auto* panel = qobject_cast<const Panel3D*>(widget())) {
        // A panel without an accessible name falls back to its caption, with runs of whitespace
        // and line breaks collapsed to single spaces.
        text = panel->caption().simplified();
      }
    }
    if (kind == QAccessible::Value) {
      const AccessibleTraits* t = FindTraits(widget());
      // The Value text is the traits' value written as a number, so the same figure comes through
      // both text and currentValue.
      if (t != nullptr && t->value) text = QString::number(*t->value);
    }
    return text;
  }

  // Children is rebuilt for each question, so childCount, child and indexOfChild agree on indices
  // only while the widget's children stay unchanged between the calls.
  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> children = Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(children[static_cast<size_t>(index)]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr || !child->object() || !child->object()->isWidgetType()) return -1;
    const std::vector<QWidget*> children = Children();
    for (size_t i = 0; i < children.size(); ++i) {
      if (children[i] == child->object()) return static_cast<int>(i);
    }
    return -1;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    const AccessibleTraits* t = FindTraits(widget());
    if (t != nullptr && t->press && !t->unavailable) {
      // Checkable controls offer the toggle action and other controls the press action, placed
      // ahead of Qt's own actions; neither is offered while the control is unavailable.
      names.prepend(t->checkable ? toggleAction() : pressAction());
    }
    return names;
  }

  void doAction(const QString& name) override {
    const AccessibleTraits* t = FindTraits(widget());
    if (t != nullptr && t->press && !t->unavailable &&
        (name == pressAction() || name == toggleAction())) {
      // The press may close the window this control belongs to.
      const std::function<void()> press = t->press;
      // Calling through the local copy keeps the callable alive even if the window closes during
      // the call and deletes the widget and the holder that owns t. Nothing of this object is
      // touched after the call.
      press();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

  // The value interface is offered only while the traits hold a value, so displays without a
  // number do not claim one.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) {
      const AccessibleTraits* t = FindTraits(widget());
      if (t != nullptr && t->value) return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  // The value of a display: read only.
  QVariant currentValue() const override {
    const AccessibleTraits* t = FindTraits(widget());
    return t != nullptr && t->value ? QVariant(*t->value) : QVariant();
  }
  void setCurrentValue(const QVariant&) override {}
  // The maximum is reported whenever traits exist, even with no value; the minimum is fixed at 0
  // and the step at 1.
  QVariant maximumValue() const override {
    const AccessibleTraits* t = FindTraits(widget());
    return t != nullptr ? QVariant(t->maximum) : QVariant();
  }
  QVariant minimumValue() const override { return QVariant(0.0); }
  QVariant minimumStepSize() const override { return QVariant(1.0); }

 private:
  // Top-level windows parented to the widget, such as its dialogs, and controls left out of the
  // tree are both skipped, so neither appears among the children.
  std::vector<QWidget*> Children() const {
    std::vector<QWidget*> out;
    for (QObject* object : widget()->children()) {
      if (!object->isWidgetType()) continue;
      auto* child = static_cast<QWidget*>(object);
      if (child->isWindow() || LeftOut(child)) continue;
      out.push_back(child);
    }
    return out;
  }
};

// Roles are chosen in order: painted classes first, then any widget with traits, then the main
// window class, then dialogs; StandardControlOnScreen decides for everything else.
QAccessibleInterface* GameInterfaces(const QString& key, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // Painted controls always answer through the game's interface, which reads
  // their traits at each question: traits given later still count.
  if (key == QLatin1String("tavik::Panel3D") || key == QLatin1String("tavik::Shape")) {
    return new GameControl(widget, QAccessible::StaticText);
  }
  // A widget of another class that already has traits is treated as one of the game's controls;
  // through role(), its traits' role replaces Client.
  if (FindTraits(widget) != nullptr) return new GameControl(widget, QAccessible::Client);
  if (key == QLatin1String("tavik::Zizadi95")) return new GameControl(widget, QAccessible::Window);
  // Every dialog, the game's and the message boxes, says whether it is modal.
  if (qobject_cast<QDialog*>(widget) != nullptr &&
      key == QLatin1String(widget->metaObject()->className())) {
    // Comparing with the widget's own class name means a dialog is taken on the key of its most
    // derived class, not on the key of a base class such as QDialog.
    return new GameControl(widget, QAccessible::Dialog);
  }
  return StandardControlOnScreen(key, object);
}

}  // namespace

// The first call creates the holder. Later calls find it and return the same traits, so settings
// made through separate calls add up.
AccessibleTraits& Traits(QWidget* widget) {
  TraitsHolder* holder = FindHolder(widget);
  if (holder == nullptr) {
    holder = new TraitsHolder(widget);
    // A standard control asked about before it had traits keeps Qt's own
    // interface in the cache: it is dropped, and made again as the game's.
    QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(widget);
    // Only an interface of another kind is dropped; a GameControl already in the cache reads the
    // new traits by itself at the next question.
    if (cached != nullptr && dynamic_cast<GameControl*>(cached) == nullptr) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
    }
  }
  return holder->traits;
}

void HideFromTree(QWidget* widget) {
  Traits(widget).hidden = true;
}

void SetName(QWidget* widget, const QString& name) {
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

void SetDescription(QWidget* widget, const QString& description) {
  if (widget->accessibleDescription() != description) {
    widget->setAccessibleDescription(description);
  }
}

void SetStates(QWidget* widget, bool checked, bool unavailable) {
  AccessibleTraits& t = Traits(widget);
  QAccessible::State changed;
  // A change of the checked state is told only for checkable controls; for an uncheckable control
  // the flag is stored silently.
  if (t.checkable && t.checked != checked) changed.checked = true;
  if (t.unavailable != unavailable) changed.disabled = true;
  t.checked = checked;
  t.unavailable = unavailable;
  // The traits are stored before this test, so a later question sees the new states even when no
  // event was sent because accessibility was inactive.
  if ((changed.checked || changed.disabled) && QAccessible::isActive()) {
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
  }
}

void SetValue(QWidget* widget, std::optional<double> value, double maximum) {
  AccessibleTraits& t = Traits(widget);
  // Compares the optionals, so going from no value to a value, or back, counts as a change. Only a
  // change to a present value sends an event.
  const bool changed = t.value != value;
  t.value = value;
  t.maximum = maximum;
  // quiet_value suppresses the event but not the stored value, which currentValue and the Value
  // text still read.
  if (changed && value && !t.quiet_value && QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(widget, *value);
    QAccessible::updateAccessibility(&event);
  }
}

FocusFrame::FocusFrame(QWidget* window) : QWidget(window) {
  setObjectName(QStringLiteral("FocusMark"));
  // Mouse clicks pass through to the control underneath, and no background is filled, so only the
  // lines drawn in paintEvent cover the control.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  HideFromTree(this);
  hide();
}

void FocusFrame::Follow(QWidget* focused) {
  // A control in another window, or no control, hides the frame, since its coordinates would mean
  // nothing in this window.
  if (focused == nullptr || focused->window() != window()) {
    hide();
    return;
  }
  // The control's origin, mapped into the frame's parent, gives the frame the same rectangle as
  // the control.
  setGeometry(QRect(focused->mapTo(parentWidget(), QPoint(0, 0)), focused->size()));
  raise();
  show();
  update();
}

void FocusFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Shrunk by one pixel on the right and bottom, because a one-pixel outline at full size would
  // fall partly outside the widget.
  const QRect frame = rect().adjusted(0, 0, -1, -1);
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(frame);
  // The dotted black line drawn over the solid white one leaves alternating black and white dots,
  // visible on both dark and light controls.
  painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
  painter.drawRect(frame);
  painter.drawRect(frame.adjusted(1, 1, -1, -1));
}

void InstallAccessibility() {
  // A function-local static is initialised once, so the factory is installed on the first call
  // only.
  static const bool installed = [] {
    QAccessible::installFactory(GameInterfaces);
    return true;
  }();
  (void)installed;
}

namespace {

constexpr char kPendingAnnouncement[] = "tavik_pending_announcement";
const QString kNotificationName = QStringLiteral("AnnonceDite");

QWidget* Notification(QWidget* area) {
  return area->findChild<QWidget*>(kNotificationName, Qt::FindDirectChildrenOnly);
}

void Speak(QWidget* area) {
  const QString said = area->property(kPendingAnnouncement).toString();
  // The pending text is cleared before speaking, so an Announce made after this point starts a new
  // batch with its own timer.
  area->setProperty(kPendingAnnouncement, QVariant());
  QWidget* notification = Notification(area);
  // Nothing is said for an area that MakeAnnouncer never equipped with a notification.
  if (said.isEmpty() || notification == nullptr) return;
  // Shown again, so that the same words twice (two time-outs in a row) are
  // said twice.
  notification->hide();
  // SetName changes the name only when it differs; the hide and show around it make even an
  // unchanged name appear again.
  SetName(notification, said);
  notification->setGeometry(area->rect());
  notification->show();
}

}  // namespace

void MakeAnnouncer(QWidget* area) {
  Traits(area).role = QAccessible::StatusBar;
  // A second call only sets the role again; each area gets its notification once.
  if (Notification(area) != nullptr) return;
  auto* notification = new QWidget(area);
  notification->setObjectName(kNotificationName);
  notification->setAttribute(Qt::WA_TransparentForMouseEvents);
  notification->setAttribute(Qt::WA_NoSystemBackground);
  notification->setFocusPolicy(Qt::NoFocus);
  Traits(notification).role = QAccessible::Notification;
  notification->hide();
}

QWidget* LastAnnouncement(QWidget* area) {
  QWidget* notification = Notification(area);
  // An empty name means nothing has been said yet, because Speak names the notification before
  // showing it.
  return notification != nullptr && !notification->accessibleName().isEmpty() ? notification
                                                                              : nullptr;
}

void Announce(QWidget* area, const QString& sentence) {
  const QString pending = area->property(kPendingAnnouncement).toString();
  area->setProperty(kPendingAnnouncement,
                    pending.isEmpty() ? sentence : pending + QStringLiteral(". ") + sentence);
  // Only the first sentence of a batch starts a zero-delay timer; later ones are appended before
  // it fires. "A" then "B" is spoken once, as "A. B".
  if (!pending.isEmpty()) return;
  // The timer fires once control is back in the event loop; the guard skips Speak if the area has
  // been deleted by then.
  QPointer<QWidget> guarded(area);
  QTimer::singleShot(0, area, [guarded] {
    if (guarded) Speak(guarded);
  });
}

}  // namespace tavik::ui
