// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

namespace tavik {

QFont SansFont(double point_size, bool bold) {
  // The windows were drawn for a narrow sans-serif: Liberation Sans has its
  // metrics. The system sans-serif stands in where it is not installed.
  QFont font;
  font.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")});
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

QFont FittingFont(const QFont& font, const QString& text, int width) {
  QFont fitted = font;
  double size = font.pointSizeF();
  if (size <= 0) return font;  // a font sized in pixels is left alone
  while (QFontMetricsF(fitted).horizontalAdvance(text) > width && size > 5.0) {
    size -= 0.25;
    fitted.setPointSizeF(size);
  }
  return fitted;
}

namespace {

// The property that keeps a control's font as the window set it, before any
// fitting.
constexpr char kDesignFont[] = "tavikDesignFont";

QString WithoutMnemonics(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text;
}

// The room of a check box or an option: the style's place for the text.
int ButtonContentsWidth(const QAbstractButton* button, QStyle::SubElement element) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  return button->style()->subElementRect(element, &option, button).width();
}

}  // namespace

TextRoom TextRoomOf(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    const QString text = label->text();
    if (text.isEmpty() || label->wordWrap() || text.contains(QLatin1Char('\n')) ||
        Qt::mightBeRichText(text) || label->textFormat() == Qt::RichText) {
      return {};
    }
    const int indent = label->indent() > 0 ? label->indent() : 0;
    return {text, label->contentsRect().width() - 2 * label->margin() - indent};
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    const QString text = WithoutMnemonics(button->text());
    if (text.isEmpty()) return {};
    if (qobject_cast<const QCheckBox*>(button)) {
      return {text, ButtonContentsWidth(button, QStyle::SE_CheckBoxContents)};
    }
    if (qobject_cast<const QRadioButton*>(button)) {
      return {text, ButtonContentsWidth(button, QStyle::SE_RadioButtonContents)};
    }
    if (qobject_cast<const QPushButton*>(button)) {
      // The style draws a button's text within its contents, less a little
      // air each side.
      const int air = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
      return {text, ButtonContentsWidth(button, QStyle::SE_PushButtonContents) - air / 2};
    }
    return {};
  }
  if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
    const QString text = WithoutMnemonics(frame->title());
    if (text.isEmpty()) return {};
    // The title starts a little in from the frame's left end and must end
    // before its right one.
    return {text, frame->width() - 16};
  }
  return {};
}

QString ElidedPath(const QString& path, const QFont& font, double room) {
  const QFontMetricsF metrics(font);
  if (metrics.horizontalAdvance(path) <= room) return path;
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  if (slash >= 0) {
    const QString name = path.mid(slash);  // with its slash
    const double left = room - metrics.horizontalAdvance(name);
    const QString folders = metrics.elidedText(path.left(slash), Qt::ElideMiddle, left);
    // An elided text that kept nothing of the folders is the ellipsis alone,
    // or nothing at all when even that did not fit.
    if (!folders.isEmpty()) return folders + name;
  }
  return metrics.elidedText(path, Qt::ElideLeft, room);
}

void FitCaptions(QWidget* window) {
  const QList<QWidget*> controls = window->findChildren<QWidget*>();
  for (QWidget* control : controls) {
    const TextRoom text = TextRoomOf(control);
    if (text.room < 0) continue;
    const QVariant kept = control->property(kDesignFont);
    const QFont design = kept.isValid() ? kept.value<QFont>() : control->font();
    const QFont fitted = FittingFont(design, text.text, text.room);
    if (fitted == control->font()) continue;
    if (!kept.isValid()) control->setProperty(kDesignFont, design);
    control->setFont(fitted);
  }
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
