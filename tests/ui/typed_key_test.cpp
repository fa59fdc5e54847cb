// SPDX-License-Identifier: GPL-3.0-or-later
// The character a key press types, as every window hands it to the game:
// letters with and without accents in the Windows-1252 code page, what a
// dead key composes, Backspace and Enter from either key, and the control
// characters the main window leaves out while the dialogs take them.
#include "ui/typed_key.h"

#include <QKeyEvent>
#include <QTest>

using tavik::ui::ControlCharacters;
using tavik::ui::TypedCode;

class TypedKeyTest : public QObject {
  Q_OBJECT

 private slots:
  void typedCode_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("editingOnly");  // the main window
    QTest::addColumn<int>("all");          // the dialogs
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int keypad = Qt::KeypadModifier;
    auto row = [](const char* name, int key, int modifiers, const QString& text, int editing,
                  int all) {
      QTest::newRow(name) << key << modifiers << text << editing << all;
    };
    row("a", Qt::Key_A, none, QStringLiteral("a"), 'a', 'a');
    row("Shift+a", Qt::Key_A, shift, QStringLiteral("A"), 'A', 'A');
    row("e acute", Qt::Key_Eacute, none, QStringLiteral("\u00e9"), 0xE9, 0xE9);
    row("E acute", Qt::Key_Eacute, shift, QStringLiteral("\u00c9"), 0xC9, 0xC9);
    row("c cedilla", Qt::Key_Ccedilla, none, QStringLiteral("\u00e7"), 0xE7, 0xE7);
    // Outside Latin-1, where the code page differs from Unicode.
    row("OE ligature", 0, none, QStringLiteral("\u0152"), 0x8C, 0x8C);
    row("euro", Qt::Key_currency, none, QStringLiteral("\u20ac"), 0x80, 0x80);
    row("a letter the code page lacks", 0, none, QStringLiteral("\u0142"), -1, -1);
    row("a character beyond 16 bits", 0, none, QStringLiteral("\U0001F600"), -1, -1);
    // A dead key types nothing; the letter after it brings the composed one,
    // a key it cannot mark both characters.
    row("dead circumflex", Qt::Key_Dead_Circumflex, none, QString(), -1, -1);
    row("circumflex composed on e", Qt::Key_Ecircumflex, none, QStringLiteral("\u00ea"), 0xEA,
        0xEA);
    row("dead acute then space", Qt::Key_Space, none, QStringLiteral("\u00b4"), 0xB4, 0xB4);
    row("dead circumflex then x", Qt::Key_X, none, QStringLiteral("^x"), -1, -1);
    row("keypad 5", Qt::Key_5, keypad, QStringLiteral("5"), '5', '5');
    row("space", Qt::Key_Space, none, QStringLiteral(" "), ' ', ' ');
    row("Backspace", Qt::Key_Backspace, none, QStringLiteral("\b"), 8, 8);
    row("Backspace without text", Qt::Key_Backspace, none, QString(), 8, 8);
    row("Enter", Qt::Key_Return, none, QStringLiteral("\r"), 13, 13);
    row("keypad Enter", Qt::Key_Enter, keypad, QStringLiteral("\r"), 13, 13);
    row("Enter without text", Qt::Key_Return, none, QString(), 13, 13);
    row("Escape", Qt::Key_Escape, none, QStringLiteral("\x1b"), 27, 27);
    // Delete and the other control characters: only the dialogs take them.
    row("Delete", Qt::Key_Delete, none, QStringLiteral("\x7f"), -1, 127);
    row("Tab", Qt::Key_Tab, none, QStringLiteral("\t"), -1, 9);
    row("Ctrl+a", Qt::Key_A, ctrl, QStringLiteral("\x01"), -1, 1);
    row("Ctrl+j", Qt::Key_J, ctrl, QStringLiteral("\n"), -1, 10);
    // Keys that type nothing.
    row("Shift", Qt::Key_Shift, shift, QString(), -1, -1);
    row("F1", Qt::Key_F1, none, QString(), -1, -1);
    row("Left", Qt::Key_Left, none, QString(), -1, -1);
    row("keypad Delete without text", Qt::Key_Delete, keypad, QString(), -1, -1);
  }
  void typedCode() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, editingOnly);
    QFETCH(int, all);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(TypedCode(&event, ControlCharacters::kEditingOnly), editingOnly);
    QCOMPARE(TypedCode(&event, ControlCharacters::kAll), all);
  }
};

QTEST_MAIN(TypedKeyTest)
#include "typed_key_test.moc"
