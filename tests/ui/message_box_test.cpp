// SPDX-License-Identifier: GPL-3.0-or-later
// The game's three message box styles, answered from a timer as a player
// would answer them.
#include "ui/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using tavik::MessageAnswer;
using tavik::MessageStyle;

namespace {

// Runs act on the message box once it is on screen. Polls, because the box
// only appears once ShowMessage has entered its own loop.
void WhenBoxShown(std::function<void(QMessageBox*)> act, int tries = 250) {
  // The timer fires 20 ms later and, while no visible QMessageBox is the active modal widget,
  // re-arms itself with one try fewer. With the default 250 tries that is 251 polls of at least 20
  // ms each, about five seconds, after which act is never run.
  QTimer::singleShot(20, qApp, [act = std::move(act), tries]() mutable {
    // Only a QMessageBox counts here: qobject_cast turns any other modal widget into null, so such
    // a widget keeps the polling going.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr && box->isVisible()) {
      act(box);
    } else if (tries > 0) {
      // The lambda is mutable so that act can be moved on into the next poll rather than copied;
      // each round holds the only copy.
      WhenBoxShown(std::move(act), tries - 1);
    }
  });
}

// Keys go where a player's keys go: to the focused control of the box.
void PressKey(QMessageBox* box, Qt::Key key) {
  QWidget* focus = QApplication::focusWidget();
  // With nothing focused, or with the focus outside the box, the key goes to the box itself, so
  // Return and Escape still reach the box's own handling.
  QTest::keyClick(focus != nullptr && box->isAncestorOf(focus) ? focus : box, key);
}

QStringList ButtonTexts(const QMessageBox* box) {
  QStringList texts;
  for (const QAbstractButton* button : box->buttons()) texts << button->text();
  // Sorted so that the comparison does not depend on the order the style lays the buttons out in;
  // for example, Oui and Non come back as Non, Oui.
  texts.sort();
  return texts;
}

// Returns the first button whose text matches exactly, or null. Action names such as "enter" or
// "close" are handled before this is tried.
QAbstractButton* ButtonWithText(const QMessageBox* box, const QString& text) {
  for (QAbstractButton* button : box->buttons())
    if (button->text() == text) return button;
  return nullptr;
}

// A snapshot taken inside the callback, while the box still exists; the box is gone once
// ShowMessage returns.
struct Seen {
  QString title;
  QString text;
  QStringList buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString defaultButton;
};

