// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a player meets it: start-up in a directory of its own,
// whole games played with the keyboard and the mouse, the command bar and its
// hover, help, the timers, minimizing, and the fatal starts.
#include "ui/zizadi95.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop_colours.h"
#include "engine/game.h"
#include "text/paths.h"
#include "ui/panel3d.h"
#include "ui/qt_host.h"
#include "ui/shape.h"
#include "ui/twips.h"
#include "window_test_kit.h"

using tavik::Panel3D;
using tavik::Shape;
using tavik::Zizadi95;
using namespace tavik::test;

namespace {

// Plays nothing, at once, and notes the files it was asked to play.
class RecordingPlayer : public tavik::SoundPlayer {
 public:
  int Mode() const override { return mode_; }
  void SetFileName(const std::string& path) override { file_ = path; }
  void Command(std::string_view command) override {
    if (command == "Open") mode_ = file_.empty() ? kModeNotOpen : 525;
    if (command == "Close") mode_ = kModeNotOpen;
    if (command == "Play" && mode_ == 525) played.push_back(file_.substr(file_.rfind('/') + 1));
  }
  std::vector<std::string> played;

 private:
  int mode_ = kModeNotOpen;
  std::string file_;
};

// Thrown by the fatal exit of the in-process starts: the program would end.
struct ProgramEnded : std::runtime_error {
  ProgramEnded() : std::runtime_error("program ended") {}
};

// Two words whose first attempt below gets one letter well placed, some badly
// placed and some absent, whichever of them is drawn.
const std::vector<std::string> kWords = {"ABRICOT", "CAMIONS"};
struct FirstAttempt {
  QString attempt;
  std::vector<int> marks;  // 2 well placed, 1 badly placed, 0 absent
};
FirstAttempt FirstAttemptFor(const std::string& hidden) {
  if (hidden == "ABRICOT") return {QStringLiteral("ATOBXYZ"), {2, 1, 1, 1, 0, 0, 0}};
  return {QStringLiteral("CSNXAYZ"), {2, 1, 1, 0, 1, 0, 0}};
}

template <typename W>
W* Find(QWidget* window, const QString& name) {
  W* widget = window->findChild<W*>(name);
  if (widget == nullptr) qWarning("no control %s", qPrintable(name));
  return widget;
}

Panel3D* PanelOf(QWidget* window, const char* name, int index) {
  return Find<Panel3D>(window, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
}

}  // namespace

class Zizadi95Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<GameDir> dir_;
  std::unique_ptr<Zizadi95> window_;
  RecordingPlayer* player_ = nullptr;

  // A directory with English settings (changed by `change`), the two-word
  // dictionaries and score tables too high for any game of the test to enter.
  void PrepareDir(const std::function<void(tavik::GameSettings&)>& change = nullptr) {
    dir_ = std::make_unique<GameDir>();
    QVERIFY(dir_->IsValid());
    tavik::GameSettings settings = dir_->Settings();
    if (change) change(settings);
    QVERIFY(dir_->WriteSettings(settings));
    for (const char* name : {"tavik98.dk7", "tavik98.da7"}) {
      QVERIFY(dir_->WriteDictionary(QLatin1String(name), kWords));
    }
    for (const char* name : {"tavik98.dk6", "tavik98.da6"}) {
      QVERIFY(dir_->WriteDictionary(QLatin1String(name), {"BALLON", "CERISE"}, 6));
    }
    QVERIFY(dir_->WriteScores(QStringLiteral("tavik98.SC7"), 99999));
    QVERIFY(dir_->WriteScores(QStringLiteral("tavik98.SC6"), 99999));
  }

