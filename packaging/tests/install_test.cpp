// SPDX-License-Identifier: GPL-3.0-or-later
// The installed game. The whole build is installed into a prefix of its own
// (with a space in its path), and its launcher is started as the menu entry
// starts it, in a home of its own, on the test's X server: the launcher makes
// the player's game directory, copies in the shipped files it lacks without
// ever replacing one of the player's, and starts the game there, which writes
// its settings file there. The windows are found and answered through the X
// server, as a player would.
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "settings/game_settings.h"
#include "text/codepage.h"
#include "x_client.h"

using tavik::test::XClient;

namespace {

const QString kSourceDir = QStringLiteral(TAVIK_SOURCE_DIR);
const QString kBuildDir = QStringLiteral(TAVIK_BUILD_DIR);
const QString kCmake = QStringLiteral(TAVIK_CMAKE_COMMAND);
const QString kAppId = QStringLiteral(TAVIK_APP_ID);
const std::string kMainTitle = "Tavik 98 -  3.0 -";
// The windows' widths in pixels at scale 1 (15 twips to a pixel): the
// language window is 7008 twips wide, the main window 7560.
constexpr double kLanguageWidthAtScaleOne = 7008.0 / 15.0;
constexpr double kMainWidthAtScaleOne = 7560.0 / 15.0;

// Every file the game needs in its directory that comes with the game.
QStringList ShippedNames() {
  QStringList names = {"tavik98.da6", "tavik98.da7", "tavik98.dk6",     "tavik98.dk7",
                       "tavik98.ta6", "tavik98.ta7", "tavik98.tk6",     "tavik98.tk7",
                       "tavik98.SC6", "tavik98.SC7", "tavik98_FR.html", "tavik98_UK.html"};
  for (std::string_view sound : tavik::kDefaultSoundFiles) {
    names << QString::fromLatin1(sound.data(), static_cast<qsizetype>(sound.size()));
  }
  names.sort();
  return names;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

std::optional<tavik::GameSettings> ReadSettings(const QString& dir) {
  const QByteArray bytes = ReadAll(dir + QStringLiteral("/tavik98.INI"));
  if (bytes.isEmpty()) return std::nullopt;
  return tavik::ParseSettings(tavik::Cp1252ToUtf8(bytes.toStdString()), ',');
}

struct Finished {
  int exit_code = -1;
  QString out;
  QString err;
};

Finished RunToEnd(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  Finished result;
  if (!process.waitForFinished(120000)) {
    process.kill();
    process.waitForFinished(5000);
    result.err = QStringLiteral("did not finish: ") + process.errorString();
    return result;
  }
  result.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  result.err = QString::fromLocal8Bit(process.readAllStandardError());
  return result;
}

// The environment of a desktop session: the given home, and the data home
// only when given.
QProcessEnvironment Session(const QString& home, const std::optional<QString>& data_home) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home);
  environment.remove(QStringLiteral("XDG_DATA_HOME"));
  if (data_home) environment.insert(QStringLiteral("XDG_DATA_HOME"), *data_home);
  return environment;
}

}  // namespace

class InstallTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir work_;
  QString prefix_;
  std::unique_ptr<XClient> x_;
  std::unique_ptr<QProcess> game_;

  QString Installed(const QString& path) const { return prefix_ + QLatin1Char('/') + path; }
  QString PrepareScript() const {
    return Installed(QStringLiteral("libexec/tavik98/prepare-game-dir"));
  }
  QString ShippedDir() const { return Installed(QStringLiteral("share/games/tavik98")); }

  QString MakeDir(const QString& name) const {
    const QString path = work_.path() + QLatin1Char('/') + name;
    return QDir().mkpath(path) ? path : QString();
  }

  // The value of a key of the installed menu entry.
  QString MenuEntryValue(const QByteArray& key) const {
    const QByteArray entry =
        ReadAll(Installed(QStringLiteral("share/applications/") + kAppId + QStringLiteral(".desktop")));
    for (const QByteArray& line : entry.split('\n')) {
      if (line.startsWith(key + '=')) return QString::fromUtf8(line.mid(key.size() + 1)).trimmed();
    }
    return {};
  }

  // The program of the menu entry's Exec line, found in `bin` as the desktop
  // finds it through PATH.
  QString MenuProgram(const QString& bin) const {
    const QString command = MenuEntryValue("Exec");
    // One bare program name: no arguments, no field codes, no path.
    if (command.isEmpty() || command.contains(QLatin1Char(' ')) ||
        command.contains(QLatin1Char('%')) || command.contains(QLatin1Char('/'))) {
      return {};
    }
    return QStandardPaths::findExecutable(command, {bin});
  }

  // Whether the main window shows the game's pictures: the icon of the
  // first command (a traffic light, 480 twips square at 300, 45) holds
  // colours, where a game built without its pictures shows plain grey.
  bool ShowsItsPictures(xcb_window_t main) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
      const tavik::test::WindowPicture picture = x_->Picture(main);
      if (!picture.empty()) {
        const double scale = picture.width / kMainWidthAtScaleOne;
        const QRect icon(static_cast<int>(300 / 15.0 * scale), static_cast<int>(45 / 15.0 * scale),
                         static_cast<int>(480 / 15.0 * scale),
                         static_cast<int>(480 / 15.0 * scale));
        for (int y = icon.top(); y <= icon.bottom(); ++y) {
          for (int x = icon.left(); x <= icon.right(); ++x) {
            const QColor colour = QColor::fromRgb(picture.At(x, y));
            const int high = std::max({colour.red(), colour.green(), colour.blue()});
            const int low = std::min({colour.red(), colour.green(), colour.blue()});
            if (high - low > 80) return true;
          }
        }
      }
      QTest::qWait(100);
    }
    return false;
  }

  void StartFromMenu(const QString& bin, const QProcessEnvironment& environment) {
    const QString program = MenuProgram(bin);
    QVERIFY2(!program.isEmpty(), "the menu entry's program is not in the bin directory");
    game_ = std::make_unique<QProcess>();
    game_->setProcessEnvironment(environment);
    // The launcher must not depend on the directory it is started from.
    game_->setWorkingDirectory(QStringLiteral("/"));
    game_->setProcessChannelMode(QProcess::ForwardedChannels);
    game_->start(program, {});
    QVERIFY2(game_->waitForStarted(10000), qPrintable(game_->errorString()));
  }

  // The first window the started program shows. The launcher replaces
  // itself with the game, so the game's windows carry the launcher's pid.
  xcb_window_t WaitForFirstWindow() {
    const auto pid = static_cast<uint32_t>(game_->processId());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000 && game_->state() == QProcess::Running) {
      const std::vector<xcb_window_t> shown = x_->ShownOf(pid);
      if (shown.size() == 1) return shown.front();
      QTest::qWait(20);
    }
    return 0;
  }

  xcb_window_t WaitForMainWindow() {
    const auto pid = static_cast<uint32_t>(game_->processId());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000 && game_->state() == QProcess::Running) {
      for (xcb_window_t window : x_->ShownOf(pid)) {
        if (x_->Title(window) == kMainTitle) return window;
      }
      QTest::qWait(20);
    }
    return 0;
  }

  void CloseGame(xcb_window_t main) {
    x_->RequestClose(main);
    QVERIFY(game_->waitForFinished(20000));
    QCOMPARE(game_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_->exitCode(), 0);
  }

  void VerifyShippedFilesIn(const QString& dir) {
    for (const QString& name : ShippedNames()) {
      QVERIFY2(
          ReadAll(dir + QLatin1Char('/') + name) == ReadAll(ShippedDir() + QLatin1Char('/') + name),
          qPrintable(name + QStringLiteral(" is not the shipped file")));
    }
  }

 private slots:
  void initTestCase() {
    x_ = std::make_unique<XClient>();
    QVERIFY(x_->ok());
    QVERIFY(work_.isValid());
    prefix_ = work_.path() + QStringLiteral("/pre fix");
    const Finished install = RunToEnd(
        kCmake, {QStringLiteral("--install"), kBuildDir, QStringLiteral("--prefix"), prefix_},
        QProcessEnvironment::systemEnvironment());
    QVERIFY2(install.exit_code == 0, qPrintable(install.out + install.err));
  }

  void cleanup() {
    if (game_ && game_->state() != QProcess::NotRunning) {
      game_->kill();
      game_->waitForFinished(5000);
    }
    game_.reset();
  }

  void installsEachFileInItsPlace_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("program");
    QTest::newRow("launcher") << "games/tavik98-launch" << true;
    QTest::newRow("game") << "games/tavik98" << true;
    QTest::newRow("game directory maker") << "libexec/tavik98/prepare-game-dir" << true;
    QTest::newRow("menu entry") << "share/applications/" + kAppId + ".desktop" << false;
    QTest::newRow("description") << "share/metainfo/" + kAppId + ".metainfo.xml" << false;
    QTest::newRow("manual page of the game") << "share/man/man6/tavik98.6.gz" << false;
    QTest::newRow("manual page of the launcher") << "share/man/man6/tavik98-launch.6.gz" << false;
    QTest::newRow("copyright") << "share/doc/tavik98/copyright" << false;
    for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"}) {
      const QString path = QStringLiteral("share/icons/hicolor/%1/apps/%2.png").arg(size, kAppId);
      QTest::newRow(qPrintable(path)) << path << false;
    }
    QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/" + kAppId + ".svg" << false;
  }
  void installsEachFileInItsPlace() {
    QFETCH(QString, path);
    QFETCH(bool, program);
    const QFileInfo file(Installed(path));
    QVERIFY2(file.isFile(), qPrintable(path + QStringLiteral(" is missing")));
    QVERIFY(file.size() > 0);
    QCOMPARE(file.isExecutable(), program);
  }

  void shipsTheGamesDataFilesAndNothingElse() {
    QStringList installed = QDir(ShippedDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    installed.sort();
    QCOMPARE(installed, ShippedNames());
    for (const QString& name : installed) {
      QVERIFY2(ReadAll(ShippedDir() + QLatin1Char('/') + name) ==
                   ReadAll(kSourceDir + QStringLiteral("/data/") + name),
               qPrintable(name));
    }
  }

  void gameDirectoryFollowsTheDataHome_data() {
    QTest::addColumn<std::optional<QString>>("dataHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unset") << std::optional<QString>() << ".local/share/tavik98";
    QTest::newRow("empty") << std::optional<QString>(QString()) << ".local/share/tavik98";
    // A relative XDG_DATA_HOME is ignored, as the XDG base-directory rules say.
    QTest::newRow("relative") << std::optional<QString>(QStringLiteral("games"))
                              << ".local/share/tavik98";
    QTest::newRow("absolute") << std::optional<QString>(QStringLiteral("<home>/my data"))
                              << "my data/tavik98";
  }
  void gameDirectoryFollowsTheDataHome() {
    QFETCH(std::optional<QString>, dataHome);
    QFETCH(QString, expected);
    const QString home = MakeDir(QStringLiteral("home %1").arg(QTest::currentDataTag()));
    QVERIFY(!home.isEmpty());
    if (dataHome) dataHome->replace(QStringLiteral("<home>"), home);

    const Finished run = RunToEnd(PrepareScript(), {ShippedDir()}, Session(home, dataHome));
    QVERIFY2(run.exit_code == 0, qPrintable(run.err));
    const QString dir = home + QLatin1Char('/') + expected;
    QCOMPARE(run.out, dir + QLatin1Char('\n'));
    VerifyShippedFilesIn(dir);
    QStringList held = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    held.sort();
    QCOMPARE(held, ShippedNames());
  }

  void playersFilesAreNeverReplaced() {
    const QString home = MakeDir(QStringLiteral("player home"));
    const QString dir = MakeDir(QStringLiteral("player home/.local/share/tavik98"));
    QVERIFY(!dir.isEmpty());
    // The player's scores and settings, a dictionary with a word added, and
    // a sound that is a link to a file that has gone.
    const QByteArray scores = "\"ANNE\",\"1200\",\"9\",\"1\",\"01/02/2026\"\r\n";
    const QByteArray settings = "the player's settings";
    const QByteArray dictionary = ReadAll(ShippedDir() + QStringLiteral("/tavik98.dk6")) + "ZZZZZZ";
    QVERIFY(WriteAll(dir + QStringLiteral("/tavik98.SC7"), scores));
    QVERIFY(WriteAll(dir + QStringLiteral("/tavik98.INI"), settings));
    QVERIFY(WriteAll(dir + QStringLiteral("/tavik98.dk6"), dictionary));
    QVERIFY(QFile::link(dir + QStringLiteral("/gone.wav"), dir + QStringLiteral("/wyes.wav")));

    for (int run = 1; run <= 2; ++run) {
      const Finished prepared = RunToEnd(PrepareScript(), {ShippedDir()}, Session(home, {}));
      QVERIFY2(prepared.exit_code == 0, qPrintable(prepared.err));
      QCOMPARE(ReadAll(dir + QStringLiteral("/tavik98.SC7")), scores);
      QCOMPARE(ReadAll(dir + QStringLiteral("/tavik98.INI")), settings);
      QCOMPARE(ReadAll(dir + QStringLiteral("/tavik98.dk6")), dictionary);
      QCOMPARE(QFileInfo(dir + QStringLiteral("/wyes.wav")).symLinkTarget(),
               dir + QStringLiteral("/gone.wav"));
      // The files the player lacked came, and nothing else: no copy left
      // half-way under a temporary name.
      for (const QString& name : ShippedNames()) {
        QVERIFY2(QFileInfo::exists(dir + QLatin1Char('/') + name) ||
                     QFileInfo(dir + QLatin1Char('/') + name).isSymLink(),
                 qPrintable(name));
      }
      QStringList held =
          QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
      held.sort();
      QStringList expected = ShippedNames() << QStringLiteral("tavik98.INI");
      expected.sort();
      QCOMPARE(held, expected);
      QCOMPARE(ReadAll(dir + QStringLiteral("/tavik98.da7")),
               ReadAll(ShippedDir() + QStringLiteral("/tavik98.da7")));
    }
  }

  void failuresAreReportedAndNothingStarts_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("throughLauncher");
    for (bool launcher : {false, true}) {
      const char* via = launcher ? " (launcher)" : "";
      QTest::newRow(qPrintable(QStringLiteral("directory under a file%1").arg(via)))
          << "under a file" << launcher;
      QTest::newRow(qPrintable(QStringLiteral("no home%1").arg(via))) << "no home" << launcher;
    }
    QTest::newRow("no shipped files") << "no shipped files" << false;
    QTest::newRow("no argument") << "no argument" << false;
  }
  void failuresAreReportedAndNothingStarts() {
    QFETCH(QString, fault);
    QFETCH(bool, throughLauncher);
    const QString home = MakeDir(QStringLiteral("failing home ") + QTest::currentDataTag());
    QVERIFY(!home.isEmpty());
    QProcessEnvironment environment = Session(home, {});
    QStringList arguments = {ShippedDir()};
    if (fault == QLatin1String("under a file")) {
      QVERIFY(WriteAll(home + QStringLiteral("/file"), "x"));
      environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/file/data"));
    } else if (fault == QLatin1String("no home")) {
      environment.remove(QStringLiteral("HOME"));
    } else if (fault == QLatin1String("no shipped files")) {
      arguments = {MakeDir(QStringLiteral("empty shipped"))};
    } else {
      arguments.clear();
    }

    if (!throughLauncher) {
      const Finished run = RunToEnd(PrepareScript(), arguments, environment);
      QVERIFY(run.exit_code > 0);
      QCOMPARE(run.out, QString());
      QVERIFY2(run.err.contains(QStringLiteral("tavik98: ")), qPrintable(run.err));
    } else {
      game_ = std::make_unique<QProcess>();
      game_->setProcessEnvironment(environment);
      game_->start(Installed(QStringLiteral("games/tavik98-launch")), {});
      QVERIFY(game_->waitForStarted(10000));
      const auto pid = static_cast<uint32_t>(game_->processId());
      // The launcher ends with the failure instead of starting the game.
      QElapsedTimer clock;
      clock.start();
      while (game_->state() == QProcess::Running && clock.elapsed() < 30000) {
        QVERIFY(x_->ShownOf(pid).empty());
        QTest::qWait(20);
      }
      QCOMPARE(game_->state(), QProcess::NotRunning);
      QVERIFY(game_->exitCode() > 0);
      QVERIFY(QString::fromLocal8Bit(game_->readAllStandardError())
                  .contains(QStringLiteral("tavik98: ")));
    }
    // No game directory anywhere in the home.
    QVERIFY(!QFileInfo::exists(home + QStringLiteral("/.local/share/tavik98")));
  }

  // A first start from the menu in an empty home: the game directory is made
  // with the shipped files, the game asks for the language, then shows its
  // main window, and the settings file holds the choice.
  void firstStartFromTheMenuEntry() {
    const QString home = MakeDir(QStringLiteral("first home"));
    QVERIFY(!home.isEmpty());
    StartFromMenu(Installed(QStringLiteral("games")), Session(home, {}));
    if (QTest::currentTestFailed()) return;

    const xcb_window_t language = WaitForFirstWindow();
    QVERIFY2(language != 0, "no window showed");
    QVERIFY(x_->Title(language) != kMainTitle);

    const QString dir = home + QStringLiteral("/.local/share/tavik98");
    VerifyShippedFilesIn(dir);
    // The defaults were written before the question.
    std::optional<tavik::GameSettings> settings = ReadSettings(dir);
    QVERIFY(settings.has_value());
    QCOMPARE(settings->Langage, std::string("5"));
    QCOMPARE(settings->FichiersSons[0], (dir + QStringLiteral("/wstart.wav")).toStdString());

    // "English": the middle button, 1995 x 375 twips at 2520, 2040. A click
    // that came before the window could take it is given again.
    const double scale = x_->Geometry(language).width / kLanguageWidthAtScaleOne;
    const auto pid = static_cast<uint32_t>(game_->processId());
    auto asking = [&] {
      const std::vector<xcb_window_t> shown = x_->ShownOf(pid);
      return std::find(shown.begin(), shown.end(), language) != shown.end();
    };
    for (int click = 0; click < 5 && asking(); ++click) {
      x_->Click(language, static_cast<int>((2520 + 1995 / 2) / 15.0 * scale),
                static_cast<int>((2040 + 375 / 2) / 15.0 * scale));
      QElapsedTimer clock;
      clock.start();
      while (clock.elapsed() < 3000 && asking()) QTest::qWait(20);
    }
    const xcb_window_t main = WaitForMainWindow();
    QVERIFY2(main != 0, "the main window did not show");
    // The desktop matches the window to its menu entry by its class.
    const std::string window_class = x_->WindowClass(main);
    QCOMPARE(QString::fromStdString(window_class.substr(window_class.find('/') + 1)),
             MenuEntryValue("StartupWMClass"));
    QCOMPARE(MenuEntryValue("StartupWMClass"), kAppId);
    QVERIFY2(ShowsItsPictures(main), "the installed game shows no pictures");
    settings = ReadSettings(dir);
    QVERIFY(settings.has_value());
    QCOMPARE(settings->Langage, std::string("1"));
    CloseGame(main);
  }

  // The installation moved elsewhere and its launcher started through a link:
  // the game still starts, straight to its main window since the player's
  // settings are there, and the player's files stay as they were.
  void laterStartFromAMovedInstallation() {
    const QString moved = MakeDir(QStringLiteral("moved")) + QStringLiteral("/usr");
    QVERIFY(RunToEnd(QStringLiteral("cp"), {QStringLiteral("-a"), prefix_, moved},
                     QProcessEnvironment::systemEnvironment())
                .exit_code == 0);
    // The first place must play no part.
    const QString away = prefix_ + QStringLiteral(" away");
    QVERIFY(QDir().rename(prefix_, away));
    struct Restore {
      QString from, to;
      ~Restore() { QDir().rename(from, to); }
    } restore{away, prefix_};

    const QString links = MakeDir(QStringLiteral("links"));
    QVERIFY(QFile::link(moved + QStringLiteral("/games/tavik98-launch"),
                        links + QStringLiteral("/tavik98-launch")));

    const QString data_home = MakeDir(QStringLiteral("later data"));
    const QString dir = MakeDir(QStringLiteral("later data/tavik98"));
    tavik::GameSettings mine = tavik::DefaultSettings(dir.toStdString());
    mine.Langage = "1";
    mine.Nombre = "6";
    QVERIFY(tavik::SaveSettings(dir.toStdString(), mine));
    const QByteArray settings = ReadAll(dir + QStringLiteral("/tavik98.INI"));
    QByteArray scores = ReadAll(moved + QStringLiteral("/share/games/tavik98/tavik98.SC6"));
    QVERIFY(scores.contains("\"TAVIK 98\",\"0\""));
    scores.replace(scores.indexOf("\"TAVIK 98\",\"0\""), 14, "\"ANNE\",\"900\"");
    QVERIFY(WriteAll(dir + QStringLiteral("/tavik98.SC6"), scores));

    const QString home = MakeDir(QStringLiteral("later home"));
    prefix_ = moved;  // for MenuProgram and the shipped files
    struct RestorePrefix {
      QString& prefix;
      QString was;
      ~RestorePrefix() { prefix = was; }
    } restore_prefix{prefix_, restore.to};
    StartFromMenu(links, Session(home, data_home));
    if (QTest::currentTestFailed()) return;

    // Unanswered, a language question would keep the main window away.
    const xcb_window_t main = WaitForMainWindow();
    QVERIFY2(main != 0, "the main window did not show");
    QCOMPARE(ReadAll(dir + QStringLiteral("/tavik98.INI")), settings);
    QCOMPARE(ReadAll(dir + QStringLiteral("/tavik98.SC6")), scores);
    for (const QString& name : ShippedNames()) {
      if (name != QLatin1String("tavik98.SC6")) {
        QVERIFY2(ReadAll(dir + QLatin1Char('/') + name) ==
                     ReadAll(moved + QStringLiteral("/share/games/tavik98/") + name),
                 qPrintable(name));
      }
    }
    // Nothing was made in the home: the data home was given.
    QVERIFY(!QFileInfo::exists(home + QStringLiteral("/.local/share/tavik98")));
    CloseGame(main);
  }
};

QTEST_GUILESS_MAIN(InstallTest)
#include "install_test.moc"
