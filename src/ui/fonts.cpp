#include "ui/fonts.h"

#include <QStringList>

namespace tavik {

QFont SansFont(double point_size, bool bold) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(point_size);
  font.setBold(bold);
  return font;
}

QFont SymbolFont(double point_size, bool bold) {
  // DejaVu Sans, which every Debian desktop has, holds all four symbols; name
  // it first so the fallback machinery is not needed where it is installed.
  QFont font = SansFont(point_size, bold);
  font.setFamilies(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
  return font;
}

QString WingdingsText(unsigned char code) {
  switch (code) {
    case 'w':
      return QString(QChar(0x25C6));  // black diamond
    case '>':
      return QString(QChar(0x2707));  // tape drive
    case 0xEF:
      return QString(QChar(0x21E6));  // leftwards white arrow
    case 0xFC:
      return QString(QChar(0x2714));  // heavy check mark
    case 0xFB:
      return QString(QChar(0x2718));  // heavy ballot x
    default:
      return QString(QChar(code));
  }
}

}  // namespace tavik