  // Starts the game in the directory and shows its window, active.
  void Start(uint32_t seed = 7) {
    dir_->Enter();
    auto player = std::make_unique<RecordingPlayer>();
    player_ = player.get();
    window_ = std::make_unique<Zizadi95>(seed, std::move(player));
    window_->Load();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  tavik::Game& game() { return window_->game(); }
  const tavik::MainWindowModel& model() { return window_->game().model(); }
  QWidget* w() { return window_.get(); }
  Panel3D* Bouton(int i) { return PanelOf(w(), "Bouton", i); }
  Panel3D* KeyPanel(int k) { return PanelOf(w(), "Key", k); }
  QPushButton* Suivant() { return Find<QPushButton>(w(), QStringLiteral("Suivant")); }
  QLabel* Label(const char* name, int i) {
    return Find<QLabel>(w(), QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
  }

  // The visible on-screen key that writes the letter.
  Panel3D* KeyOf(QChar letter) {
    for (int k = 1; k <= 27; ++k) {
      Panel3D* key = KeyPanel(k);
      if (key->isVisible() && key->caption() == QString(letter)) return key;
    }
    return nullptr;
  }

  QString InputRow() {
    QString row;
    for (int k = 0; k < 7; ++k) row += Label("Saisie1", k)->text();
    return row;
  }
  QString BoardRow(int row) {
    QString text;
    for (int c = 7 * row; c < 7 * row + 7; ++c) text += Label("Label1", c)->text();
    return text;
  }

  // Enables check of a button: the game's flag is the panel's text colour.
  bool Enabled(int i) { return Bouton(i)->foreColor() == QColor(Qt::black); }

  // Writes a word: the first letters typed, the rest clicked on the keys.
  void Write(const QString& word, int typed) {
    TypeIntoWindow(w(), word.left(typed).toLower());
    for (const QChar letter : word.mid(typed)) {
      Panel3D* key = KeyOf(letter);
      QVERIFY2(key != nullptr, qPrintable(QString(letter)));
      ClickInWindow(key);
    }
  }

  // A wrong attempt (no letter of either word), submitted by Enter.
  void MissAttempt() {
    TypeIntoWindow(w(), QStringLiteral("zzzzzzz"));
    KeyIntoWindow(w(), Qt::Key_Return);
  }

 private slots:
  void cleanup() {
    window_.reset();
    dir_.reset();
  }

  void startsInAFreshDirectory() {
    // Only the shipped data: no settings file yet.
    dir_ = std::make_unique<GameDir>();
    for (const char* name : {"tavik98.dk7", "tavik98.da7", "tavik98.SC7", "tavik98.SC6"}) {
      QVERIFY(dir_->CopyShipped(QLatin1String(name)));
    }
    dir_->Enter();

    window_ = std::make_unique<Zizadi95>(1, std::make_unique<RecordingPlayer>());
    struct AtDialog {
      int dialog = -1;
      QString title, bouton0, temps_title;
      bool settings_written = false;
    } at;
    window_->host().SetBeforeDialogForTesting([&](tavik::Dialog dialog) {
      at.dialog = static_cast<int>(dialog);
      at.title = window_->windowTitle() + QString::fromStdString(model().Caption);
      at.bouton0 = Bouton(0)->caption() + QString::fromStdString(model().Bouton[0].caption);
      at.temps_title = PanelOf(w(), "TitreFond", 0)->caption();
      at.settings_written = QFile::exists(dir_->File(QStringLiteral("tavik98.INI")));
    });
    ModalAnswerer answerer;  // chooses English
    window_->Load();

    // The language was asked first, before any caption, with the default
    // settings already on disk.
    QCOMPARE(at.dialog, static_cast<int>(tavik::Dialog::kLanguageChoice));
    QCOMPARE(at.title, QString());
    QCOMPARE(at.bouton0, QString());
    QCOMPARE(at.temps_title, QString());
    QVERIFY(at.settings_written);

    // The settings file, byte for byte: every default, English, and the
    // coefficient written with the locale's decimal separator.
    const std::string d = dir_->StdPath() + "/";
    const char sep = window_->host().DecimalSeparator();
    std::string expected = std::string("\"2\",\"0\",\"30\",\"0\",\"16744576\",\"1") + sep +
                           "00\",\"7\",\"1\",\"1\",\"0\",\"16711680\",0";
    for (const char* sound : {"wstart", "wend", "wnew", "wstop", "wlgod", "wlbad", "wlnot", "wyes",
                              "wno", "wtime", "wby", "wbn", "wsup"}) {
      expected += ",\"" + d + sound + ".wav\"";
    }
    expected += "\r\n";
    QCOMPARE(dir_->Read(QStringLiteral("tavik98.INI")).toStdString(), expected);

    // Then the captions, and the English dictionary of 7 letters.
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w()));
    QCOMPARE(w()->windowTitle(), QStringLiteral("Tavik 98 -  3.0 -"));
    QCOMPARE(Bouton(0)->caption(), QStringLiteral("New game"));
    QCOMPARE(Find<Panel3D>(w(), QStringLiteral("TitreSaisie"))->caption(),
             QStringLiteral("Your word"));
    QCOMPARE(QString::fromStdString(model().NomFichier), dir_->File(QStringLiteral("tavik98.dk7")));
    QVERIFY(game().word_list().WordCount() > 100);
    // Seven columns: the seventh cell of every row is light grey, not black.
    for (int row = 0; row <= 6; ++row) {
      QCOMPARE(PanelOf(w(), "Relief", 7 * row + 6)->backColor(), QColor(0xC0, 0xC0, 0xC0));
    }
    QCOMPARE(game().state().RowLast[5], int16_t{41});
    // No game runs, and no timer either.
    QCOMPARE(game().state().InputOpen, int16_t{0});
    QVERIFY(!Find<QTimer>(w(), QStringLiteral("Timer1"))->isActive());
    QVERIFY(!Find<QTimer>(w(), QStringLiteral("Montre"))->isActive());
    // The window's place and size follow the game's twips.
    QCOMPARE(w()->width(), tavik::TwipsToPixels(7560 - Zizadi95::kFrameWidthTwips));
    QCOMPARE(w()->height(), tavik::TwipsToPixels(7150 - Zizadi95::kFrameHeightTwips));
  }

