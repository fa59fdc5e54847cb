// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own help window: the help page in Qt's rich-text browser, for
// desktops where nothing else can show it.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace tavik {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // A window of its own that closes with `owner` (none: a free window).
  explicit HelpWindow(QWidget* owner = nullptr);

  // Shows the HTML page at the absolute path, from its top.
  void ShowPage(const QString& file);

  QTextBrowser* browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};

// Shows the page in the game's help window, opening it the first time and
// bringing it forward after; the window closes with `owner`.
void ShowHelpWindow(const QString& file, QWidget* owner);

// The help window on screen, if any.
HelpWindow* ShownHelpWindow();

}  // namespace tavik
