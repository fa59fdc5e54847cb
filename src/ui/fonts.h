// The game's fonts: its sans-serif captions and the few symbol-font captions,
// which Linux shows as Unicode symbols.
#pragma once

#include <QFont>
#include <QString>

namespace tavik {

// The game's "MS Sans Serif" at the given point size: the system sans-serif.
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

}  // namespace tavik
