// Opening the help page through a stand-in for the desktop's opener that
// records what it was given.
#include "ui/help_launcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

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

  void failures_data() {
    QTest::addColumn<QString>("page");     // created when not empty
    QTest::addColumn<QString>("program");  // "opener" for the recording script
    QTest::newRow("page missing") << QString() << QStringLiteral("opener");
    QTest::newRow("only the name without extension exists")
        << QStringLiteral("tavik98_FR") << QStringLiteral("opener");
    QTest::newRow("a directory named like the page")
        << QStringLiteral("tavik98_FR.html/") << QStringLiteral("opener");
    QTest::newRow("opener cannot start")
        << QStringLiteral("tavik98_FR.html") << QStringLiteral("/nonexistent/xdg-open");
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