  void keyboardLayouts_data() {
    QTest::addColumn<QString>("typeclavier");
    QTest::addColumn<QString>("key1");
    QTest::addColumn<QString>("key11");
    QTest::addColumn<bool>("key20Shown");
    QTest::addColumn<bool>("key27Shown");
    QTest::addColumn<QString>("screenshot");
    // Keys 1 to 27, three rows as the player sees them; a space for the key
    // the layout hides.
    QTest::addColumn<QString>("keys");
    QTest::newRow("AZERTY") << "0"
                            << "A"
                            << "Q" << true << false << "zizadi95_azerty.png"
                            << "AZERTYUIOP"
                               "QSDFGHJKLM"
                               "WXCVBN ";
    QTest::newRow("QWERTY") << "1"
                            << "Q"
                            << "A" << false << true << "zizadi95_qwerty.png"
                            << "QWERTYUIOP"
                               "ASDFGHJKL "
                               "ZXCVBNM";
  }
  void keyboardLayouts() {
    QFETCH(QString, typeclavier);
    QFETCH(QString, key1);
    QFETCH(QString, key11);
    QFETCH(bool, key20Shown);
    QFETCH(bool, key27Shown);
    QFETCH(QString, screenshot);
    QFETCH(QString, keys);
    PrepareDir([&](tavik::GameSettings& s) { s.Typeclavier = typeclavier.toStdString(); });
    Start();

    QCOMPARE(keys.size(), 27);
    for (int k = 1; k <= 27; ++k) {
      const QChar letter = keys.at(k - 1);
      QCOMPARE(KeyPanel(k)->isVisible(), letter != QLatin1Char(' '));
      if (letter != QLatin1Char(' ')) QCOMPARE(KeyPanel(k)->caption(), QString(letter));
    }

    QCOMPARE(KeyPanel(1)->caption(), key1);
    QCOMPARE(KeyPanel(11)->caption(), key11);
    QCOMPARE(KeyPanel(20)->isVisible(), key20Shown);
    QCOMPARE(KeyPanel(27)->isVisible(), key27Shown);
    QCOMPARE(KeyPanel(29)->caption(), QString(QChar(0x2713)));
    QCOMPARE(KeyPanel(30)->backColor(), QColor(255, 0, 0));

    // A game in progress, for a picture worth looking at.
    ClickInWindow(Bouton(0));
    TypeIntoWindow(w(), QStringLiteral("abc"));
    const QString artifacts = QCoreApplication::applicationDirPath() + QStringLiteral("/artifacts");
    QVERIFY(QDir().mkpath(artifacts));
    const QImage shot = w()->grab().toImage();
    QVERIFY(!shot.isNull());
    // The window's surface and the keyboard panel in the settings' colours:
    // 16744576 is &H00FF8080& (blue 255, green and red 128), 16711680 blue.
    const qreal dpr = shot.devicePixelRatio();
    QCOMPARE(shot.pixelColor(QPoint(3, tavik::TwipsToPixels(2000)) * dpr), QColor(128, 128, 255));
    Panel3D* keyboard = Find<Panel3D>(w(), QStringLiteral("BasGrille"));
    const QPoint beside_keys =
        keyboard->mapTo(w(), QPoint(tavik::TwipsToPixels(900), tavik::TwipsToPixels(200)));
    QCOMPARE(shot.pixelColor(beside_keys * dpr), QColor(0, 0, 255));
    QVERIFY(shot.save(artifacts + QLatin1Char('/') + screenshot, "PNG"));
    qInfo("screenshot: %s", qPrintable(artifacts + QLatin1Char('/') + screenshot));
  }

  // The keys of the on-screen keyboard in three rows of one pitch, each row
  // set further right than the one above as on a typewriter; Backspace and
  // Enter end the third row, the clear key stands apart on the left.
  void keyPositions() {
    PrepareDir();
    Start();
    struct Row {
      int first_key, keys, left, top;  // twips within the keyboard panel
    };
    for (const Row& row : {Row{1, 10, 2208, 36}, Row{11, 10, 2316, 480}, Row{21, 7, 2460, 936}}) {
      for (int i = 0; i < row.keys; ++i) {
        const int k = row.first_key + i;
        QVERIFY2(KeyPanel(k)->geometry() == tavik::TwipsRect(row.left + 480 * i, row.top, 492, 456),
                 qPrintable(QStringLiteral("key %1").arg(k)));
      }
    }
    QCOMPARE(KeyPanel(28)->geometry(), tavik::TwipsRect(5820, 936, 732, 456));
    QCOMPARE(KeyPanel(29)->geometry(), tavik::TwipsRect(6540, 936, 732, 456));
    QCOMPARE(KeyPanel(30)->geometry(), tavik::TwipsRect(1200, 396, 612, 612));
  }

