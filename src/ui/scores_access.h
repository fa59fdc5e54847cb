// SPDX-License-Identifier: GPL-3.0-or-later
// The scores window as a screen reader reads it: a table of ten rows and
// five columns, the column titles as its headers, each cell telling its
// column and its rank. The painted titles and columns it stands for are
// left out of the tree; the table reads the columns' rows at each question,
// so that it follows what they show.
#pragma once

#include <span>

class QWidget;

namespace tavik {

class Panel3D;

namespace ui {

class ScoreColumn;

void ShowScoresAsTable(QWidget* dialog, std::span<Panel3D* const> titles,
                       std::span<ScoreColumn* const> columns, bool english);

}  // namespace ui
}  // namespace tavik
