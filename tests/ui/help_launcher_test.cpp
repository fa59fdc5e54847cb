// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the help page through a stand-in for the desktop's opener that
// records what it was given, and the game's own help window where no opener
// can show the page.
#include "ui/help_launcher.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <algorithm>
#include <memory>

#include "desktop_colours.h"
#include "ui/colors.h"
#include "ui/help_window.h"
#include "x_client.h"

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
  file.write(bytes);
}

}  // namespace

class HelpLauncherTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;  // fresh for every case
  QString opener_;                      // the recording script
  QString record_;  // what it writes: the argument count, then one argument a line

  QByteArray WaitForRecord() {
    [&] { QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record_), 10000); }();
    QFile file(record_);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
  }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    opener_ = dir_->filePath(QStringLiteral("opener.sh"));
    record_ = dir_->filePath(QStringLiteral("record"));
    QFile::remove(record_);
    // Written under another name and renamed, so the test never reads half.
    WriteFile(opener_, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + record_.toUtf8() +
                           ".part\" && mv \"" + record_.toUtf8() + ".part\" \"" + record_.toUtf8() +
                           "\"\n");
    QFile::setPermissions(opener_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  void cleanup() { dir_.reset(); }

  void opensTheHtmlPage_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << QStringLiteral("game");
    // Shell syntax in the directory name must reach the opener as text.
    QTest::newRow("shell characters") << QStringLiteral("it's $(touch pwned); `touch pwned2` & x");
    QTest::newRow("leading dash") << QStringLiteral("-game");
  }
  void opensTheHtmlPage() {
    QFETCH(QString, folder);
    QVERIFY(QDir(dir_->path()).mkpath(folder));
    const QString base = dir_->filePath(folder + QStringLiteral("/tavik98_UK"));
    WriteFile(base + QStringLiteral(".html"), "<html></html>");

    QVERIFY(tavik::OpenHelp(base, opener_));
    const QByteArray record = WaitForRecord();
    QCOMPARE(QString::fromUtf8(record), QStringLiteral("1\n") + base + QStringLiteral(".html\n"));
    // The opener succeeded: the game's own window stays shut.
    QTest::qWait(300);
    QVERIFY(!tavik::ShownHelpWindow());
    QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("pwned"))));
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned2"))));
  }

  void relativePathIsMadeAbsolute() {
    // A path starting with '-' relative to the working directory would read
    // as an option; the opener always gets an absolute path.
    WriteFile(dir_->filePath(QStringLiteral("-x.html")), "<html></html>");
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_->path()));
    const bool started = tavik::OpenHelp(QStringLiteral("-x"), opener_);
    QDir::setCurrent(previous);
    QVERIFY(started);
    QCOMPARE(QString::fromUtf8(WaitForRecord()),
             QStringLiteral("1\n") +
                 QDir(dir_->path()).absoluteFilePath(QStringLiteral("-x.html")) +
                 QStringLiteral("\n"));
  }

  // No opener, or one that fails (xdg-open without a browser ends with 3):
  // the page shows in the game's window, its links move through it, and
  // Escape closes it.
  void ownWindowWhenNoOpenerCanShowThePage_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("no opener installed") << QStringLiteral("/nonexistent/xdg-open");
    QTest::newRow("opener fails") << QStringLiteral("failing");
  }
  void ownWindowWhenNoOpenerCanShowThePage() {
    QFETCH(QString, program);
    if (program == QLatin1String("failing")) {
      program = dir_->filePath(QStringLiteral("failing.sh"));
      WriteFile(program, "#!/bin/sh\necho 'no method available' >&2\nexit 3\n");
      QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // On a dark desktop, the window keeps its own paper and ink.
    const tavik::test::DarkDesktop dark;
    QWidget owner;
    owner.show();
    const QString base = QStringLiteral(TAVIK_SOURCE_DIR "/data/tavik98_UK");
    QVERIFY(tavik::OpenHelp(base, program, &owner));
    QTRY_VERIFY_WITH_TIMEOUT(tavik::ShownHelpWindow() != nullptr, 10000);
    tavik::HelpWindow* window = tavik::ShownHelpWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->parentWidget(), &owner);
    QTextBrowser* browser = window->browser();
    QCOMPARE(window->windowTitle(), QStringLiteral("Tavik 98 - Help"));
    QVERIFY(!window->accessibleName().isEmpty());
    QVERIFY(!browser->accessibleName().isEmpty());
    QVERIFY(browser->toPlainText().contains(QStringLiteral("The aim of the game")));
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    const QImage page = browser->viewport()->grab().toImage();
    QVERIFY(page.pixelColor(2, 2).lightness() > 240);
    QVERIFY(tavik::test::DarkestLightness(browser->viewport()) < 64);

    // A click on the contents' last entry moves the view down to its part.
    QTextDocument* doc = browser->document();
    const QTextCursor link = doc->find(QStringLiteral("The game's files"));
    QVERIFY(!link.isNull());
    QVERIFY(!link.charFormat().anchorHref().isEmpty());
    // The link takes the game's own colour, which reads on the paper (the
    // dark desktop's light blue does not).
    {
      QTextCursor start(doc);
      start.setPosition(link.selectionStart());
      QTextCursor end(doc);
      end.setPosition(link.selectionEnd());
      const QRect area = browser->cursorRect(start).united(browser->cursorRect(end));
      const QImage shown = browser->viewport()->grab(area).toImage();
      const QColor paper = page.pixelColor(2, 2);
      double best = 1;
      for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
          best = std::max(best, tavik::ContrastRatio(shown.pixelColor(x, y), paper));
        }
      }
      QVERIFY2(best >= tavik::kReadableContrast, qPrintable(QString::number(best)));
    }
    QTextCursor inside(doc);
    inside.setPosition(link.selectionStart() + 2);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {},
                      browser->cursorRect(inside).center());
    QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
    QVERIFY(browser->toPlainText().contains(QStringLiteral("The aim of the game")));

    // Escape reaches the window the desktop has made active; without a
    // window manager the test activates it itself, as a manager would.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QPointer<tavik::HelpWindow> guard(window);
    QTest::keyClick(browser, Qt::Key_Escape);
    QTRY_VERIFY(!guard || !guard->isVisible());
    QVERIFY(!tavik::ShownHelpWindow());
  }

  // The help window's scroll bars are named in the page's own language.
  void scrollBarsNamedInThePageLanguage_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("vertical");
    QTest::addColumn<QString>("horizontal");
    QTest::newRow("French") << QStringLiteral("tavik98_FR")
                            << QStringLiteral("Barre de défilement verticale")
                            << QStringLiteral("Barre de défilement horizontale");
    QTest::newRow("English") << QStringLiteral("tavik98_UK")
                             << QStringLiteral("Vertical scroll bar")
                             << QStringLiteral("Horizontal scroll bar");
  }
  void scrollBarsNamedInThePageLanguage() {
    QFETCH(QString, page);
    QFETCH(QString, vertical);
    QFETCH(QString, horizontal);
    QWidget owner;
    tavik::ShowHelpWindow(QStringLiteral(TAVIK_SOURCE_DIR "/data/") + page + QStringLiteral(".html"),
                          &owner);
    tavik::HelpWindow* window = tavik::ShownHelpWindow();
    QVERIFY(window != nullptr);
    auto name = [](QWidget* bar) {
      return QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name);
    };
    QCOMPARE(name(window->browser()->verticalScrollBar()), vertical);
    QCOMPARE(name(window->browser()->horizontalScrollBar()), horizontal);
    window->close();
  }

  // A handler that ends with a failure opens the game's window unless what
  // it showed took the player's focus from the game meanwhile, however long
  // it ran: a browser closed minutes later with an error had shown the page;
  // an opener that gave up after trying a long while had shown nothing.
  void lateFailureFallsBackUnlessSomethingShowed_data() {
    QTest::addColumn<int>("seconds");  // how long the handler runs
    QTest::addColumn<bool>("takes_focus");
    QTest::addColumn<bool>("own_window");
    QTest::newRow("fails at once") << 0 << false << true;
    QTest::newRow("fails after two seconds") << 2 << false << true;
    QTest::newRow("fails after twenty-one seconds") << 21 << false << true;
    QTest::newRow("showed a window, then failed") << 4 << true << false;
  }
  void lateFailureFallsBackUnlessSomethingShowed() {
    QFETCH(int, seconds);
    QFETCH(bool, takes_focus);
    QFETCH(bool, own_window);
    const QString ended = dir_->filePath(QStringLiteral("ended"));
    const QString handler = dir_->filePath(QStringLiteral("slow.sh"));
    WriteFile(handler, QStringLiteral("#!/bin/sh\nsleep %1\ntouch '%2'\nexit 4\n")
                           .arg(seconds)
                           .arg(ended)
                           .toUtf8());
    QFile::setPermissions(handler, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QWidget owner;
    owner.show();
    owner.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    tavik::test::XClient other;
    QVERIFY(other.ok());

    QVERIFY(tavik::OpenHelp(QStringLiteral(TAVIK_SOURCE_DIR "/data/tavik98_UK"), handler, &owner));
    if (takes_focus) {
      QVERIFY(other.ShowOwnWindow() != 0);
      QTRY_VERIFY(QGuiApplication::applicationState() != Qt::ApplicationActive);
    }
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ended), (seconds + 10) * 1000);
    if (own_window) {
      QTRY_VERIFY_WITH_TIMEOUT(tavik::ShownHelpWindow() != nullptr, 5000);
      QCOMPARE(tavik::ShownHelpWindow()->parentWidget(), &owner);
    } else {
      QTest::qWait(500);  // the handler's end is handled
      QVERIFY(!tavik::ShownHelpWindow());
    }
  }

  void failures_data() {
    QTest::addColumn<QString>("page");     // created when not empty
    QTest::addColumn<QString>("program");  // "opener" for the recording script
    QTest::newRow("page missing") << QString() << QStringLiteral("opener");
    QTest::newRow("only the name without extension exists")
        << QStringLiteral("tavik98_FR") << QStringLiteral("opener");
    QTest::newRow("a directory named like the page")
        << QStringLiteral("tavik98_FR.html/") << QStringLiteral("opener");
  }
  void failures() {
    QFETCH(QString, page);
    QFETCH(QString, program);
    if (page.endsWith(QLatin1Char('/')))
      QVERIFY(QDir(dir_->path()).mkpath(page));
    else if (!page.isEmpty())
      WriteFile(dir_->filePath(page), "x");
    const QString opener = program == QLatin1String("opener") ? opener_ : program;

    QVERIFY(!tavik::OpenHelp(dir_->filePath(QStringLiteral("tavik98_FR")), opener));
    // Nothing was started: give a started opener time to write its record.
    QTest::qWait(300);
    QVERIFY(!QFile::exists(record_));
  }
};

QTEST_MAIN(HelpLauncherTest)
#include "help_launcher_test.moc"