  // A new row starts its countdown afresh: its first tick comes a full
  // second after the row before was submitted, however far that row's own
  // second had run. Submitted with the mouse, nothing is drawn between the
  // end of one row's countdown and the start of the next.
  void countdownRestartsOnANewRow() {
    PrepareDir();
    Start();
    QTimer* timer1 = Find<QTimer>(w(), QStringLiteral("Timer1"));
    ClickInWindow(Bouton(0));
    QElapsedTimer since_start;
    since_start.start();
    TypeIntoWindow(w(), QStringLiteral("zzzzzzz"));
    // Most of the first row's first second goes by before Enter.
    QTest::qWait(std::max(0, 600 - static_cast<int>(since_start.elapsed())));
    qInfo("Enter %d ms after the row began", static_cast<int>(since_start.elapsed()));
    ClickInWindow(KeyPanel(29));
    QCOMPARE(game().state().AttemptRow, int16_t{1});
    QVERIFY(timer1->isActive());
    QVERIFY2(timer1->remainingTime() > 900, qPrintable(QString::number(timer1->remainingTime())));
  }

  void wholeGame() {
    PrepareDir();
    Start();
    ModalAnswerer answerer;  // a line bonus, should the draws make one

    // New game: a word in play; the settings, dictionary and sound commands
    // are greyed and refuse their clicks.
    ClickInWindow(Bouton(0));
    QCOMPARE(Bouton(0)->caption(), QStringLiteral("Stop game"));
    for (int i : {1, 3, 4}) QVERIFY2(!Enabled(i), qPrintable(QString::number(i)));
    for (int i : {0, 2, 5, 6}) QVERIFY(Enabled(i));
    ClickInWindow(Bouton(1));
    QCOMPARE(Bouton(1)->bevel(), Panel3D::Bevel::None);
    QVERIFY(answerer.seen().empty());

    const std::string hidden = model().Mot1;
    QVERIFY2(hidden == kWords[0] || hidden == kWords[1], hidden.c_str());
    const QString word = QString::fromStdString(hidden);
    const FirstAttempt first = FirstAttemptFor(hidden);

    // Letters typed and clicked fill the row; Backspace, Delete and the
    // clear key take them back; Enter with a partial row does nothing.
    Write(first.attempt, 4);
    QCOMPARE(InputRow(), first.attempt);
    KeyIntoWindow(w(), Qt::Key_Backspace);
    QCOMPARE(InputRow(), first.attempt.left(6));
    KeyIntoWindow(w(), Qt::Key_Return);
    QCOMPARE(game().state().AttemptRow, int16_t{0});
    ClickInWindow(KeyPanel(29));  // the on-screen Enter, row not full
    QCOMPARE(game().state().AttemptRow, int16_t{0});
    ClickInWindow(KeyPanel(5), Qt::RightButton);  // a right click, row not full
    QCOMPARE(game().state().AttemptRow, int16_t{0});
    KeyIntoWindow(w(), Qt::Key_Delete);
    QCOMPARE(InputRow(), QString());
    Write(first.attempt.left(2), 2);
    ClickInWindow(KeyPanel(30));
    QCOMPARE(InputRow(), QString());

    // The first attempt, submitted with the on-screen Enter key.
    Write(first.attempt, 3);
    ClickInWindow(KeyPanel(29));
    QCOMPARE(BoardRow(0), first.attempt);
    QCOMPARE(InputRow(), QString());
    QCOMPARE(game().state().AttemptRow, int16_t{1});
    const QImage shot = w()->grab().toImage();
    for (int c = 0; c < 7; ++c) {
      Shape* shape = Find<Shape>(w(), QStringLiteral("Shape2(%1)").arg(c));
      const QString where = QStringLiteral("cell %1").arg(c);
      switch (first.marks[c]) {
        case 2: {
          QCOMPARE(model().Shape2[c], tavik::Marker::kWellPlaced);
          QCOMPARE(shape->kind(), Shape::Kind::Rectangle);
          QVERIFY2(shape->fillOpaque(), qPrintable(where));
          QCOMPARE(shape->fillColor(), QColor(255, 0, 0));
          QCOMPARE(shape->borderColor(), QColor(255, 0, 0));
          // Drawn: a corner of the square, clear of the letter.
          const QPoint corner = shape->mapTo(w(), shape->figureRect().topLeft() + QPoint(2, 2));
          QCOMPARE(shot.pixelColor(corner * shot.devicePixelRatio()), QColor(255, 0, 0));
          break;
        }
        case 1: {
          QCOMPARE(model().Shape2[c], tavik::Marker::kBadlyPlaced);
          QCOMPARE(shape->kind(), Shape::Kind::Circle);
          QVERIFY2(shape->fillOpaque(), qPrintable(where));
          QCOMPARE(shape->fillColor(), QColor(0, 255, 0));
          // Drawn: inside the circle on its left, clear of the letter; its
          // square corner stays the cell's grey.
          const QRect figure = shape->figureRect();
          const QPoint inside = shape->mapTo(w(), QPoint(figure.left() + 4, figure.center().y()));
          QCOMPARE(shot.pixelColor(inside * shot.devicePixelRatio()), QColor(0, 255, 0));
          const QPoint corner = shape->mapTo(w(), figure.topLeft() + QPoint(1, 1));
          QVERIFY(shot.pixelColor(corner * shot.devicePixelRatio()) != QColor(0, 255, 0));
          break;
        }
        default:
          QCOMPARE(model().Shape2[c], tavik::Marker::kNone);
          QVERIFY2(!shape->fillOpaque() && !shape->borderVisible(), qPrintable(where));
          break;
      }
    }

    // The hidden word, submitted by a right click on any key: found.
    Write(word, 4);
    ClickInWindow(KeyPanel(12), Qt::RightButton);
    QCOMPARE(BoardRow(1), word);
    for (int c = 7; c < 14; ++c) QCOMPARE(model().Shape2[c], tavik::Marker::kWellPlaced);
    QVERIFY(Suivant()->isVisible());
    QCOMPARE(Suivant()->text(), QStringLiteral("<< Next word >>"));
    QVERIFY(Suivant()->hasFocus());
    QCOMPARE(Bouton(0)->caption(), QStringLiteral("Stop/Save"));
    QVERIFY(!Enabled(1));
    QVERIFY(Enabled(3));
    QVERIFY(Enabled(4));
    QCOMPARE(Find<Panel3D>(w(), QStringLiteral("VisuMots"))->caption(), QStringLiteral("1"));
    QVERIFY(game().ScoreNumber() > 0);
    QVERIFY(!Find<QTimer>(w(), QStringLiteral("Timer1"))->isActive());
    // Typing between words changes nothing.
    TypeIntoWindow(w(), QStringLiteral("ab"));
    QCOMPARE(InputRow(), QString());

    // Enter goes on to the next word, through the focused button.
    KeyIntoWindow(w(), Qt::Key_Return);
    QVERIFY(!Suivant()->isVisible());
    QCOMPARE(Bouton(0)->caption(), QStringLiteral("Stop game"));
    QCOMPARE(game().state().InputOpen, int16_t{1});

    // Three words missed end the game.
    for (int miss = 1; miss <= 3; ++miss) {
      for (int attempt = 0; attempt < 6; ++attempt) MissAttempt();
      QCOMPARE(Find<Panel3D>(w(), QStringLiteral("VisuErreurs"))->caption(), QString::number(miss));
      QVERIFY(Find<Panel3D>(w(), QStringLiteral("Alerteur"))
                  ->caption()
                  .endsWith(QString::fromStdString(model().Mot1)));
      QVERIFY(Suivant()->isVisible());
      if (miss < 3) {
        QCOMPARE(Suivant()->text(), QStringLiteral("<< Next word >>"));
        ClickInWindow(Suivant());
      }
    }
    QCOMPARE(Suivant()->text(), QStringLiteral("<< Game over >>"));
    QCOMPARE(Bouton(0)->caption(), QStringLiteral("New game"));
    for (int i = 0; i < 7; ++i) QVERIFY(Enabled(i));
    QCOMPARE(game().state().InputOpen, int16_t{0});
    // The score did not enter the table: no name was asked.
    QCOMPARE(answerer.Count(QStringLiteral("Saisie")), 0);

    // The game-over button clears the board.
    ClickInWindow(Suivant());
    QVERIFY(!Suivant()->isVisible());
    QCOMPARE(BoardRow(0), QString());
    QCOMPARE(Find<Panel3D>(w(), QStringLiteral("Score"))->caption(), QStringLiteral("0"));
    for (int i = 0; i < 25; ++i) QVERIFY(PanelOf(w(), "Roue", i)->picture().isNull());
  }

