// SPDX-License-Identifier: GPL-3.0-or-later
// The game's dialogs for a player without a mouse or without sight: every
// control named by what it does, in the game's language; the scores as a
// table; Tab in reading order, group by group; arrow keys inside the groups
// of painted cells (the palette, the dictionary's letter keys). Applied to
// each dialog as it is shown, and again after each key or click in it, so
// that names follow what the dialog shows.
#pragma once

#include <functional>

class QWidget;

namespace tavik::ui {

// Watches the application for the game's dialogs; runs once however often
// it is called. `english` tells the game's language at each moment.
void DescribeDialogs(std::function<bool()> english);

// Names the controls of a shown dialog and sets its keyboard paths now.
void DescribeDialog(QWidget* dialog);

}  // namespace tavik::ui
