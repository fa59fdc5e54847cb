// SPDX-License-Identifier: GPL-3.0-or-later
// The game's controls as assistive technology sees them. The controls the
// game paints itself (3-D panels, shapes, labels standing for something
// else) carry a small set of traits: their role, their states, what pressing
// them does, where they are when their widget lies elsewhere, and whether
// they are left out of the tree because a neighbour already tells what they
// show. Standard controls keep Qt's own interfaces and only get names; when
// the game is scaled, those tell their places in screen pixels
// (ui/screen_places.h), as the game's own do.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string_view>

namespace tavik::ui {

// A text of the game (UTF-8) as Qt shows it.
inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The name of one control of an array, as the game names it: "Relief(3)".
inline QString Indexed(std::string_view name, int index) {
  return QStringLiteral("%1(%2)").arg(Q(name)).arg(index);
}

struct AccessibleTraits {
  QAccessible::Role role = QAccessible::StaticText;
  // Left out of its parent's children and reported invisible.
  bool hidden = false;
  bool checkable = false;
  bool checked = false;
  // Takes the letters the player types (the input row).
  bool editable = false;
  // Shown but not usable at the moment.
  bool unavailable = false;
  // What the press action does; none when the control takes no press.
  std::function<void()> press;
  // The place on the screen, when the widget itself lies elsewhere.
  std::function<QRect()> screen_rect;
  // A value and its range, for the displays that count.
  std::optional<double> value;
  double maximum = 0;
  // A value that changes on its own (the countdown) is read when asked for,
  // never told at each change: a reader would say it every few seconds.
  bool quiet_value = false;
};

// The traits of a control, created on first use; the control then answers
// through the game's own interface.
AccessibleTraits& Traits(QWidget* widget);
// Leaves a control out of the tree.
void HideFromTree(QWidget* widget);
// Names a control: a name that changes is told to the screen reader.
void SetName(QWidget* widget, const QString& name);
void SetDescription(QWidget* widget, const QString& description);
// Tells the screen reader the states of a control may have changed; only a
// real change is sent.
void SetStates(QWidget* widget, bool checked, bool unavailable);
void SetValue(QWidget* widget, std::optional<double> value, double maximum);

// A dotted frame drawn over the painted control that has the keyboard focus,
// on top of the window; the mouse goes through it, the tree leaves it out.
class FocusFrame : public QWidget {
 public:
  explicit FocusFrame(QWidget* window);
  // Frames the control, or hides for none.
  void Follow(QWidget* focused);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Registers the interfaces with Qt; runs once however often it is called.
void InstallAccessibility();

// Makes `area` the status area the announcements are spoken from. Each one
// shows a notification inside it, named by what is said: a screen reader
// speaks a notification as it appears, whatever has the focus, and says no
// role before the words of one that lies in a status area. The sentences of
// one step of the game (the marks of a row, the word found, the ball drawn)
// are said together, joined by ". ", once the step is over and the game is
// back in its event loop, where a reader's questions are answered.
void MakeAnnouncer(QWidget* area);
void Announce(QWidget* area, const QString& sentence);
// The notification of the last thing said, null before the first.
QWidget* LastAnnouncement(QWidget* area);

}  // namespace tavik::ui
