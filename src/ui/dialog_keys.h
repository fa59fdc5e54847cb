// SPDX-License-Identifier: GPL-3.0-or-later
// What the game's dialogs share for a player without a mouse or without
// sight: Tab in reading order, one Tab stop for each group of options or of
// painted cells with the arrow keys inside it, a focus mark on every control
// from the moment a dialog opens, one control reporting the focus at a time,
// and the words a screen reader says in the game's language. Each dialog
// names its own controls with these, from the members it holds, as it
// builds them and each time it shows the model again.
#pragma once

#include <QAccessible>
#include <QString>
#include <span>
#include <vector>

#include "windows/spoken.h"

class QAbstractItemView;
class QButtonGroup;
class QLabel;
class QWidget;

namespace tavik {

class Game;
class Panel3D;

namespace ui {

// Whether the game speaks English now; the settings may switch the language
// while a dialog is open.
bool SpeaksEnglish(const Game& game);
// A text of the screen reader's own, in the given language.
QString Said(Say id, bool english);
// "label: value", with the space French puts before the colon.
QString Labelled(const QString& label, const QString& value, bool english);

// A press that reaches a painted panel's own handlers as a click of the mouse.
void PressPanel(Panel3D* panel);
// A painted panel that acts as a button: its role and a press action for a
// screen reader; with `space_presses` it takes the focus from Tab and Space
// presses it.
void MakePanelButton(Panel3D* panel, QAccessible::Role role = QAccessible::Button,
                     bool space_presses = false);

// Painted cells laid out in rows of `columns`: one Tab stop, the first cell;
// the arrow keys, Home and End move among them, Space presses the one with
// the focus.
void MoveArrowsThrough(QWidget* owner, std::vector<Panel3D*> cells, int columns);

// The options of one group: one Tab stop, the checked option (the first
// when none is); Left and Up choose the one before, Right and Down the one
// after, whichever way the group is laid out.
void ChooseOptionsWithArrows(QButtonGroup* group);

// Orders Tab by reading order: group box after group box, each at its place,
// and inside a group line after line. Controls out of sight (those that only
// park the focus) keep their place; disabled and hidden ones take theirs, so
// that they come in order once enabled or shown.
void TabInReadingOrder(QWidget* dialog);

// Makes every control of the dialog show its focus from the dialog's first
// moment, not only after the first Tab; painted panels and scroll bars,
// which draw none of their own, get a dotted frame.
void ShowFocusMarks(QWidget* dialog);

// An item view reports its current item as focused even while another
// control has the focus: the view keeps a current item only while it has
// the focus, and finds it again, without choosing anything, when it gets it
// back (the selected item, or else the first).
void CurrentItemOnlyWithFocus(QAbstractItemView* view);

// The large letter cells of a word with their letters: "letter 2: A"; the
// letters themselves are left out of the tree.
void NameLetterCells(std::span<Panel3D* const> cells, std::span<QLabel* const> letters,
                     bool english);

}  // namespace ui
}  // namespace tavik
