// SPDX-License-Identifier: GPL-3.0-or-later
// The sound settings window and its WAV file chooser, in real windows, as a
// player meets them: clicks, double-clicks and keys, the chooser answered
// from a timer while it runs its own loop. Try-outs go through the real
// player on SDL's silent driver.
#include "ui/sons.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "sdl/sdl_sound_player.h"
#include "settings/game_settings.h"
#include "silent_host.h"
#include "sound_test_util.h"
#include "text/file_io.h"
#include "ui/dialogs.h"
#include "ui/dialogue.h"
#include "ui/fonts.h"
#include "ui/panel3d.h"
#include "ui/zizadi95.h"
#include "window_test_kit.h"

namespace {

using tavik::Game;
using tavik::SoundPlayer;
using tavik::ui::Dialogue;
using tavik::ui::Sons;
using tavik::test::Control;
using tavik::test::KeyIntoFocus;

// Records the commands; a sound plays until it is closed, or ends at once
// when `endless` is off.
class RecordingPlayer : public SoundPlayer {
 public:
  // With `endless` on, a Play that starts leaves the mode at playing until Close. With it off, the
  // mode stays at 525 after Play, as if the sound had already ended.
  explicit RecordingPlayer(bool endless = true) : endless_(endless) {}
  int Mode() const override { return mode_; }
  void SetFileName(const std::string& path) override { file_ = path; }
  // Every command is recorded first, in arrival order, unknown ones too. Open reaches 525 only
  // when a file name has been set, and only a Play from 525 is counted. Example:
  // SetFileName("w.wav"), Open, Play gives played {"w.wav"} and mode playing; a second Play then
  // adds nothing, and Close returns to not open.
  void Command(std::string_view command) override {
    commands.emplace_back(command);
    if (command == "Close") mode_ = kModeNotOpen;
    if (command == "Open") mode_ = file_.empty() ? kModeNotOpen : 525;
    if (command == "Play" && mode_ == 525) {
      played.push_back(file_);
      if (endless_) mode_ = kModePlaying;
    }
  }

  // Each command string exactly as received, so a test can check the order, e.g. that a Close came
  // straight after an earlier Open.
  std::vector<std::string> commands;
  // The file names of the Plays that started, one entry per start; tests compare its size to show
  // that nothing was played.
  std::vector<std::string> played;

 private:
  bool endless_;
  // Starts not open, so Mode() reports not open before any command.
  int mode_ = kModeNotOpen;
  std::string file_;
};

// A silent host that counts what the sounds window asks of it and plays
// through a player the test chooses.
class TestHost : public tavik::test::SilentHost {
 public:
  TestHost() : SilentHost("") {}

  // The game folder set by the fixture; the chooser starts in this directory.
  std::string WorkingDirectory() override { return directory; }
  // A fixed date, so anything dated through the host is the same on every run.
  std::string ShortDate() override { return "31/12/1998"; }
  // Counts pauses instead of waiting; the try-out test expects zero, so a try-out never waited
  // through the host.
  void Pause(int) override { ++pauses; }
  SoundPlayer& Player() override { return *player; }
  // Copies Reg[3] at the moment of drawing, so a test can tell the value was already set when the
  // repaint happened and not only afterwards.
  void Repaint() override {
    ++repaints;
    if (game != nullptr) indicator_when_drawn = game->model().Reg[3];
  }
  // Counts messages and answers 1 without showing anything, so no message box blocks a test.
  int ShowMessage(std::string_view, std::string_view, int) override {
    ++messages;
    return 1;
  }
  // Aborts the whole run, so a fatal error can never be mistaken for a passing test.
  [[noreturn]] void Fatal(std::string_view) override { std::abort(); }
  std::string AskPlayerName() override { return "ABC"; }
  void RunLoadingWindow(std::string_view,
                        const std::function<void(const tavik::Progress&)>&) override {}

