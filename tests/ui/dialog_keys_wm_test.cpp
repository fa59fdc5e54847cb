// SPDX-License-Identifier: GPL-3.0-or-later
// The game's dialogs played from the keyboard under a window manager
// (openbox), with keys pressed on the X server's own test keyboard: the
// control that has the focus when each dialog opens, and its focus mark from
// that moment on; the whole Tab round in reading order, one stop for each
// group of options on its checked option, Shift+Tab back; one control only
// telling a screen reader it has the focus at each stop; the bonus window
// closed by Enter or Space at once.
#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <iterator>
#include <memory>

#include "accessible_walk.h"
#include "ui/ajoutmot.h"
#include "ui/apropos.h"
#include "ui/dialogue.h"
#include "ui/gestionmots.h"
#include "ui/quibo.h"
#include "ui/regles.h"
#include "ui/sauve.h"
#include "ui/scores.h"
#include "ui/sons.h"
#include "ui/version.h"
#include "window_test_kit.h"
#include "windows/sons.h"
#include "x_client.h"

using tavik::test::XClient;
using namespace tavik::test;

namespace {

constexpr uint32_t kXTab = 0xff09;
constexpr uint32_t kXShift = 0xffe1;
constexpr uint32_t kXReturn = 0xff0d;
constexpr uint32_t kXSpace = 0x20;

using MakeDialog = std::function<std::unique_ptr<QWidget>(tavik::Game&, QWidget*)>;

struct DialogCase {
  const char* name;
  MakeDialog make;
  // The Tab round from the control focused at the opening, by object name.
  QStringList round;
};

// The English game's defaults: the third difficulty, English, AZERTY, the
// first sound event.
const DialogCase kDialogs[] = {
    {"settings",
     [](tavik::Game& g, QWidget* p) { return std::make_unique<tavik::ui::regles>(g, p); },
     {"Lettre(2)", "Bouton", "Bouton2", "Scrolling", "VScroll1", "Langue(1)", "Bouton3",
      "Clavier(0)", "ChoixFond1", "Nc(0)", "ChoixFond2", "OK"}},
    {"dictionary manager",
     [](tavik::Game& g, QWidget* p) { return std::make_unique<tavik::ui::GestionMots>(g, p); },
     {"OKAY", "OK", "Key(65)", "Scan", "Ajouter"}},
    {"sounds",
     [](tavik::Game& g, QWidget* p) { return std::make_unique<tavik::ui::Sons>(g, p); },
     {"NumEvent(0)", "ActivationWav", "PlayFic", "OpenFic", "OK"}},
    {"scores",
     [](tavik::Game& g, QWidget* p) { return std::make_unique<tavik::ui::Scores>(g, p); },
     {"OK", "Command1"}},
    {"about",
     [](tavik::Game& g, QWidget* p) { return std::make_unique<tavik::ui::Apropos>(g, p); },
     {"OK"}},
    {"language choice",
     [](tavik::Game& g, QWidget* p) { return std::make_unique<tavik::ui::Version>(g, p); },
     {"Choix(0)", "Choix(1)", "Choix(2)"}},
    {"unknown word",
     [](tavik::Game& g, QWidget* p) { return std::make_unique<tavik::ui::AjoutMot>(g, p); },
     {"OKAY", "Annuler"}},
    {"save question",
     [](tavik::Game& g, QWidget* p) { return std::make_unique<tavik::ui::Sauve>(g, 1, p); },
     {"Oui", "Non"}},
    {"bonus",
     [](tavik::Game& g, QWidget* p) { return std::make_unique<tavik::Quibo>(p, g); },
     {"OK"}},
};

QString NameOf(const QWidget* widget) {
  return widget != nullptr ? widget->objectName() : QStringLiteral("<none>");
}

// The controls of a window that tell a screen reader they have the focus;
// the current item of a list is told with its list ("item of Scan") and
// counts only while the list itself has the focus.
QStringList FocusedInTree(QWidget* window) {
  QStringList focused;
  WalkShownTree(window, [&](QAccessibleInterface* object, QAccessibleInterface* in) {
    if (!object->state().focused) return;
    focused << (object->object() != nullptr ? object->object()->objectName()
                                            : QStringLiteral("item of ") + in->object()->objectName());
  });
  return focused;
}

// The window the X server sends the keys to.
xcb_window_t KeyboardFocus() {
  static xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  xcb_get_input_focus_reply_t* reply =
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
  const xcb_window_t focus = reply != nullptr ? reply->focus : XCB_NONE;
  free(reply);
  return focus;
}

// The control as the screen shows it, with what lies over it (the dotted
// frame of the painted controls and the scroll bars).
QImage Looks(QWidget* control) {
  QWidget* window = control->window();
  return window->grab(QRect(control->mapTo(window, QPoint(0, 0)), control->size()).adjusted(-2, -2, 2, 2))
      .toImage();
}

}  // namespace

