// SPDX-License-Identifier: GPL-3.0-or-later
// The main window without a mouse and for a screen reader: a whole game
// played with keys only, partly typed through the X server's XTest
// extension; the focus path of Tab and Escape; the announcements of an
// attempt and of a found word as the screen reader receives them; the
// accessible tree of the main window and of every dialog, both languages.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "accessible_walk.h"
#include "engine/game.h"
#include "sdl/sdl_sound_player.h"
#include "ui/panel3d.h"
#include "ui/qt_host.h"
#include "ui/zizadi95.h"
#include "window_test_kit.h"
#include "x_client.h"

using tavik::Panel3D;
using tavik::Zizadi95;
using namespace tavik::test;
using tavik::test::WalkShownTree;

namespace {

// Keys pressed and released through the X server's test extension, as a
// keyboard would: they reach whichever window has the input focus.
class FakeKeyboard {
 public:
  FakeKeyboard() : connection_(xcb_connect(nullptr, nullptr)) {}
  ~FakeKeyboard() { xcb_disconnect(connection_); }

  bool ok() const { return xcb_connection_has_error(connection_) == 0; }

  // An X keysym: 'a' for the letter, 0xffbf for F2, 0xff0d for Return.
  bool Tap(uint32_t keysym) {
    const xcb_keycode_t code = map_.KeycodeOf(keysym);
    if (code == 0) return false;
    xcb_test_fake_input(connection_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_aux_sync();
    return true;
  }
  bool Type(const std::string& letters) {
    for (char c : letters) {
      if (!Tap(static_cast<unsigned char>(c))) return false;
    }
    return true;
  }

 private:
  void xcb_aux_sync() {
    free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    // Let the game read what the server sends it.
    QTest::qWait(30);
  }

  XClient map_;  // reads the server's keyboard map
  xcb_connection_t* connection_;
};

constexpr uint32_t kXF2 = 0xffbf;
constexpr uint32_t kXReturn = 0xff0d;

// What the screen reader is told: the notification shown in the status area
// for each announcement, by its name, in order.
std::vector<QString> g_spoken;

void Listen(QAccessibleEvent* event) {
  QObject* object = event->object();
  if (object == nullptr || event->type() != QAccessible::ObjectShow ||
      object->objectName() != QLatin1String("AnnonceDite")) {
    return;
  }
  auto* notification = static_cast<QWidget*>(object);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(notification);
  QAccessibleInterface* area = iface != nullptr ? iface->parent() : nullptr;
  // Spoken without a role only from inside a status area.
  if (iface == nullptr || iface->role() != QAccessible::Notification || area == nullptr ||
      area->role() != QAccessible::StatusBar) {
    g_spoken.push_back(QStringLiteral("<not a notification in a status area>"));
    return;
  }
  g_spoken.push_back(notification->accessibleName());
}

const std::vector<std::string> kWords = {"ABRICOT", "CAMIONS"};

template <typename W = QWidget>
W* Find(QWidget* window, const QString& name) {
  W* widget = window->findChild<W*>(name);
  if (widget == nullptr) qWarning("no control %s", qPrintable(name));
  return widget;
}

QString Name(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

// Controls a player uses or reads; containers may go without a name.
bool IsControl(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Table:
    case QAccessible::Cell:
    case QAccessible::Tree:
    case QAccessible::TreeItem:
    case QAccessible::EditableText:
    case QAccessible::StaticText:
    case QAccessible::ProgressBar:
    case QAccessible::Graphic:
    case QAccessible::ToolBar:
      return true;
    default:
      return false;
  }
}

// Walks the accessible tree of a window: every visible control named, and
// none with the role and name of another. Returns the faults found.
QStringList TreeFaults(QWidget* window, const QString& label) {
  QStringList faults;
  std::set<std::pair<int, QString>> seen;
  int controls = 0;
  if (QAccessible::queryAccessibleInterface(window) == nullptr) {
    return {label + QStringLiteral(": no interface")};
  }
  WalkShownTree(window, [&](QAccessibleInterface* child, QAccessibleInterface*) {
    const QAccessible::Role role = child->role();
    if (!IsControl(role)) return;
    ++controls;
    const QString name = child->text(QAccessible::Name).trimmed();
    const QString what =
        QStringLiteral("%1: role %2 (%3)")
            .arg(label)
            .arg(static_cast<int>(role))
            .arg(child->object() ? child->object()->objectName() : QStringLiteral("?"));
    if (name.isEmpty()) {
      faults << what + QStringLiteral(" has no name");
    } else if (role != QAccessible::Cell && role != QAccessible::ListItem &&
               role != QAccessible::TreeItem) {
      if (!seen.insert({static_cast<int>(role), name}).second) {
        faults << what + QStringLiteral(" named like another: ") + name;
      }
    }
  });
  if (controls == 0) faults << label + QStringLiteral(": no control");
  return faults;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<GameDir> dir_;
  std::unique_ptr<Zizadi95> window_;

  void PrepareDir(const char* langage) {
    dir_ = std::make_unique<GameDir>();
    QVERIFY(dir_->IsValid());
    tavik::GameSettings settings = dir_->Settings();
    settings.Langage = langage;
    settings.ActivationSons = 1;
    QVERIFY(dir_->WriteSettings(settings));
    for (const char* name : {"tavik98.dk7", "tavik98.da7"}) {
      QVERIFY(dir_->WriteDictionary(QLatin1String(name), kWords));
    }
    for (const char* name : {"tavik98.dk6", "tavik98.da6"}) {
      QVERIFY(dir_->WriteDictionary(QLatin1String(name), {"BALLON", "CERISE"}, 6));
    }
    // Low scores: a finished game enters the table.
    QVERIFY(dir_->WriteScores(QStringLiteral("tavik98.SC7"), 0));
    QVERIFY(dir_->WriteScores(QStringLiteral("tavik98.SC6"), 0));
  }

  void Start(const char* langage = "1") {
    PrepareDir(langage);
    dir_->Enter();
    window_ = std::make_unique<Zizadi95>(7, std::make_unique<tavik::SdlSoundPlayer>());
    window_->Load();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  QWidget* w() { return window_.get(); }
  tavik::Game& game() { return window_->game(); }
  Panel3D* Bouton(int i) { return Find<Panel3D>(w(), QStringLiteral("Bouton(%1)").arg(i)); }
  QWidget* Focused() { return QApplication::focusWidget(); }
  QString Hidden() { return QString::fromStdString(game().model().Mot1); }
  void KeyToWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(w()->windowHandle(), key, modifiers);
  }

 private slots:
  void initTestCase() {
    // Run with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on a session bus: the
    // bridge turns itself on once it reaches the accessibility bus, and only
    // then are the events sent, here to the listener instead of the bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    QAccessible::installUpdateHandler(Listen);
  }

  void cleanup() {
    window_.reset();
    dir_.reset();
  }

  void keyboardOnlyGame() {
    Start();
    FakeKeyboard keys;
    QVERIFY(keys.ok());
    // The idle window leaves the focus on the input row until the player
    // chooses a command.
    QTRY_COMPARE(Focused()->objectName(), QStringLiteral("GameTitr"));
    QCOMPARE(Name(Bouton(0)), QStringLiteral("New game"));

    // Start and a first attempt, through the X server.
    QVERIFY(keys.Tap(kXF2));
    QTRY_COMPARE(game().state().InputOpen, int16_t{1});
    QCOMPARE(Focused()->objectName(), QStringLiteral("GameTitr"));
    const QString hidden = Hidden();
    QVERIFY(keys.Type("zzzzzzz"));
    QVERIFY(keys.Tap(kXReturn));
    QTRY_COMPARE(game().state().AttemptRow, int16_t{1});
    // The hidden word, found on the second row.
    QVERIFY(keys.Type(hidden.toLower().toStdString()));
    QVERIFY(keys.Tap(kXReturn));
    QTRY_VERIFY(game().model().Suivant.visible);
    QCOMPARE(Focused()->objectName(), QStringLiteral("Suivant"));
    QCOMPARE(game().state().WordsPlayed, int16_t{1});

    // Next word: Enter on the focused button.
    KeyToWindow(Qt::Key_Return);
    QTRY_COMPARE(game().state().InputOpen, int16_t{1});
    QCOMPARE(Focused()->objectName(), QStringLiteral("GameTitr"));

    // Tab goes through the command bar and the indicators while nothing is
    // typed, Escape comes back; once letters are typed, Tab stays put.
    KeyToWindow(Qt::Key_Tab);
    QCOMPARE(Focused(), static_cast<QWidget*>(Bouton(0)));
    KeyToWindow(Qt::Key_Tab);
    QCOMPARE(Focused(), static_cast<QWidget*>(Bouton(1)));
    KeyToWindow(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Focused(), static_cast<QWidget*>(Bouton(0)));
    KeyToWindow(Qt::Key_Escape);
    QCOMPARE(Focused()->objectName(), QStringLiteral("GameTitr"));
    TypeIntoWindow(w(), QStringLiteral("ab"));
    KeyToWindow(Qt::Key_Tab);
    QCOMPARE(Focused()->objectName(), QStringLiteral("GameTitr"));
    KeyToWindow(Qt::Key_Delete);
    QTRY_COMPARE(game().state().CursorPos, int16_t{0});

    // Finish this word too, then stop between words and save.
    TypeIntoWindow(w(), Hidden().toLower());
    KeyToWindow(Qt::Key_Return);
    QTRY_VERIFY(game().model().Suivant.visible);
    bool asked_to_save = false;
    QTimer::singleShot(0, [&] {
      // The save question takes its Yes from Enter, its default button.
      QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
      QWidget* modal = QApplication::activeModalWidget();
      asked_to_save = modal->objectName() == QLatin1String("Sauve");
      QTest::keyClick(modal, Qt::Key_Return);
    });
    KeyToWindow(Qt::Key_F2);
    QVERIFY(asked_to_save);
    QCOMPARE(game().model().BarState, tavik::CommandBarState::kIdle);

    // The scores, closed by Enter.
    bool scores_shown = false;
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
      QWidget* modal = QApplication::activeModalWidget();
      scores_shown = modal->objectName() == QLatin1String("Scores");
      QTest::keyClick(modal, Qt::Key_Return);
    });
    KeyToWindow(Qt::Key_F4);
    QVERIFY(scores_shown);