  // Set by the fixture only after the game is built on this host; until then Repaint skips reading
  // the model.
  Game* game = nullptr;
  std::string directory;
  RecordingPlayer recorder;
  // Points at the recorder by default. A test may point it at a real player, which must stay alive
  // while the host uses it.
  SoundPlayer* player = &recorder;
  int pauses = 0;
  int repaints = 0;
  int messages = 0;
  bool indicator_when_drawn = false;
};

// A game in a fresh directory (or in a folder of the given name inside it)
// holding its settings file, English, sounds on, with a main window to centre
// on; the working directory is the game folder, where the chooser starts.
struct Fixture {
  explicit Fixture(const std::string& folder_name = "")
      : folder(folder_name.empty() ? dir.path() : dir.File(folder_name)) {
    // Creates the subfolder; for the temporary directory itself, which already exists, nothing
    // changes.
    QDir().mkpath(QString::fromStdString(folder));
    host.directory = folder;
    game = std::make_unique<Game>(host, 1);
    // Set after construction so that Repaint can read this game's model.
    host.game = game.get();
    game->model().Repertoire = folder;
    // Replaces every setting with the defaults for this folder, then switches to English (the
    // tests expect captions such as "Sounds") and turns sounds on.
    game->ChangeSettings([&](tavik::GameSettings& s) {
      s = tavik::DefaultSettings(folder);
      s.Langage = "1";
      s.ActivationSons = 1;
    });
    // Cleared so that the switch test can see it become set when the box is unticked.
    game->model().Reg[3] = false;
    // Writes the settings file now, so tests can compare its bytes before and after OK.
    tavik::SaveSettings(folder, game->settings());
    // A fixed geometry to centre on; the first test checks that the sounds window centres on it.
    main.setGeometry(100, 100, 500, 460);
    main.show();
    // The old current directory is kept for the destructor. The destructor body runs before the
    // members are destroyed, so the current directory is restored before the temporary directory
    // goes.
    previous_directory = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder));
  }
  ~Fixture() { QDir::setCurrent(previous_directory); }

  // The raw bytes of the settings file on disk, not the live settings, so a change that has not
  // been written stays invisible here.
  std::string SettingsFile() const { return tavik::test::ReadBytes(folder + "/tavik98.INI"); }
  // The live setting for an event, which changes as soon as the chooser returns, before anything
  // is written.
  const std::string& File(int event) const { return game->settings().FichiersSons[event]; }

  // Declared first because `folder` is built from it; `game` is declared after `host`, so it is
  // destroyed before the host it was built on.
  tavik::test::TempDir dir;
  std::string folder;
  TestHost host;
  std::unique_ptr<Game> game;
  QWidget main;
  QString previous_directory;
};

// Looks the box up by its object name; null when no such event box exists.
QLineEdit* FileBox(Sons& sons, int event) {
  return sons.findChild<QLineEdit*>(QStringLiteral("EventFic(%1)").arg(event));
}

tavik::Panel3D* EventPanel(Sons& sons, int event) {
  return sons.findChild<tavik::Panel3D*>(QStringLiteral("Event(%1)").arg(event));
}

// Runs act on the chooser once it is on screen; the chooser only appears once
// it has entered its own loop, so this polls. A chooser left open by act is
// closed, so that no test hangs; polling stops with the run's scope.
struct ChooserRun {
  // Clears the shared flag, so timer callbacks still queued after the run is gone return without
  // touching it.
  ~ChooserRun() { *alive = false; }
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  bool seen = false;
};
// Polls every 20 ms, up to tries + 1 times (about 5 s with the default). If the chooser never
// appears, `seen` stays false and the calling test fails instead of hanging.
void WhenChooserShown(std::function<void(Dialogue*)> act, ChooserRun* run, int tries = 250) {
  // The callback holds its own copy of the flag's pointer, so the check below stays valid after
  // the ChooserRun is destroyed.
  QTimer::singleShot(20, qApp, [act = std::move(act), run, alive = run->alive, tries]() mutable {
    if (!*alive) return;
    // Null when no window is modal or when the modal window is not a chooser.
    auto* chooser = qobject_cast<Dialogue*>(QApplication::activeModalWidget());
    if (chooser != nullptr && chooser->isVisible()) {
      run->seen = true;
      act(chooser);
      // The leftover close runs one event-loop turn later, after the acts are done. The QPointer
      // turns it into nothing if the chooser was already deleted.
      QTimer::singleShot(0, qApp, [chooser = QPointer<Dialogue>(chooser)] {
        if (chooser && chooser->isVisible()) chooser->close();
      });
    } else if (tries > 0) {
      // Schedules the next try with one fewer left; at zero the polling stops.
      WhenChooserShown(std::move(act), run, tries - 1);
    }
  });
}

// A player's double-click: a whole click, then the second press that the
// toolkit reports as a double-click.
void DoubleClick(QWidget* widget, QPoint pos = QPoint()) {
  // A null point, (0,0), counts as no position and means the widget's centre.
  if (pos.isNull()) pos = widget->rect().center();
  // The full click comes first, so the widget sees a press and a release before the double-click
  // press, as it would from a player.
  QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
  QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
}

// Clicks the centre of the entry whose text matches exactly. A missing name does nothing, so the
// later comparisons fail rather than the test crashing.
void ClickFile(Dialogue* chooser, const QString& name) {
  auto* list = Control<QListWidget>(chooser, "File1");
  const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
  if (items.isEmpty()) return;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(items.front()).center());
}

// The entries in list order, as shown.
QStringList FileNames(Dialogue* chooser) {
  auto* list = Control<QListWidget>(chooser, "File1");
  QStringList names;
  for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
  return names;
}