  void unknownWordCoversTheBoard() {
    PrepareDir([](tavik::GameSettings& s) { s.MotExistant = "1"; });
    Start();
    ClickInWindow(Bouton(0));
    // The question about a word missing from the dictionary: the board lies
    // under the red cross while it is open; refused, the attempt is lost.
    bool covered = false;
    ModalAnswerer answerer([&](QWidget* modal) {
      if (modal->objectName() != QLatin1String("AjoutMot")) return false;
      QWidget* cache = w()->findChild<QWidget*>(QStringLiteral("Cache"));
      covered = cache != nullptr && cache->isVisible();
      auto* no = modal->findChild<QAbstractButton*>(QStringLiteral("Annuler"));
      if (no == nullptr) return false;
      no->click();
      return true;
    });
    TypeIntoWindow(w(), QStringLiteral("qqqqqqq"));
    KeyIntoWindow(w(), Qt::Key_Return);
    QCOMPARE(answerer.Count(QStringLiteral("AjoutMot")), 1);
    QVERIFY(covered);
    QVERIFY(!w()->findChild<QWidget*>(QStringLiteral("Cache"))->isVisible());
    QCOMPARE(game().state().AttemptRow, int16_t{1});
    QCOMPARE(InputRow(), QString());
  }

  void indicatorsSwitchTheSettings() {
    PrepareDir();
    Start();
    const QString ini = QStringLiteral("tavik98.INI");
    auto field = [&](int n) {  // field n (from 1) of the settings line
      return QString::fromLatin1(dir_->Read(ini)).split(QLatin1Char(',')).value(n - 1);
    };
    // Word check off and sounds off: both crossed icons are shown.
    QVERIFY(PanelOf(w(), "Reg", 1)->isVisible());
    QVERIFY(PanelOf(w(), "Reg", 3)->isVisible());

    ClickInWindow(PanelOf(w(), "Reg", 1));  // the crossed book: the check goes on
    QVERIFY(!PanelOf(w(), "Reg", 1)->isVisible());
    QCOMPARE(field(4), QStringLiteral("\"1\""));
    ClickInWindow(PanelOf(w(), "Reg", 3));  // the crossed notes: sounds go on
    QVERIFY(!PanelOf(w(), "Reg", 3)->isVisible());
    QCOMPARE(field(12), QStringLiteral("1"));
    ClickInWindow(PanelOf(w(), "Reg", 2));
    QVERIFY(PanelOf(w(), "Reg", 3)->isVisible());
    QCOMPARE(field(12), QStringLiteral("0"));

    // During a game the word check stays as it is.
    ClickInWindow(Bouton(0));
    ClickInWindow(PanelOf(w(), "Reg", 0));
    QVERIFY(!PanelOf(w(), "Reg", 1)->isVisible());
    QCOMPARE(field(4), QStringLiteral("\"1\""));
  }

