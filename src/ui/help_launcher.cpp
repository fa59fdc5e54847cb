// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_launcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QWidget>
#include <memory>

#include "ui/help_window.h"

namespace tavik {
namespace {

// A handler that fails later than this had shown the page (a browser run in
// the foreground and closed with an error): the game's window is not opened
// then.
constexpr qint64 kHandlerFailureWindowMs = 20000;

}  // namespace

bool OpenHelp(const QString& path_without_extension, const QString& program, QWidget* owner) {
  const QFileInfo page(path_without_extension + QStringLiteral(".html"));
  if (!page.isFile()) return false;
  const QString file = page.absoluteFilePath();
  const QPointer<QWidget> window_owner(owner);

  // The handler is watched, not waited for: its exit status tells whether
  // it found something to show the page with.
  auto* handler = new QProcess(owner ? static_cast<QObject*>(owner) : QCoreApplication::instance());
  handler->setProgram(program);
  // An absolute path starts with '/', so the program cannot take it for an
  // option even if the directory's name starts with '-'.
  handler->setArguments({file});
  handler->setStandardOutputFile(QProcess::nullDevice());
  handler->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  QObject::connect(handler, &QProcess::errorOccurred, handler,
                   [handler, file, window_owner](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     ShowHelpWindow(file, window_owner);
                     handler->deleteLater();
                   });
  QObject::connect(handler, &QProcess::finished, handler,
                   [handler, file, window_owner, clock](int code, QProcess::ExitStatus status) {
                     const bool failed = status != QProcess::NormalExit || code != 0;
                     if (failed && clock->elapsed() < kHandlerFailureWindowMs) {
                       ShowHelpWindow(file, window_owner);
                     }
                     handler->deleteLater();
                   });
  handler->start();
  return true;
}

}  // namespace tavik