// Shows the window as the sound command does, but without its own loop, so
// that the test can act between events.
std::unique_ptr<Sons> OpenSons(Fixture& f) {
  // Parented to the main window, and shown without a modal loop, so the QTest calls after it drive
  // the window directly.
  auto sons = std::make_unique<Sons>(*f.game, &f.main);
  sons->show();
  // Null when the window never appears; each test checks this with QVERIFY.
  if (!QTest::qWaitForWindowExposed(sons.get())) return nullptr;
  return sons;
}

}  // namespace

class SonsTest : public QObject {
  Q_OBJECT

 private slots:
  // Chosen once before any test, so try-outs go through the real SDL player without a sound
  // device.
  void initTestCase() { tavik::test::UseSilentAudioDriver(); }

  void opensWithTextsAndEventZeroSelected() {
    Fixture f;
    // Event 3 is given no file before the window opens, so its box shows the no-sound text.
    f.game->ChangeSettings([&](tavik::GameSettings& s) { s.FichiersSons[3] = ""; });
    auto sons = OpenSons(f);
    QVERIFY(sons);
    QCOMPARE(sons->windowTitle(), QStringLiteral("Sounds"));
    QCOMPARE(EventPanel(*sons, 1)->caption(), QStringLiteral(" End of game"));
    QCOMPARE(EventPanel(*sons, 12)->caption(), QStringLiteral(" Super bonus"));
    QCOMPARE(FileBox(*sons, 3)->text(), QStringLiteral(" < No sound >"));
    // Each box shows its file after one leading space.
    QCOMPARE(FileBox(*sons, 1)->text(), QString::fromStdString(" " + f.File(1)));
    QVERIFY(Control<QCheckBox>(sons.get(), "ActivationWav")->isChecked());
    QCOMPARE(Control<QLabel>(sons.get(), "Libell\u00e9(0).text")->text(),
             QStringLiteral("Sounds ON"));
    QCOMPARE(Control<QLabel>(sons.get(), "Libell\u00e9(1).text")->text(),
             QStringLiteral("Play sound"));
    QCOMPARE(EventPanel(*sons, 0)->foreColor(), QColor(Qt::red));
    // Red, deepened where needed to read on the row's pale yellow.
    const QColor selected = FileBox(*sons, 0)->palette().color(QPalette::Text);
    // Only a band of reds is required, since the exact shade may be deepened to read on the pale
    // yellow.
    QVERIFY(selected.red() >= 0x80 && selected.green() == 0 && selected.blue() == 0);
    QCOMPARE(EventPanel(*sons, 1)->foreColor(), QColor(Qt::blue));
    QVERIFY(Control<QRadioButton>(sons.get(), "NumEvent(0)")->isChecked());
    // Centred on the main window.
    QVERIFY((sons->geometry().center() - f.main.geometry().center()).manhattanLength() <= 2);
  }

  void openingAgainSelectsEventZero() {
    Fixture f;
    {
      auto sons = OpenSons(f);
      QVERIFY(sons);
      // The radio button and the event's panel both select an event; either one also checks the
      // radio and recolours the panels.
      QTest::mouseClick(Control<QRadioButton>(sons.get(), "NumEvent(5)"), Qt::LeftButton);
      QCOMPARE(sons->form().SelectedSoundEvent(), int16_t{5});
      QCOMPARE(EventPanel(*sons, 5)->foreColor(), QColor(Qt::red));
      QCOMPARE(EventPanel(*sons, 0)->foreColor(), QColor(Qt::blue));
      QTest::mouseClick(EventPanel(*sons, 9), Qt::LeftButton);
      QCOMPARE(sons->form().SelectedSoundEvent(), int16_t{9});
      QVERIFY(Control<QRadioButton>(sons.get(), "NumEvent(9)")->isChecked());
      // OK hides the window; leaving this scope then destroys it.
      QTest::mouseClick(Control<QPushButton>(sons.get(), "OK"), Qt::LeftButton);
      QVERIFY(!sons->isVisible());
    }
    // A fresh window must start from event 0 whatever the previous one had selected.
    auto sons = OpenSons(f);
    QVERIFY(sons);
    QCOMPARE(sons->form().SelectedSoundEvent(), int16_t{0});
    QVERIFY(Control<QRadioButton>(sons.get(), "NumEvent(0)")->isChecked());
    QCOMPARE(EventPanel(*sons, 9)->foreColor(), QColor(Qt::blue));
    // An unselected event's box text returns to black.
    QCOMPARE(FileBox(*sons, 9)->palette().color(QPalette::Text), QColor(Qt::black));

    // A file chosen at once goes to event 0.
    tavik::test::WriteBytes(f.dir.File("mine.wav"), "RIFF");
    ChooserRun run;
    WhenChooserShown(
        [](Dialogue* chooser) {
          ClickFile(chooser, QStringLiteral("mine.wav"));
          QTest::mouseClick(Control<QPushButton>(chooser, "Ouvrir"), Qt::LeftButton);
        },
        &run);
    // The click enters the chooser's own loop and returns only when the chooser closes;
    // WhenChooserShown acts from inside that loop.
    QTest::mouseClick(Control<QPushButton>(sons.get(), "OpenFic"), Qt::LeftButton);
    QVERIFY(run.seen);
    // The full path of a file chosen outside the game folder is stored.
    QCOMPARE(f.File(0), f.dir.File("mine.wav"));
    // Event 9 keeps the default file the fixture's settings gave it.
    QCOMPARE(f.File(9), f.dir.File("wtime.wav"));
    QCOMPARE(FileBox(*sons, 0)->text(), QString::fromStdString(" " + f.dir.File("mine.wav")));
  }