  void stopGameReturnsToIdle() {
    PrepareDir();
    Start();
    ClickInWindow(Bouton(0));
    QCOMPARE(Bouton(0)->caption(), QStringLiteral("Stop game"));
    TypeIntoWindow(w(), QStringLiteral("ab"));
    // Stopping during a word asks nothing and clears everything.
    ModalAnswerer answerer;
    ClickInWindow(Bouton(0));
    QVERIFY(answerer.seen().empty());
    QCOMPARE(Bouton(0)->caption(), QStringLiteral("New game"));
    QCOMPARE(Bouton(0)->bevel(), Panel3D::Bevel::Raised);
    QCOMPARE(InputRow(), QString());
    QCOMPARE(BoardRow(0), QString());
    for (int i = 0; i < 7; ++i) QVERIFY(Enabled(i));
    QVERIFY(!Find<QTimer>(w(), QStringLiteral("Timer1"))->isActive());
    TypeIntoWindow(w(), QStringLiteral("ab"));
    QCOMPARE(InputRow(), QString());
  }

  void hover() {
    PrepareDir();
    Start();
    auto raised = [this](int i) { return Bouton(i)->bevel() == Panel3D::Bevel::Raised; };
    auto none_raised = [&] {
      for (int i = 0; i < 7; ++i) {
        if (Bouton(i)->bevel() != Panel3D::Bevel::None) return false;
      }
      return true;
    };
    QVERIFY(none_raised());

    // From a place of the window that is no button (a move onto the place
    // the mouse already is at would be no move at all).
    MoveInWindow(w(), QPoint(3, tavik::TwipsToPixels(2000)));
    MoveInWindow(Bouton(0));
    QVERIFY(raised(0));
    // Straight onto the next button: it rises, the first flattens.
    MoveInWindow(Bouton(1));
    QVERIFY(raised(1));
    QVERIFY(!raised(0));
    // The logo and the keys leave the hover as it is; the board, the ball
    // grid and the window's own surface flatten it.
    MoveInWindow(PanelOf(w(), "logo", 2));
    QVERIFY(raised(1));
    MoveInWindow(KeyPanel(4));
    QVERIFY(raised(1));
    MoveInWindow(PanelOf(w(), "Relief", 10));
    QVERIFY(none_raised());
    // A letter of the input row keeps the hover; the rest of its cell
    // flattens it.
    MoveInWindow(Bouton(3));
    MoveInWindow(Label("Saisie1", 3));
    QVERIFY(raised(3));
    MoveInWindow(w(), PanelOf(w(), "Relief", 45)->mapTo(w(), QPoint(2, 2)));
    QVERIFY(none_raised());
    MoveInWindow(Bouton(5));
    MoveInWindow(PanelOf(w(), "Roue", 12));
    QVERIFY(none_raised());
    MoveInWindow(Bouton(6));
    MoveInWindow(w(), QPoint(3, tavik::TwipsToPixels(1000)));
    QVERIFY(none_raised());
    QCOMPARE(model().HoveredButton, int16_t{tavik::kNoHoveredButton});

    // During a word: a disabled button does not take the hover.
    ClickInWindow(Bouton(0));
    QVERIFY(raised(0));
    MoveInWindow(Bouton(1));
    QVERIFY(raised(0));
    QVERIFY(!raised(1));
    MoveInWindow(Bouton(2));
    QVERIFY(raised(2));
    QVERIFY(!raised(0));
  }

