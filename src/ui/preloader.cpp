// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preloader.h"

#include <QFontDatabase>
#include <QImage>

namespace tavik {

StartupPreloader::StartupPreloader() {
  thread_ = std::thread([] {
    // Reading one picture loads every decoder: a picture format is looked
    // for among all of them before the built-in ones.
    [[maybe_unused]] const QImage picture(QStringLiteral(":/pictures/tavik98.png"));
    // The font database is filled once for the whole program.
    QFontDatabase::families();
  });
}

StartupPreloader::~StartupPreloader() {
  thread_.join();
}

}  // namespace tavik