  void fileBoxesTakeNoKeysAndDoubleClickOpensTheChooser() {
    Fixture f;
    auto sons = OpenSons(f);
    QVERIFY(sons);
    QLineEdit* box = FileBox(*sons, 4);
    const QString before = box->text();
    // A click in a box selects its event and moves the focus to that event's radio button.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(sons->form().SelectedSoundEvent(), int16_t{4});
    // The focus goes to the event the box belongs to.
    QCOMPARE(sons->focusWidget(), Control<QWidget>(sons.get(), "NumEvent(4)"));
    // With the focus forced into the box, typing, Backspace, Delete and paste must all leave its
    // text unchanged.
    box->setFocus();
    QTest::keyClicks(box, "abc");
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), before);

    // The double-click's first click selects the event the chooser acts on.
    ChooserRun run;
    int16_t selected_in_chooser = -1;
    WhenChooserShown(
        [&](Dialogue* chooser) {
          selected_in_chooser = sons->form().SelectedSoundEvent();
          // Closing with the close box ends the chooser without changing any event.
          chooser->close();  // the close box changes nothing
        },
        &run);
    // A full copy of the settings, so the comparison after the chooser covers every field.
    const tavik::GameSettings settings = f.game->settings();
    DoubleClick(FileBox(*sons, 7));
    QVERIFY(run.seen);
    QCOMPARE(selected_in_chooser, int16_t{7});
    QVERIFY(f.game->settings() == settings);
    QCOMPARE(sons->focusWidget(), Control<QWidget>(sons.get(), "NumEvent(7)"));
  }

  void enterInTheChooserChoosesNoSound() {
    Fixture f;
    tavik::test::WriteBytes(f.dir.File("mine.wav"), "RIFF");
    auto sons = OpenSons(f);
    QVERIFY(sons);
    // Event 6 is selected by a click on its panel.
    QTest::mouseClick(EventPanel(*sons, 6), Qt::LeftButton);

    // Enter with the focus in the file list, a file just chosen.
    ChooserRun run;
    QString annuler_caption;
    WhenChooserShown(
        [&](Dialogue* chooser) {
          annuler_caption = Control<QPushButton>(chooser, "Annuler")->text();
          ClickFile(chooser, QStringLiteral("mine.wav"));
          // Enter from the file list acts as the "No sound" button even though a file was clicked,
          // so event 6 loses its file.
          KeyIntoFocus(chooser, Qt::Key_Return);
        },
        &run);
    QTest::mouseClick(Control<QPushButton>(sons.get(), "OpenFic"), Qt::LeftButton);
    QVERIFY(run.seen);
    QCOMPARE(annuler_caption, QStringLiteral("No sound"));
    QCOMPARE(f.File(6), std::string());
    QCOMPARE(FileBox(*sons, 6)->text(), QStringLiteral(" < No sound >"));
    // The neighbouring event keeps its default, so only the selected event changed.
    QCOMPARE(f.File(5), f.dir.File("wlbad.wav"));

    // A focused button takes Enter itself.
    ChooserRun second;
    WhenChooserShown(
        [](Dialogue* chooser) {
          ClickFile(chooser, QStringLiteral("mine.wav"));
          // With the focus on the open button, Enter goes to that button and the clicked file is
          // chosen.
          Control<QPushButton>(chooser, "Ouvrir")->setFocus();
          KeyIntoFocus(chooser, Qt::Key_Return);
        },
        &second);
    QTest::mouseClick(Control<QPushButton>(sons.get(), "OpenFic"), Qt::LeftButton);
    QVERIFY(second.seen);
    QCOMPARE(f.File(6), f.dir.File("mine.wav"));
  }

  void chooserLabelKeepsItsSizeInFrench() {
    Fixture f;
    // Language "0" gives the French captions checked below.
    f.game->SetSetting(&tavik::GameSettings::Langage, "0");
    auto sons = OpenSons(f);
    QVERIFY(sons);
    ChooserRun run;
    QString text;
    double size = 0;
    WhenChooserShown(
        [&](Dialogue* chooser) {
          auto* label = Control<QLabel>(chooser, "Label1");
          text = label->text();
          size = label->font().pointSizeF();
        },
        &run);
    QTest::mouseClick(Control<QPushButton>(sons.get(), "OpenFic"), Qt::LeftButton);
    QVERIFY(run.seen);
    QCOMPARE(text, QStringLiteral("Fichier :"));
    // QCOMPARE on doubles compares fuzzily, so 9.6 matches despite floating-point rounding.
    QCOMPARE(size, 9.6);
  }

  void chooserFollowsDirectoriesAndMarksTheChosenFile() {
    Fixture f;
    QDir(QString::fromStdString(f.dir.path())).mkdir(QStringLiteral("sub"));
    // Only files ending in .wav, in any case, are expected in the list: notes.txt is left out and
    // Inner.WAV is shown.
    tavik::test::WriteBytes(f.dir.File("top.wav"), "RIFF");
    tavik::test::WriteBytes(f.dir.File("notes.txt"), "x");
    tavik::test::WriteBytes(f.dir.File("sub/Inner.WAV"), "RIFF");
    auto sons = OpenSons(f);
    QVERIFY(sons);

    ChooserRun run;
    QStringList top_files, sub_files;
    bool ouvrir_at_start = true, bold_after_click = false, ouvrir_after_click = false;
    bool bold_after_move = true, ouvrir_after_move = true;
    QString name_after_move;
    WhenChooserShown(
        [&](Dialogue* chooser) {
          auto* ouvrir = Control<QPushButton>(chooser, "Ouvrir");
          auto* nom = Control<tavik::Panel3D>(chooser, "NomWave");
          // The open button starts disabled, since no file has been chosen yet.
          ouvrir_at_start = ouvrir->isEnabled();
          top_files = FileNames(chooser);
          ClickFile(chooser, QStringLiteral("top.wav"));
          // Choosing a file turns the name panel bold and enables the open button.
          bold_after_click = nom->font().bold();
          ouvrir_after_click = ouvrir->isEnabled();

          auto* tree = Control<QTreeWidget>(chooser, "Dir1");
          const auto found =
              tree->findItems(QStringLiteral("sub"), Qt::MatchExactly | Qt::MatchRecursive);
          // Without the subfolder the run stops here, and the comparisons after it fail.
          if (found.isEmpty()) return;
          // A double-click on a folder moves into it. The name panel then falls back to the
          // pattern "*.wav" in plain type, and the open button is disabled again.
          DoubleClick(tree->viewport(), tree->visualItemRect(found.front()).center());
          sub_files = FileNames(chooser);
          name_after_move = nom->caption();
          bold_after_move = nom->font().bold();
          ouvrir_after_move = ouvrir->isEnabled();
          // OK is disabled now: a click on it does nothing.
          QTest::mouseClick(ouvrir, Qt::LeftButton);
          auto* files = Control<QListWidget>(chooser, "File1");
          if (files->count() == 0) return;
          // A double-click on a file chooses it and closes the chooser.
          DoubleClick(files->viewport(), files->visualItemRect(files->item(0)).center());
        },
        &run);
    QTest::mouseClick(Control<QPushButton>(sons.get(), "OpenFic"), Qt::LeftButton);
    QVERIFY(run.seen);
    QVERIFY(!ouvrir_at_start);
    QCOMPARE(top_files, QStringList{QStringLiteral("top.wav")});
    QVERIFY(bold_after_click);
    QVERIFY(ouvrir_after_click);
    QCOMPARE(sub_files, QStringList{QStringLiteral("Inner.WAV")});
    QCOMPARE(name_after_move, QStringLiteral("*.wav"));
    QVERIFY(!bold_after_move);
    QVERIFY(!ouvrir_after_move);
    // The double-click chose the file and closed the chooser.
    QCOMPARE(f.File(0), f.dir.File("sub/Inner.WAV"));
  }

  // From a game folder named in Cyrillic the chooser lists the WAV files
  // under it; the one chosen is kept relative to the folder, shows so in its
  // box, and is written so at OK.
  void chooserListsAndKeepsFilesOfACyrillicGameFolder() {
    // A folder name outside ASCII checks that paths are handled as text, not as raw bytes.
    Fixture f("Тавик игра");
    tavik::test::WriteBytes(f.folder + "/a.wav", "RIFF");
    tavik::test::WriteBytes(f.folder + "/b.wav", "RIFF");
    auto sons = OpenSons(f);
    QVERIFY(sons);
    QTest::mouseClick(Control<QRadioButton>(sons.get(), "NumEvent(5)"), Qt::LeftButton);

    ChooserRun run;
    QStringList files;
    QString chosen;
    WhenChooserShown(
        [&](Dialogue* chooser) {
          files = FileNames(chooser);
          ClickFile(chooser, QStringLiteral("b.wav"));
          chosen = Control<tavik::Panel3D>(chooser, "NomWave")->caption();
          QTest::mouseClick(Control<QPushButton>(chooser, "Ouvrir"), Qt::LeftButton);
        },
        &run);
    QTest::mouseClick(Control<QPushButton>(sons.get(), "OpenFic"), Qt::LeftButton);
    QVERIFY(run.seen);
    QCOMPARE(files, (QStringList{QStringLiteral("a.wav"), QStringLiteral("b.wav")}));
    QCOMPARE(chosen, QStringLiteral("b.wav"));
    // A file under the game folder is stored relative to it, as "b.wav".
    QCOMPARE(f.File(5), std::string("b.wav"));
    QCOMPARE(FileBox(*sons, 5)->text(), QStringLiteral(" b.wav"));

    QTest::mouseClick(Control<QPushButton>(sons.get(), "OK"), Qt::LeftButton);
    // Reads the file written at OK, not the live settings, to show the relative name was saved.
    const auto saved = tavik::LoadSettings(f.folder, f.folder, ',');
    QVERIFY(saved.has_value());
    QCOMPARE(saved->FichiersSons[5], std::string("b.wav"));
  }

  void rootPathHasOneSeparator() {
    Fixture f;
    // The process id in the name keeps test runs running side by side from clashing over the same
    // file.
    const std::string name =
        "tavik98-sons-test-" + std::to_string(QCoreApplication::applicationPid()) + ".wav";
    const std::string root_file = "/" + name;
    // Skipped when the root directory cannot be written, since the whole test needs a file at "/".
    if (!tavik::WriteFileAtomically(root_file, "RIFF")) QSKIP("the root directory is not writable");
    // Removes the file at scope exit, even when a QVERIFY below returns early.
    struct Remove {
      std::string path;
      ~Remove() { tavik::RemoveFile(path); }
    } remove{root_file};
    const QString qname = QString::fromStdString(name);

    auto sons = OpenSons(f);
    QVERIFY(sons);
    // Through the drive list ("/" comes first), then each way of choosing.
    for (int way = 0; way < 3; ++way) {
      // Cleared on every pass, so finding the root file afterwards proves this pass chose it.
      f.game->ChangeSettings([&](tavik::GameSettings& s) { s.FichiersSons[0] = ""; });
      ChooserRun run;
      QString drive;
      std::string shown;
      WhenChooserShown(
          [&](Dialogue* chooser) {
            // Another drive, then back to the first: a choice, not a move
            // to the drive already shown.
            auto* drives = Control<QComboBox>(chooser, "Drive1");
            drives->setFocus();
            // End then Home moves to the last drive and back to the first, so "/" is chosen afresh
            // rather than left selected.
            QTest::keyClick(drives, Qt::Key_End);
            QTest::keyClick(drives, Qt::Key_Home);
            drive = drives->currentText();
            // The directory the chooser's model shows after coming back to "/".
            shown = chooser->form().model().Dir1;
            ClickFile(chooser, qname);
            if (way == 0)
              QTest::mouseClick(Control<QPushButton>(chooser, "Ouvrir"), Qt::LeftButton);
            if (way == 1) {
              auto* list = Control<QListWidget>(chooser, "File1");
              const auto items = list->findItems(qname, Qt::MatchExactly);
              if (!items.isEmpty()) {
                DoubleClick(list->viewport(), list->visualItemRect(items.front()).center());
              }
            }
            if (way == 2) {
              QTest::mouseClick(Control<QPushButton>(chooser, "PlayFic"), Qt::LeftButton);
              chooser->close();
            }
          },
          &run);
      QTest::mouseClick(Control<QPushButton>(sons.get(), "OpenFic"), Qt::LeftButton);
      QVERIFY(run.seen);
      QCOMPARE(drive, QStringLiteral("/"));
      QCOMPARE(shown, std::string("/"));
      // Built as "/" plus the name, with one separator, never two.
      QCOMPARE(f.File(0), root_file);
      QCOMPARE(FileBox(*sons, 0)->text(), QString::fromStdString(" " + root_file));
    }
  }

  void clearingTheSwitchShowsTheIndicatorAtOnceAndSavesAtOk() {
    Fixture f;
    const std::string before = f.SettingsFile();
    auto sons = OpenSons(f);
    QVERIFY(sons);
    auto* box = Control<QCheckBox>(sons.get(), "ActivationWav");
    // The repaint count before the click, so the check below sees exactly one more.
    const int repaints = f.host.repaints;
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!box->isChecked());
    QCOMPARE(f.game->settings().ActivationSons, int16_t{0});
    // Unticking changes the live setting and Reg[3] at once and repaints once, with Reg[3] already
    // set when drawn. The file stays unchanged until OK.
    QVERIFY(f.game->model().Reg[3]);
    QCOMPARE(f.host.repaints, repaints + 1);
    QVERIFY(f.host.indicator_when_drawn);
    QCOMPARE(Control<QLabel>(sons.get(), "Libell\u00e9(0).text")->text(),
             QStringLiteral("Sounds OFF"));
    QCOMPARE(f.SettingsFile(), before);

    // Escape and the window manager's close leave the window open.
    KeyIntoFocus(sons.get(), Qt::Key_Escape);
    // Neither Escape nor the window manager's close request closes the window or writes the
    // settings.
    sons->close();
    QVERIFY(sons->isVisible());
    QCOMPARE(f.SettingsFile(), before);

    QTest::mouseClick(Control<QPushButton>(sons.get(), "OK"), Qt::LeftButton);
    QVERIFY(!sons->isVisible());
    const auto saved = tavik::LoadSettings(f.dir.path(), f.dir.path(), ',');
    QVERIFY(saved.has_value());
    QCOMPARE(saved->ActivationSons, int16_t{0});
  }

  void tryOutsPlayWithoutWaiting() {
    Fixture f;
    // A real SDL player on the silent driver, so the timings below are those of actual playback.
    tavik::SdlSoundPlayer player;
    f.host.player = &player;
    // A try-out that waited would take the whole sound.
    constexpr int kToneMs = 1500;
    tavik::test::WriteToneWav(f.dir.File("long.wav"), kToneMs);
    tavik::test::WriteToneWav(f.dir.File("other.wav"), kToneMs);
    f.game->ChangeSettings(
        [&](tavik::GameSettings& s) { s.FichiersSons[2] = f.dir.File("long.wav"); });
    auto sons = OpenSons(f);
    QVERIFY(sons);
    QTest::mouseClick(EventPanel(*sons, 2), Qt::LeftButton);

    QElapsedTimer clock;
    clock.start();
    auto* play = Control<QPushButton>(sons.get(), "PlayFic");
    play->setFocus();
    // Enter goes to the focused try-out button rather than to a default button.
    KeyIntoFocus(sons.get(), Qt::Key_Return);  // a focused button takes Enter
    QVERIFY2(clock.elapsed() < kToneMs, "the try-out waited for its sound");
    // Still playing after the click returns, so the sound runs on without blocking.
    QCOMPARE(player.Mode(), SoundPlayer::kModePlaying);

    // The chooser's try-out gives the file to the event even when the
    // chooser is then closed by its close box.
    ChooserRun run;
    int mode_after_try = 0;
    qint64 try_ms = -1;
    WhenChooserShown(
        [&](Dialogue* chooser) {
          ClickFile(chooser, QStringLiteral("other.wav"));
          QElapsedTimer t;
          t.start();
          QTest::mouseClick(Control<QPushButton>(chooser, "PlayFic"), Qt::LeftButton);
          try_ms = t.elapsed();
          mode_after_try = player.Mode();
          chooser->close();
        },
        &run);
    QTest::mouseClick(Control<QPushButton>(sons.get(), "OpenFic"), Qt::LeftButton);
    QVERIFY(run.seen);
    // try_ms stays -1 if the act never ran, so this also fails when the chooser never appeared.
    QVERIFY(try_ms >= 0 && try_ms < kToneMs);
    QCOMPARE(mode_after_try, SoundPlayer::kModePlaying);
    QCOMPARE(f.File(2), f.dir.File("other.wav"));
    QCOMPARE(FileBox(*sons, 2)->text(), QString::fromStdString(" " + f.dir.File("other.wav")));
    // No pause went through the host at any point.
    QCOMPARE(f.host.pauses, 0);

    // OK stops the sound and writes the choice.
    QTest::mouseClick(Control<QPushButton>(sons.get(), "OK"), Qt::LeftButton);
    // OK closes the player as well as saving the choice.
    QCOMPARE(player.Mode(), SoundPlayer::kModeNotOpen);
    const auto saved = tavik::LoadSettings(f.dir.path(), f.dir.path(), ',');
    QVERIFY(saved.has_value());
    QCOMPARE(saved->FichiersSons[2], f.dir.File("other.wav"));
  }

  void soundSettingsCommandRunsModallyUntilOk() {
    Fixture f;
    // Something left open by an earlier sound.
    f.host.recorder.SetFileName(f.dir.File("wend.wav"));
    f.host.recorder.Command("Open");
    bool seen = false;
    QTimer answer;
    answer.setSingleShot(true);
    // Fires once after 100 ms, by which time the modal loop should be running. If no Sons window
    // is modal yet, nothing is retried and `seen` stays false.
    QObject::connect(&answer, &QTimer::timeout, qApp, [&] {
      auto* sons = qobject_cast<Sons*>(QApplication::activeModalWidget());
      if (sons == nullptr) return;
      seen = true;
      QTest::mouseClick(Control<QCheckBox>(sons, "ActivationWav"), Qt::LeftButton);
      QTest::mouseClick(Control<QPushButton>(sons, "OK"), Qt::LeftButton);
    });
    answer.start(100);
    // Never hang: a window still open after this is hidden, ending its loop.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] {
      if (auto* w = QApplication::activeModalWidget()) w->hide();
    });
    guard.start(5000);
    // Blocks in the window's own loop until OK hides it; the timers above act from inside that
    // loop.
    tavik::ui::ShowSoundSettings(*f.game, &f.main);
    QVERIFY(seen);
    const auto saved = tavik::LoadSettings(f.dir.path(), f.dir.path(), ',');
    QVERIFY(saved.has_value());
    QCOMPARE(saved->ActivationSons, int16_t{0});
    QCOMPARE(f.host.recorder.commands.at(1), std::string("Close"));
  }

  // The whole road: the main window's "Sounds" command, the indicator drawn
  // on the main window while the window is still open, and the file at OK.
  void soundsCommandOfTheMainWindow() {
    tavik::test::OneWordGameDir dir;
    tavik::GameSettings settings = dir.Settings("1");
    settings.ActivationSons = 1;
    dir.WriteSettings(settings);
    // A player whose Plays end at once, so a sound started at load never stays playing.
    auto owned = std::make_unique<RecordingPlayer>(false);
    RecordingPlayer* player = owned.get();
    // The window takes ownership of the player; the raw pointer stays valid for the window's
    // lifetime, which covers this test.
    tavik::Zizadi95 window(1, std::move(owned));
    window.Load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The main window's panel named Reg(3) is hidden while sounds are on.
    auto* crossed = tavik::test::Control<tavik::Panel3D>(&window, QStringLiteral("Reg(3)"));
    QVERIFY(crossed != nullptr);
    QVERIFY(!crossed->isVisible());
    const QByteArray before = dir.Read("tavik98.INI");
    // Counted after loading, so only plays caused by the sounds window would raise it.
    const size_t played_before = player->played.size();

    bool seen = false;
    bool crossed_while_open = false;
    QByteArray file_while_open;
    QString caption, first_box;
    int16_t selected = -1;
    tavik::test::WhenShown<Sons>(
        [&](Sons* sons) {
          caption = sons->windowTitle();
          selected = sons->form().SelectedSoundEvent();
          first_box = FileBox(*sons, 0)->text();
          QTest::mouseClick(Control<QCheckBox>(sons, "ActivationWav"), Qt::LeftButton);
          // Read while the sounds window is still open: the panel already shows on the main
          // window, and the settings file is still unchanged.
          crossed_while_open = crossed->isVisible();
          file_while_open = dir.Read("tavik98.INI");
          QTest::mouseClick(Control<QPushButton>(sons, "OK"), Qt::LeftButton);
        },
        &seen, &window);
    // Bouton(4) is the main window's sound command; the click returns only once the window has
    // closed.
    tavik::test::ClickOnControl(
        tavik::test::Control<tavik::Panel3D>(&window, QStringLiteral("Bouton(4)")));
    QVERIFY(seen);
    QCOMPARE(caption, QStringLiteral("Sounds"));
    QCOMPARE(selected, int16_t{0});
    QCOMPARE(first_box, QString::fromStdString(" " + dir.StdFile("wstart.wav")));
    QVERIFY(crossed_while_open);
    QCOMPARE(file_while_open, before);
    QVERIFY(crossed->isVisible());
    const auto saved = tavik::LoadSettings(dir.StdPath(), dir.StdPath(), ',');
    QVERIFY(saved.has_value());
    QCOMPARE(saved->ActivationSons, int16_t{0});
    // Whatever the start sound left open was closed; nothing was played.
    QCOMPARE(player->Mode(), SoundPlayer::kModeNotOpen);
    QCOMPARE(player->played.size(), played_before);
  }

  void tryOutSymbolHasAGlyph() {
    const QString text = tavik::WingdingsText('>');
    // The try-out symbol for '>' is expected to be the single character U+2707.
    QCOMPARE(text, QString(QChar(0x2707)));
    const QRawFont raw = QRawFont::fromFont(tavik::SymbolFont(18));
    // On failure, the message names the font family actually picked, which shows where the glyph
    // went missing.
    QVERIFY2(raw.supportsCharacter(text.at(0)), qPrintable(raw.familyName()));
  }
};

// Builds the application object and runs every private slot of SonsTest as a test.
QTEST_MAIN(SonsTest)
#include "sons_test.moc"
