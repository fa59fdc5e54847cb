// SPDX-License-Identifier: GPL-3.0-or-later
// Opens a help page: the game names its help files without an extension, and
// on Linux they are HTML pages shown by the desktop's handler, or by the
// game's own help window where the desktop has none that can.
#pragma once

#include <QString>

class QWidget;

namespace tavik {

// Adds ".html" to the path and, when that file exists, starts program with
// the page's absolute path as its only argument, without waiting for it. No
// shell is involved, so no file name can change what runs. When the program
// cannot start, or ends with a failure before anything it showed took the
// focus from the game (no browser installed, or none answering), the page
// shows in the game's own help window, which closes with `owner`. False only
// when the page is missing; the caller reports it.
bool OpenHelp(const QString& path_without_extension,
              const QString& program = QStringLiteral("xdg-open"), QWidget* owner = nullptr);

}  // namespace tavik
