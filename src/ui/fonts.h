// SPDX-License-Identifier: GPL-3.0-or-later
// The game's fonts: its sans-serif captions and the few symbol-font captions,
// which Linux shows as Unicode symbols.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace tavik {

// The game's "MS Sans Serif" at the given point size: Liberation Sans, whose
// metrics the windows' sizes fit, or the system sans-serif without it.
QFont SansFont(double point_size, bool bold = false);

// The font for captions written in the symbol font: a sans-serif that carries
// the symbols WingdingsText returns.
QFont SymbolFont(double point_size, bool bold = false);

// The Unicode text of one character of the symbol font: 'w' the small diamond
// of the ball cells, 0xEF the hollow left arrow, 0xFC the check mark, 0xFB the
// ballot cross, '>' the tape drive of the try-out buttons. Any other code is
// returned as its Latin-1 character, so a symbol without an entry shows as a
// letter rather than vanishing.
QString WingdingsText(unsigned char code);

// `font`, made smaller by quarter points (down to 5 points) until `text`,
// one line of it, is no wider than `width` pixels; `font` itself when the
// text fits.
QFont FittingFont(const QFont& font, const QString& text, int width);

// The room (pixels) a label, button, check box, option or frame title leaves
// for its text, and that text as drawn (mnemonic marks dropped); a room of -1
// for a control that shows no single line of text.
struct TextRoom {
  QString text;
  int room = -1;
};
TextRoom TextRoomOf(const QWidget* control);

// A file path as it fits `room` pixels in the font: whole when it fits;
// else its folders lose letters in their middle ("/home/…/sounds/") and the
// file name stays whole; a file name too wide alone loses its beginning.
QString ElidedPath(const QString& path, const QFont& font, double room);

// Fits every text of the window's controls into its room: a control whose
// text is wider than its room at the design's size gets a smaller font, and
// gets the design's size back once its text fits again. The windows call it
// whenever their texts change.
void FitCaptions(QWidget* window);

}  // namespace tavik
