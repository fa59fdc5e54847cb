// Opens a help page: the game names its help files without an extension, and
// on Linux they are HTML pages shown by the desktop's browser.
#pragma once

#include <QString>

namespace tavik {

// Adds ".html" to the path and, when that file exists, starts program with
// the page's absolute path as its only argument, without waiting for it. No
// shell is involved, so no file name can change what runs. False when the
// page is missing or the program cannot be started; the caller reports it.
bool OpenHelp(const QString& path_without_extension,
              const QString& program = QStringLiteral("xdg-open"));

}  // namespace tavik
