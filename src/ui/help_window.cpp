// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_window.h"

#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QScrollBar>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/dialog_keys.h"

namespace tavik {
namespace {

// The window's own colours, whatever the desktop's theme: the page's paper
// and ink, and the colours of its links.
QPalette HelpPalette() {
  QPalette palette = GamePalette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Base, QColor(0xFD, 0xFD, 0xF8));
    palette.setColor(group, QPalette::Text, QColor(0x20, 0x20, 0x20));
    palette.setColor(group, QPalette::LinkVisited, QColor(0x60, 0x00, 0x80));
  }
  return palette;
}

// Whether a page is in English, as its html element says.
bool EnglishPage(const QString& file) {
  QFile page(file);
  if (!page.open(QIODevice::ReadOnly)) return false;
  return page.read(512).contains("lang=\"en");
}

QPointer<HelpWindow>& Current() {
  static QPointer<HelpWindow> window;
  return window;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("Aide"));
  setAttribute(Qt::WA_DeleteOnClose);
  setPalette(HelpPalette());
  setAutoFillBackground(true);
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("AideTexte"));
  browser_->setPalette(HelpPalette());
  // The page's parser colours its links as the desktop's palette says, not
  // the browser's: the page's own style gives them the game's link colour
  // (dark blue, over 13:1 on the paper).
  browser_->document()->setDefaultStyleSheet(
      QStringLiteral("a { color: %1; }").arg(HelpPalette().color(QPalette::Link).name()));
  // Links within the page move through it; a link out of it goes to the
  // desktop.
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  close->setContext(Qt::WindowShortcut);
  connect(close, &QShortcut::activated, this, &QWidget::close);

  QSize size(760, 640);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  }
  resize(size);
}

void HelpWindow::ShowPage(const QString& file) {
  browser_->setSource(QUrl::fromLocalFile(file));
  QString title = browser_->documentTitle();
  if (title.isEmpty()) title = QStringLiteral("Tavik 98");
  setWindowTitle(title);
  setAccessibleName(title);
  browser_->setAccessibleName(title);
  const bool english = EnglishPage(file);
  ui::SetName(browser_->verticalScrollBar(), ui::Said(Say::kVerticalScrollBar, english));
  ui::SetName(browser_->horizontalScrollBar(), ui::Said(Say::kHorizontalScrollBar, english));
  browser_->setFocus(Qt::OtherFocusReason);
}

void ShowHelpWindow(const QString& file, QWidget* owner) {
  QPointer<HelpWindow>& window = Current();
  if (!window) window = new HelpWindow(owner);
  window->ShowPage(file);
  window->show();
  window->raise();
  window->activateWindow();
}

HelpWindow* ShownHelpWindow() {
  HelpWindow* window = Current();
  return window && window->isVisible() ? window : nullptr;
}

}  // namespace tavik
