#include "ui/help_launcher.h"

#include <QFileInfo>
#include <QProcess>

namespace tavik {

bool OpenHelp(const QString& path_without_extension, const QString& program) {
  const QFileInfo page(path_without_extension + QStringLiteral(".html"));
  if (!page.isFile()) return false;
  // An absolute path starts with '/', so the program cannot take it for an
  // option even if the directory's name starts with '-'.
  return QProcess::startDetached(program, {page.absoluteFilePath()});
}

}  // namespace tavik
