// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_launcher.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QWidget>
#include <memory>

#include "ui/help_window.h"

namespace tavik {

bool OpenHelp(const QString& path_without_extension, const QString& program, QWidget* owner) {
  const QFileInfo page(path_without_extension + QStringLiteral(".html"));
  if (!page.isFile()) return false;
  const QString file = page.absoluteFilePath();
  const QPointer<QWidget> window_owner(owner);

  // The handler is watched, not waited for: its exit status tells whether
  // it found something to show the page with.
  auto* handler = new QProcess(owner ? static_cast<QObject*>(owner) : QGuiApplication::instance());
  handler->setProgram(program);
  // An absolute path starts with '/', so the program cannot take it for an
  // option even if the directory's name starts with '-'.
  handler->setArguments({file});
  handler->setStandardOutputFile(QProcess::nullDevice());
  handler->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Whatever the handler showed took the player's focus from the game: a
  // handler that fails after that (a browser run in the foreground and
  // closed with an error, minutes later) had shown the page, and the game's
  // window is not opened then. One that fails while the game kept the focus
  // showed nothing, however long it tried.
  auto shown_elsewhere = std::make_shared<bool>(false);
  QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, handler,
                   [shown_elsewhere](Qt::ApplicationState state) {
                     if (state != Qt::ApplicationActive) *shown_elsewhere = true;
                   });
  QObject::connect(handler, &QProcess::errorOccurred, handler,
                   [handler, file, window_owner](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     ShowHelpWindow(file, window_owner);
                     handler->deleteLater();
                   });
  QObject::connect(
      handler, &QProcess::finished, handler,
      [handler, file, window_owner, shown_elsewhere](int code, QProcess::ExitStatus status) {
        const bool failed = status != QProcess::NormalExit || code != 0;
        if (failed && !*shown_elsewhere) ShowHelpWindow(file, window_owner);
        handler->deleteLater();
      });
  handler->start();
  return true;
}

}  // namespace tavik