class DialogKeysTest : public QObject, private MainWindowTest {
  Q_OBJECT

 private:
  // A key tapped on the test keyboard, Shift held for `shifted`; the game
  // has read it once the focus moved, or after a moment when it stays.
  void Tap(uint32_t keysym, bool shifted = false) {
    QWidget* before = QApplication::focusWidget();
    if (shifted) QVERIFY(x_->HoldKey(kXShift, true));
    QVERIFY(x_->HoldKey(keysym, true));
    QVERIFY(x_->HoldKey(keysym, false));
    if (shifted) QVERIFY(x_->HoldKey(kXShift, false));
    for (int i = 0; i < 50 && QApplication::focusWidget() == before; ++i) QTest::qWait(20);
    QTest::qWait(30);
  }

  std::unique_ptr<QWidget> Open(const DialogCase& c) {
    std::unique_ptr<QWidget> dialog = c.make(window_->game(), window_.get());
    dialog->show();
    if (!QTest::qWaitForWindowActive(dialog.get(), 10000)) return nullptr;
    // The manager gives the window the keyboard a little after the toolkit
    // takes it for active.
    const auto window = static_cast<xcb_window_t>(dialog->winId());
    for (int i = 0; i < 250 && KeyboardFocus() != window; ++i) QTest::qWait(20);
    if (KeyboardFocus() != window) return nullptr;
    return dialog;
  }

 private slots:
  void initTestCase() {
    QVERIFY(ConnectToServer());
    QTRY_VERIFY_WITH_TIMEOUT(x_->ManagerRunning(), 20000);
    QTest::qWait(500);
  }
  void cleanupTestCase() { DisconnectFromServer(); }
  void cleanup() { StopGame(); }