void Record(QMessageBox* box, Seen* seen) {
  seen->title = box->windowTitle();
  seen->text = box->text();
  seen->buttons = ButtonTexts(box);
  seen->icon = box->icon();
  // A box with no default button records an empty string.
  seen->defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
}

}  // namespace

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // Of the five ways out, only a click on Oui gives Yes; Enter, Escape, a click on Non and a close
  // request all give No.
  void questionAnswers_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("answer");
    QTest::newRow("Enter takes the default, No")
        << QStringLiteral("enter") << int(MessageAnswer::No);
    QTest::newRow("Escape is No") << QStringLiteral("escape") << int(MessageAnswer::No);
    QTest::newRow("Yes clicked") << QStringLiteral("Oui") << int(MessageAnswer::Yes);
    QTest::newRow("No clicked") << QStringLiteral("Non") << int(MessageAnswer::No);
    QTest::newRow("window closed") << QStringLiteral("close") << int(MessageAnswer::No);
  }
  void questionAnswers() {
    QFETCH(QString, action);
    QFETCH(int, answer);
    Seen seen;
    // Set by the callback, so the test fails if the box was never found rather than checking an
    // answer nobody gave.
    bool acted = false;
    WhenBoxShown([&](QMessageBox* box) {
      Record(box, &seen);
      acted = true;
      if (action == QLatin1String("enter")) {
        PressKey(box, Qt::Key_Return);
      } else if (action == QLatin1String("escape")) {
        PressKey(box, Qt::Key_Escape);
      } else if (action == QLatin1String("close")) {
        box->close();
      } else if (QAbstractButton* button = ButtonWithText(box, action)) {
        button->click();
      }
    });
    // ShowMessage blocks in its own loop until the box closes; the timer armed just above is what
    // answers it.
    const MessageAnswer got =
        tavik::ShowMessage(nullptr, QStringLiteral("Enregistrer ?"), MessageStyle::Question,
                           QString(), {QStringLiteral("Oui"), QStringLiteral("Non")});
    QVERIFY(acted);
    QCOMPARE(int(got), answer);
    QCOMPARE(seen.buttons, QStringList({QStringLiteral("Non"), QStringLiteral("Oui")}));
    QCOMPARE(seen.defaultButton, QStringLiteral("Non"));
    QCOMPARE(seen.icon, QMessageBox::Question);
  }

  // Each style shows a single OK button and maps to one QMessageBox icon; Enter answers Ok.
  void okStyles_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("icon");
    QTest::newRow("16 stop") << int(MessageStyle::Stop) << int(QMessageBox::Critical);
    QTest::newRow("48 exclamation") << int(MessageStyle::Exclamation) << int(QMessageBox::Warning);
  }
  void okStyles() {
    QFETCH(int, style);
    QFETCH(int, icon);
    Seen seen;
    WhenBoxShown([&](QMessageBox* box) {
      Record(box, &seen);
      PressKey(box, Qt::Key_Return);
    });
    const MessageAnswer got = tavik::ShowMessage(
        nullptr, QStringLiteral("Cannot find SCORE file !"), static_cast<MessageStyle>(style));
    QCOMPARE(got, MessageAnswer::Ok);
    QCOMPARE(seen.buttons, QStringList({QStringLiteral("OK")}));
    QCOMPARE(int(seen.icon), icon);
  }

  void titleAndTwoLineText_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<QString>("shownText");
    // An empty title gives "Tavik 98". A lone CR and a CR LF pair both become one LF. Markup is
    // kept as literal text.
    QTest::newRow("default title, two texts")
        << QString() << QStringLiteral("Cannot find HELP file !\rPlease re-initialize the game.")
        << QStringLiteral("Tavik 98")
        << QStringLiteral("Cannot find HELP file !\nPlease re-initialize the game.");
    QTest::newRow("own title, CR LF") << QStringLiteral("Félicitations") << QStringLiteral("a\r\nb")
                                      << QStringLiteral("Félicitations") << QStringLiteral("a\nb");
    QTest::newRow("markup stays text")
        << QString() << QStringLiteral("<b>MOT</b>") << QStringLiteral("Tavik 98")
        << QStringLiteral("<b>MOT</b>");
  }
  void titleAndTwoLineText() {
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, shownTitle);
    QFETCH(QString, shownText);
    Seen seen;
    // Starts as RichText, so the final check proves that the box chose PlainText rather than
    // leaving the initial value untouched.
    Qt::TextFormat format = Qt::RichText;
    WhenBoxShown([&](QMessageBox* box) {
      Record(box, &seen);
      format = box->textFormat();
      // Clicks the standard Ok button if the box has one, otherwise its first button, whatever
      // text that button has.
      box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click()
                                   : box->buttons().first()->click();
    });
    tavik::ShowMessage(nullptr, text, MessageStyle::Exclamation, title);
    QCOMPARE(seen.title, shownTitle);
    QCOMPARE(seen.text, shownText);
    QCOMPARE(format, Qt::PlainText);
  }

  void boxGoesWithItsParent() {
    // A box whose window is destroyed while it is open returns the safe
    // answer instead of touching freed memory.
    auto* owner = new QWidget;
    owner->show();
    // Deleting the owner while ShowMessage waits also destroys the box, its child. The test
    // expects No back.
    WhenBoxShown([owner](QMessageBox*) { delete owner; });
    const MessageAnswer got =
        tavik::ShowMessage(owner, QStringLiteral("?"), MessageStyle::Question);
    QCOMPARE(got, MessageAnswer::No);
  }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
