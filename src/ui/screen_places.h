// SPDX-License-Identifier: GPL-3.0-or-later
// Places told to assistive technology in the screen's pixels. The toolkit's
// accessibility bridge reports positions in the toolkit's units, and the
// desktop counts in the screen's pixels: the two differ when the game is
// scaled (QT_SCALE_FACTOR=2 on X11), where the screen keeps its corner and
// the rest is scaled from it. Elsewhere (Wayland) no global position exists
// and places are left as they are.
#pragma once

#include <QAccessible>
#include <QPoint>
#include <QRect>
#include <QString>

class QObject;
class QWidget;

namespace tavik::ui {

// A place on the screen in the toolkit's units, as the screen shows it.
QRect OnScreen(const QWidget* widget, const QRect& logical);
// A point of the screen in its pixels, in the toolkit's units.
QPoint InToolkitUnits(const QWidget* widget, const QPoint& native);

// The child of `parent` drawn at a point of the screen (in its pixels), the
// last one drawn on top; none outside every child.
QAccessibleInterface* ChildDrawnAt(const QAccessibleInterface* parent, const QPoint& native);

// Qt's own interface of a standard control (buttons, check boxes, fields,
// lists, the help window's text), unchanged but for its places and those of
// its characters, which it gives and takes in the screen's pixels. Null when the game is not scaled
// or for a widget Qt has no interface for.
QAccessibleInterface* StandardControlOnScreen(const QString& key, QObject* object);

}  // namespace tavik::ui