    // The settings: Tab to the palette, the arrow to the next colour, the
    // space bar to take it, then Tab to OK and the space bar.
    const std::string before = game().settings().MaxiJoueur;
    QString focus_path;
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
      QWidget* modal = QApplication::activeModalWidget();
      modal->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(modal));
      QTRY_VERIFY(modal->focusWidget() != nullptr);
      auto tab_to = [&](const QString& name) {
        for (int i = 0; i < 80 && modal->focusWidget()->objectName() != name; ++i) {
          focus_path += modal->focusWidget()->objectName() + QLatin1Char(' ');
          QTest::keyClick(modal->focusWidget(), Qt::Key_Tab);
        }
      };
      tab_to(QStringLiteral("Nc(0)"));
      QTest::keyClick(modal->focusWidget(), Qt::Key_Right);
      QCOMPARE(modal->focusWidget()->objectName(), QStringLiteral("Nc(1)"));
      QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
      tab_to(QStringLiteral("OK"));
      QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
    });
    KeyToWindow(Qt::Key_F3);
    QVERIFY2(game().settings().MaxiJoueur != before, qPrintable(focus_path));
    QCOMPARE(game().settings().MaxiJoueur, std::to_string(0x00E0E0E0));
    // Tab met the scroll bars on its way, in reading order.
    for (const char* stop : {"Lettre(2)", "Bouton2", "Scrolling", "VScroll1", "Langue"}) {
      QVERIFY2(focus_path.contains(QLatin1String(stop)), qPrintable(focus_path));
    }
    QVERIFY(focus_path.indexOf(QLatin1String("Bouton2")) <
            focus_path.indexOf(QLatin1String("Scrolling")));
    QVERIFY(focus_path.indexOf(QLatin1String("VScroll1")) <
            focus_path.indexOf(QLatin1String("ChoixFond1")));
  }

  void commandKeysShowInTipsAndNames() {
    Start();
    const char* keys[7] = {"F2", "F3", "F4", "F5", "F6", "F7", "F1"};
    for (int i = 0; i < 7; ++i) {
      QVERIFY2(Bouton(i)->toolTip().endsWith(QStringLiteral("(%1)").arg(QLatin1String(keys[i]))),
               qPrintable(Bouton(i)->toolTip()));
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Bouton(i));
      QCOMPARE(iface->role(), QAccessible::Button);
      QVERIFY(iface->text(QAccessible::Description).contains(QLatin1String(keys[i])));
    }
    // Unavailable commands say so during a word.
    KeyToWindow(Qt::Key_F2);
    QTRY_COMPARE(game().state().InputOpen, int16_t{1});
    QVERIFY(QAccessible::queryAccessibleInterface(Bouton(1))->state().disabled);
    QVERIFY(!QAccessible::queryAccessibleInterface(Bouton(2))->state().disabled);
    // The word-check switch by its key, between games only.
    KeyToWindow(Qt::Key_F2);
    QTRY_COMPARE(game().state().InputOpen, int16_t{0});
    auto* check = Find<Panel3D>(w(), QStringLiteral("Reg(0)"));
    const bool on = QAccessible::queryAccessibleInterface(check)->state().checked;
    KeyToWindow(Qt::Key_F8);
    QCOMPARE(QAccessible::queryAccessibleInterface(check)->state().checked, !on);
    QCOMPARE(Name(check),
             on ? QStringLiteral("Word check: off") : QStringLiteral("Word check: on"));
  }

  void announcesAnAttemptAndAFoundWord() {
    Start();
    KeyToWindow(Qt::Key_F2);
    QTRY_COMPARE(game().state().InputOpen, int16_t{1});
    game().model().Mot1 = "ABRICOT";
    for (int k = 0; k < 7; ++k) game().state().HiddenLetters[k] = "ABRICOT"[k];
    QVERIFY(QAccessible::isActive());
    g_spoken.clear();
    TypeIntoWindow(w(), QStringLiteral("atobxyz"));
    KeyToWindow(Qt::Key_Return);
    // Said once the game is back in its event loop, where a reader asks.
    QTRY_COMPARE(g_spoken, std::vector<QString>{QStringLiteral(
                               "1 A well placed, 2 T badly placed, 3 O badly placed, 4 B badly "
                               "placed, 5 X absent, 6 Y absent, 7 Z absent")});
    // The row's cells say the same, cell by cell.
    QCOMPARE(Name(Find<Panel3D>(w(), QStringLiteral("Relief(1)"))),
             QStringLiteral("row 1, letter 2: T, badly placed"));
    QCOMPARE(Name(Find<Panel3D>(w(), QStringLiteral("Relief(4)"))),
             QStringLiteral("row 1, letter 5: X, absent"));

    // The row, the word found and the ball drawn come in one step of the
    // game: a reader asking after it hears all three.
    g_spoken.clear();
    TypeIntoWindow(w(), QStringLiteral("abricot"));
    KeyToWindow(Qt::Key_Return);
    QTRY_COMPARE(g_spoken.size(), size_t{1});
    const QString said = g_spoken[0];
    const QString found = QStringLiteral(
                              "all letters well placed. Word found: ABRICOT. "
                              "Score: %1. ")
                              .arg(QString::fromStdString(game().model().Score.caption));
    QVERIFY2(said.startsWith(found), qPrintable(said));
    QVERIFY2(said.endsWith(QLatin1String("A ball is drawn into the grid")) ||
                 said.endsWith(QLatin1String("Black ball drawn")),
             qPrintable(said));
    QCOMPARE(Name(Find<QWidget>(w(), QStringLiteral("AnnonceDite"))), said);
  }

  void aRowLostToTheClockNamesItsLettersWithoutMarks() {
    Start();
    KeyToWindow(Qt::Key_F2);
    QTRY_COMPARE(game().state().InputOpen, int16_t{1});
    // The first letter is shown at the start of each row.
    const QString first = Name(Find<Panel3D>(w(), QStringLiteral("Relief(0)")));
    QVERIFY2(first.startsWith(QLatin1String("row 1, letter 1: ")) && first.size() == 18,
             qPrintable(first));
    // The clock runs out at its next tick.
    g_spoken.clear();
    game().state().ElapsedPercent = 100;
    QTRY_COMPARE_WITH_TIMEOUT(game().state().AttemptRow, int16_t{1}, 10000);
    QTRY_COMPARE(g_spoken, std::vector<QString>{QStringLiteral("Time out, attempt lost")});
    for (int column = 0; column < 7; ++column) {
      const QString name = Name(Find<Panel3D>(w(), QStringLiteral("Relief(%1)").arg(column)));
      QVERIFY2(!name.contains(QLatin1String("absent")) &&
                   !name.contains(QLatin1String("placed")),
               qPrintable(name));
    }
    QCOMPARE(Name(Find<Panel3D>(w(), QStringLiteral("Relief(0)"))), first);

    // The board key says it too, the same words twice shown twice.
    g_spoken.clear();
    KeyToWindow(Qt::Key_F10);
    KeyToWindow(Qt::Key_F10);
    QTRY_COMPARE(g_spoken.size(), size_t{2});
    QVERIFY2(g_spoken[0].startsWith(QLatin1String("row 1: attempt lost. row 2, to play: 1 ")),
             qPrintable(g_spoken[0]));
    QCOMPARE(g_spoken[1], g_spoken[0]);
  }

  void announcesInFrench() {
    Start("0");
    KeyToWindow(Qt::Key_F2);
    QTRY_COMPARE(game().state().InputOpen, int16_t{1});
    game().model().Mot1 = "ABRICOT";
    for (int k = 0; k < 7; ++k) game().state().HiddenLetters[k] = "ABRICOT"[k];
    g_spoken.clear();
    TypeIntoWindow(w(), QStringLiteral("atobxyz"));
    KeyToWindow(Qt::Key_Return);
    QTRY_COMPARE(g_spoken,
                 std::vector<QString>{QStringLiteral(
                     "1 A bien placée, 2 T mal placée, 3 O mal placée, 4 B mal placée, 5 X "
                     "absente, 6 Y absente, 7 Z absente")});
  }

  void everyWindowNamesAndTellsApartItsControls_data() {
    QTest::addColumn<QString>("langage");
    QTest::newRow("French") << QStringLiteral("0");
    QTest::newRow("English") << QStringLiteral("1");
  }

  void everyWindowNamesAndTellsApartItsControls() {
    QFETCH(QString, langage);
    Start(langage == QLatin1String("0") ? "0" : "1");
    QStringList faults = TreeFaults(w(), QStringLiteral("main window, idle"));
    // The main window in play, a word found, the board marked.
    KeyToWindow(Qt::Key_F2);
    QTRY_COMPARE(game().state().InputOpen, int16_t{1});
    TypeIntoWindow(w(), QStringLiteral("zzzzzzz"));
    KeyToWindow(Qt::Key_Return);
    faults << TreeFaults(w(), QStringLiteral("main window, in play"));

    // Each dialog the game opens, looked at when it shows, then answered.
    std::map<QString, bool> checked;
    QTimer poll;
    QPointer<QWidget> last;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible() || modal == last) return;
      last = modal;
      QTest::qWait(50);
      const QString name = modal->objectName();
      faults << TreeFaults(modal, name);
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(modal);
      if (iface == nullptr || !iface->state().modal) faults << name + QStringLiteral(" not modal");
      checked[name] = true;
      for (const char* closer : {"OK", "Annuler", "Oui"}) {
        if (auto* button = modal->findChild<QPushButton*>(QLatin1String(closer))) {
          if (button->isVisible()) {
            button->click();
            return;
          }
        }
      }
    });
    poll.start(20);
    for (Qt::Key key : {Qt::Key_F4}) KeyToWindow(key);
    // The rest between games.
    KeyToWindow(Qt::Key_F2);
    QTRY_COMPARE(game().state().InputOpen, int16_t{0});
    for (Qt::Key key : {Qt::Key_F3, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7}) {
      KeyToWindow(key);
      QTest::qWait(50);
    }
    // The bonus window, shown as the game shows it.
    window_->host().ShowBonus();
    poll.stop();
    for (const char* name : {"Scores", "regles", "GestionMots", "Sons", "Apropos", "Quibo"}) {
      QVERIFY2(checked[QLatin1String(name)], name);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
