// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures, compiled into the program from src/ui/pictures.
#pragma once

#include <QGuiApplication>
#include <QPixmap>
#include <QString>

namespace tavik {

// The picture ":/pictures/<name>.png"; on a screen that scales by more than
// one, its "@2x" version where there is one, so that it stays sharp.
inline QPixmap GamePicture(const QString& name) {
  const QString base = QStringLiteral(":/pictures/") + name;
  if (qApp != nullptr && qApp->devicePixelRatio() > 1.0) {
    QPixmap sharp(base + QStringLiteral("@2x.png"));
    if (!sharp.isNull()) {
      sharp.setDevicePixelRatio(2.0);
      return sharp;
    }
  }
  return QPixmap(base + QStringLiteral(".png"));
}

}  // namespace tavik