  void tabGoesRoundInReadingOrder_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kDialogs)); ++i) QTest::newRow(kDialogs[i].name) << i;
  }
  void tabGoesRoundInReadingOrder() {
    QFETCH(int, index);
    const DialogCase& c = kDialogs[index];
    QVERIFY(StartGame("1"));
    const std::unique_ptr<QWidget> dialog = Open(c);
    QVERIFY(dialog != nullptr);

    // The first control has the focus, and shows it, from the opening.
    QTRY_COMPARE(NameOf(dialog->focusWidget()), c.round.front());
    QWidget* first = dialog->focusWidget();
    QTest::qWait(100);
    const QImage at_opening = Looks(first);

    QStringList round;
    QStringList faults;
    for (int i = 0; i < 40; ++i) {
      QWidget* now = QApplication::focusWidget();
      if (i > 0 && now == first) break;
      round << NameOf(now);
      const QStringList focused = FocusedInTree(dialog.get());
      if (focused != QStringList{NameOf(now)} &&
          focused != QStringList{NameOf(now), QStringLiteral("item of ") + NameOf(now)}) {
        faults << QStringLiteral("at %1 the focus is told on: %2")
                      .arg(NameOf(now), focused.join(QLatin1String(", ")));
      }
      Tap(kXTab);
    }
    // The mark the first control shows after going round is the one it
    // showed from the opening.
    QTest::qWait(100);
    QCOMPARE(Looks(first), at_opening);
    QVERIFY2(round == c.round, qPrintable(round.join(QLatin1Char(' '))));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // Shift+Tab goes back the same way.
    Tap(kXTab, true);
    QCOMPARE(NameOf(QApplication::focusWidget()), c.round.back());
    if (c.round.size() > 1) {
      // The mark goes with the focus: without it the control looks otherwise.
      QTest::qWait(100);
      // (A default button keeps the frame of its default, like that of the
      // focus, while a control that is no button has the focus.)
      auto* button = qobject_cast<QPushButton*>(first);
      if (button == nullptr || !button->isDefault() ||
          qobject_cast<QPushButton*>(QApplication::focusWidget()) != nullptr) {
        QVERIFY(Looks(first) != at_opening);
      }
    }
  }

  // The arrows of the settings draw no focus of their own: a dotted frame
  // shows which one has it.
  void settingsArrowsShowTheirFocus() {
    QVERIFY(StartGame("1"));
    const std::unique_ptr<QWidget> dialog = Open(kDialogs[0]);
    QVERIFY(dialog != nullptr);
    for (const char* name : {"Scrolling", "VScroll1"}) {
      auto* bar = Control<QScrollBar>(dialog.get(), QLatin1String(name));
      QVERIFY(bar != nullptr);
      QTest::qWait(100);
      const QImage without = Looks(bar);
      for (int i = 0; i < 20 && QApplication::focusWidget() != bar; ++i) Tap(kXTab);
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(bar));
      QTest::qWait(100);
      QVERIFY2(Looks(bar) != without, name);
    }
  }

  // In the file chooser, OK comes before "No sound" once a file is chosen,
  // as they stand; and the lists tell no focus they do not have.
  void fileChooserTabOrderWithAFileChosen() {
    QVERIFY(StartGame("1"));
    {
      QFile wav(QString::fromStdString(dir_->StdFile("bell.wav")));
      QVERIFY(wav.open(QIODevice::WriteOnly));
    }
    tavik::SoundSettings sounds(window_->game());
    const std::unique_ptr<QWidget> dialog = Open({"file chooser", [&](tavik::Game&, QWidget* p) {
      return std::make_unique<tavik::ui::Dialogue>(sounds, p, p);
    }, {}});
    QVERIFY(dialog != nullptr);
    auto* files = Control<QListWidget>(dialog.get(), QStringLiteral("File1"));
    QVERIFY(files != nullptr);
    for (int i = 0; i < 10 && QApplication::focusWidget() != files; ++i) Tap(kXTab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(files));
    Tap(kXSpace);
    QTRY_VERIFY(Control<QWidget>(dialog.get(), QStringLiteral("Ouvrir"))->isEnabled());
    QStringList round;
    for (int i = 0; i < 10; ++i) {
      round << NameOf(QApplication::focusWidget());
      const QStringList focused = FocusedInTree(dialog.get());
      QVERIFY2(focused == QStringList{round.back()} ||
                   focused == (QStringList{round.back(), QStringLiteral("item of ") + round.back()}),
               qPrintable(focused.join(QLatin1String(", "))));
      Tap(kXTab);
      if (QApplication::focusWidget() == files) break;
    }
    QCOMPARE(round, (QStringList{"File1", "PlayFic", "Ouvrir", "Annuler", "Drive1", "Dir1"}));
  }

  // The bonus window takes Enter or Space at once.
  void bonusTakesEnterAndSpaceAtOnce_data() {
    QTest::addColumn<uint>("key");
    QTest::newRow("Enter") << uint(kXReturn);
    QTest::newRow("Space") << uint(kXSpace);
  }
  void bonusTakesEnterAndSpaceAtOnce() {
    QFETCH(uint, key);
    QVERIFY(StartGame("1"));
    const std::unique_ptr<QWidget> dialog = Open(kDialogs[std::size(kDialogs) - 1]);
    QVERIFY(dialog != nullptr);
    auto* bonus = static_cast<QDialog*>(dialog.get());
    QVERIFY(x_->HoldKey(key, true));
    QVERIFY(x_->HoldKey(key, false));
    QTRY_VERIFY(!bonus->isVisible());
    QCOMPARE(bonus->result(), int(QDialog::Accepted));
  }
};

QTEST_MAIN(DialogKeysTest)
#include "dialog_keys_wm_test.moc"
