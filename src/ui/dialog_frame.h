// SPDX-License-Identifier: GPL-3.0-or-later
// What the game's dialogs share: the grey fixed-size modal frame they open
// in, the model's texts as Qt strings, named controls placed in twips, the
// large letter cells of a word, and the grooves along the button row.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/model.h"
#include "ui/accessibility.h"
#include "ui/twips.h"

class QLabel;

namespace tavik {

class Panel3D;

namespace ui {

// The grey of the dialogs, and the dark line of their grooves.
inline constexpr Colour kDialogGrey = kLightGrey;
inline constexpr Colour kGrooveDark = 0x00404040;

// A fixed border with a title and no buttons of its own, as most dialogs
// have; the language choice has no title bar, the file chooser a close box.
inline constexpr Qt::WindowFlags kTitleOnly =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

struct DialogFrame {
  const char* name;  // the object name, as the game names the window
  int width;         // twips
  int height;        // twips
  Qt::WindowFlags flags = kTitleOnly;
};

// Names the dialog and makes it modal, of a fixed size, in its frame, on the
// dialogs' grey, with the game's own colours; its texts fit their controls
// when it is shown, and its controls show their focus from the start.
void SetUpDialogFrame(QDialog* dialog, const DialogFrame& frame);

// Fits the texts of the window it watches into their controls each time the
// window is shown.
class CaptionFitter : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Names a control and places it, all four numbers in twips.
template <typename W>
W* Place(W* widget, const QString& name, int left, int top, int width, int height) {
  widget->setObjectName(name);
  widget->setGeometry(TwipsRect(left, top, width, height));
  return widget;
}

// One of the raised cells a word is shown in, Relief(index), and the large
// letter it holds, Saisie1(index): 600 twips right of the cell before, at
// `top` (twips) in `frame`.
struct LetterCell {
  Panel3D* cell;
  QLabel* letter;
};
LetterCell AddLetterCell(QWidget* frame, int index, int top);

// The N cells of a word, side by side from the left of `frame`.
template <size_t N>
void AddLetterCells(QWidget* frame, int top, std::array<Panel3D*, N>& cells,
                    std::array<QLabel*, N>& letters) {
  for (size_t k = 0; k < N; ++k) {
    const LetterCell added = AddLetterCell(frame, static_cast<int>(k), top);
    cells[k] = added.cell;
    letters[k] = added.letter;
  }
}

// Paints the three grooves that run along a dialog's button row, 60 twips
// apart from `top`, from `left` to `right` (twips); call it from the
// dialog's paintEvent, after the dialog's own.
void PaintButtonGrooves(QWidget* dialog, int left, int right, int top);

}  // namespace ui
}  // namespace tavik