  void help_data() {
    QTest::addColumn<QString>("langage");
    QTest::addColumn<bool>("pagePresent");
    QTest::addColumn<QString>("page");
    QTest::newRow("English") << "1" << true << "tavik98_UK.html";
    QTest::newRow("French") << "0" << true << "tavik98_FR.html";
    QTest::newRow("English, page missing") << "1" << false << "tavik98_UK.html";
    QTest::newRow("French, page missing") << "0" << false << "tavik98_FR.html";
  }
  void help() {
    QFETCH(QString, langage);
    QFETCH(bool, pagePresent);
    QFETCH(QString, page);
    PrepareDir([&](tavik::GameSettings& s) { s.Langage = langage.toStdString(); });
    if (pagePresent) QVERIFY(dir_->CopyShipped(page));
    // The opener records its arguments, one a line.
    const QString record = dir_->File(QStringLiteral("opened"));
    const QString opener = dir_->File(QStringLiteral("opener.sh"));
    QVERIFY(dir_->Write(QStringLiteral("opener.sh"), "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" +
                                                         record.toUtf8() + ".part\" && mv \"" +
                                                         record.toUtf8() + ".part\" \"" +
                                                         record.toUtf8() + "\"\n"));
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Start();
    window_->host().SetHelpProgramForTesting(opener);

    ModalAnswerer answerer;
    ClickInWindow(Bouton(6));
    QCOMPARE(Bouton(6)->bevel(), Panel3D::Bevel::None);
    if (pagePresent) {
      QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
      QCOMPARE(QString::fromUtf8(dir_->Read(QStringLiteral("opened"))),
               dir_->File(page) + QLatin1Char('\n'));
      QVERIFY(answerer.seen().empty());
    } else {
      QCOMPARE(answerer.seen().size(), size_t{1});
      const SeenWindow& box = answerer.seen().front();
      QCOMPARE(box.icon, QMessageBox::Critical);
      QCOMPARE(box.title, QStringLiteral("Tavik 98"));
      QCOMPARE(box.text,
               langage == QLatin1String("1")
                   ? QStringLiteral("Cannot find HELP file !\nPlease re-initialize the game.")
                   : QStringLiteral("Fichier d'aide introuvable !\nVeuillez réinstaller le jeu."));
      QTest::qWait(200);
      QVERIFY(!QFile::exists(record));
    }
  }

  void fatalStart_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    const QString again = QStringLiteral("\nPlease re-initialize the game.");
    for (const FatalStartFault& fault : kFatalStartFaults) {
      QTest::newRow(fault.name) << QString::fromLatin1(fault.name)
                                << QString::fromLatin1(fault.message) + again;
    }
  }
  void fatalStart() {
    QFETCH(QString, fault);
    QFETCH(QString, message);
    PrepareDir();
    QVERIFY(MakeFatalStartFault(*dir_, fault));
    const QByteArray settings_before = dir_->Read(QStringLiteral("tavik98.INI"));
    dir_->Enter();

    window_ = std::make_unique<Zizadi95>(1, std::make_unique<RecordingPlayer>());
    window_->host().SetFatalExitForTesting([] { throw ProgramEnded(); });
    ModalAnswerer answerer;
    bool ended = false;
    try {
      window_->Load();
    } catch (const ProgramEnded&) {
      ended = true;
    }
    QVERIFY(ended);
    QCOMPARE(answerer.seen().size(), size_t{1});
    QCOMPARE(answerer.seen().front().icon, QMessageBox::Critical);
    QCOMPARE(answerer.seen().front().text, message);
    // Nothing was written on the way out.
    QCOMPARE(dir_->Read(QStringLiteral("tavik98.INI")), settings_before);
    QVERIFY(!w()->isVisible());
  }

  void soundsAtStartAndClose() {
    PrepareDir([](tavik::GameSettings& s) { s.ActivationSons = 1; });
    Start();
    QCOMPARE(player_->played, std::vector<std::string>{"wstart.wav"});
    // Keys get their sizes at activation.
    QCOMPARE(KeyPanel(30)->font().pointSizeF(), 22.0);
    QCOMPARE(KeyPanel(3)->font().pointSizeF(), 12.0);

    // Activated again after a dialog: no second start sound.
    {
      QMessageBox box(QMessageBox::Information, QStringLiteral("x"), QStringLiteral("y"),
                      QMessageBox::Ok, w());
      QTimer::singleShot(50, &box, &QMessageBox::accept);
      box.exec();
    }
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w()));
    QCOMPARE(player_->played, std::vector<std::string>{"wstart.wav"});

    QVERIFY(w()->close());
    QCOMPARE(player_->played, (std::vector<std::string>{"wstart.wav", "wend.wav"}));
  }

  void timersRunOnlyWhenAsked() {
    PrepareDir();
    Start();
    QTimer* timer1 = Find<QTimer>(w(), QStringLiteral("Timer1"));
    QTimer* montre = Find<QTimer>(w(), QStringLiteral("Montre"));
    QVERIFY(!timer1->isActive());
    QVERIFY(!montre->isActive());

    ClickInWindow(Bouton(0));
    QVERIFY(timer1->isActive());
    QCOMPARE(timer1->interval(), 1000);
    QCOMPARE(Find<QLabel>(w(), QStringLiteral("InfoTimer"))->text(), QStringLiteral("30"));
    // The waits below allow a loaded machine its slow timers: what counts is
    // that the countdown ticks and the key rises, not how soon.
    QTRY_COMPARE_WITH_TIMEOUT(Find<QLabel>(w(), QStringLiteral("InfoTimer"))->text(),
                              QStringLiteral("29"), 10000);
    QVERIFY(Find<Panel3D>(w(), QStringLiteral("Temps"))->fillPercent() > 0);

    // A typed key shows its on-screen key pressed for a moment.
    Panel3D* e = KeyOf(QLatin1Char('E'));
    TypeIntoWindow(w(), QStringLiteral("e"));
    QCOMPARE(e->bevel(), Panel3D::Bevel::Inset);
    QVERIFY(montre->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(e->bevel(), Panel3D::Bevel::Raised, 10000);
    QVERIFY(!montre->isActive());

    ClickInWindow(Bouton(0));  // stop
    QVERIFY(!timer1->isActive());
  }

  void heldKeyTypesOnce() {
    PrepareDir();
    Start();
    ClickInWindow(Bouton(0));
    QWindow* window = w()->windowHandle();
    auto send = [&](QEvent::Type type, bool repeat, Qt::Key key = Qt::Key_E,
                    const QString& text = QStringLiteral("e")) {
      QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
      QCoreApplication::sendEvent(window, &event);
    };
    // The window system repeats a held key as releases and presses marked
    // as repeats; only the first press types.
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 3; ++i) {
      send(QEvent::KeyRelease, true);
      send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    QCOMPARE(InputRow(), QStringLiteral("E"));
    send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, false);
    QCOMPARE(InputRow(), QStringLiteral("EE"));
    // Accented letters, digits and characters outside the code page type
    // nothing.
    for (const QString& text :
         {QStringLiteral("\u00e9"), QStringLiteral("1"), QStringLiteral("\u0416")}) {
      send(QEvent::KeyPress, false, Qt::Key_unknown, text);
      send(QEvent::KeyRelease, false, Qt::Key_unknown, text);
    }
    QCOMPARE(InputRow(), QStringLiteral("EE"));
    // A second key pressed while the first is held is ignored.
    send(QEvent::KeyPress, false);
    send(QEvent::KeyPress, false, Qt::Key_A, QStringLiteral("a"));
    send(QEvent::KeyRelease, false, Qt::Key_A, QStringLiteral("a"));
    send(QEvent::KeyRelease, false);
    QCOMPARE(InputRow(), QStringLiteral("EEE"));
  }

  // A desktop whose text is white (a dark theme): the letters of the board
  // and of the input row are still drawn in black on their grey cells.
  void lettersStayBlackOnADarkDesktop() {
    const tavik::test::DesktopTextColour dark(Qt::white);
    PrepareDir();
    Start();
    ClickInWindow(Bouton(0));
    MissAttempt();  // row 0 shows seven Z, none of them marked
    TypeIntoWindow(w(), QStringLiteral("w"));
    QCOMPARE(BoardRow(0), QStringLiteral("ZZZZZZZ"));
    QCOMPARE(InputRow(), QStringLiteral("W"));

    // The darkest pixel of a cell: the bevel's shadow is mid-grey, so only
    // black letters go below it.
    for (int cell : {0, 42}) {
      QVERIFY2(tavik::test::DarkestLightness(PanelOf(w(), "Relief", cell)) < 64,
               qPrintable(QString::number(cell)));
    }
  }

  void minimizingDuringAnAttempt() {
    PrepareDir();
    Start();
    // Without an attempt, minimizing and restoring changes nothing.
    w()->showMinimized();
    QCOMPARE(game().state().WindowNormal, int16_t{1});
    w()->showNormal();
    QCOMPARE(game().state().WindowNormal, int16_t{1});

    ClickInWindow(Bouton(0));
    w()->showMinimized();
    QCOMPARE(game().state().WindowNormal, int16_t{0});
    w()->showNormal();
    QCOMPARE(game().state().WindowNormal, int16_t{1});
  }
};

QTEST_MAIN(Zizadi95Test)
#include "zizadi95_test.moc"
