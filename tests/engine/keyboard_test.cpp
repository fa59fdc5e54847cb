// SPDX-License-Identifier: GPL-3.0-or-later
// Typing the input row on the keyboard and on the on-screen keys.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "scripted_host.h"

namespace tavik::test {
namespace {

// Adds two helpers to the engine fixture: a count of the keys shown pressed, and a full click.
// Each test sets `initial` and calls Load itself before it acts.
class EngineKeyboardTest : public EngineTest {
 protected:
  // Counts the keys from 1 up to kKeys - 1 whose bevel is inset; key 0 is not looked at. The flash
  // tests use it to prove that a single key, or none, shows pressed.
  int InsetKeys() {
    int n = 0;
    for (int k = 1; k < kKeys; ++k) n += m().Key[k].bevel == kBevelInset;
    return n;
  }
  // Sends the press and then the release with the same button, so a key the press shows inset is
  // raised again before the next step.
  void Click(int key, int button = kLeftButton) {
    g().OnKeyMouseDown(key, button);
    g().OnKeyMouseUp(key, button);
  }
};

// Each case reloads with its own word length in Nombre and opens a round with RunCommand(0), so no
// letter from an earlier case is left in the row.
TEST_F(EngineKeyboardTest, KeyPressesFillTheInputRow) {
  struct Case {
    const char* name;
    const char* nombre;
    std::vector<int> codes;  // each pressed and released
    const char* row;         // the input row, '_' for an empty cell
    int attempt_row;
  };
  // The codes are the characters' values; the accented case lists 233, 232 and 224 as ints so that
  // they need no encoding in the source.
  auto codes = [](std::string_view text) { return std::vector<int>(text.begin(), text.end()); };
  const Case cases[] = {
      {"lower case", "7", codes("abc"), "ABC____", 0},
      {"seventh letter on a full 6 row", "6", codes("ABCDEFG"), "ABCDEF_", 0},
      {"enter on a partial row", "7", codes("ABCDE\r"), "ABCDE__", 0},
      {"backspace on an empty row", "7", codes("\b"), "_______", 0},
      {"backspace on a full row", "6", codes("ABCDEF\b"), "ABCDE__", 0},
      {"backspace inside the row", "7", codes("AB\bC"), "AC_____", 0},
      {"accents, digits and signs", "7", {'1', ' ', '.', 233, 232, 224, '@', 'z'}, "Z______", 0},
      {"enter on a full row", "6", codes("abcdef\r"), "_______", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    initial.Nombre = c.nombre;
    Load();
    g().RunCommand(0);
    for (int code : c.codes) Press(code);
    EXPECT_EQ(InputRow(), c.row);
    // The cursor stands on the first empty cell: "ABC____" gives 3. A submitted row is emptied and
    // the cursor goes back to 0.
    const int letters = static_cast<int>(std::string_view(c.row).find('_'));
    EXPECT_EQ(s().CursorPos, c.attempt_row == 1 ? 0 : letters);
    EXPECT_EQ(s().AttemptRow, c.attempt_row);
  }
}

// "BALLON " is the six-letter word padded with a space, as the word lists store it. Enter copies
// the row into Mot2 and board row 0, shows Enter pressed and arms MontreInterval so that a tick
// can release it.
TEST_F(EngineKeyboardTest, SubmittedRowReachesTheBoard) {
  initial.Nombre = "6";
  Load();
  NewGameWith("BALLON ");
  Type("cerise");
  Enter();
  EXPECT_EQ(m().Mot2, "CERISE");
  EXPECT_EQ(Row(0), "CERISE");
  EXPECT_EQ(m().Key[kKeyEnter].bevel, kBevelInset);  // flashed
  EXPECT_EQ(m().MontreInterval, kMontreInterval);
}

// OnKeyPress without OnKeyUp stands for a key repeating while held. Neither the repeats nor a
// second key give a letter until E is released.
TEST_F(EngineKeyboardTest, HeldKeyGivesOneLetter) {
  Load();
  g().RunCommand(0);
  for (int repeat = 0; repeat < 5; ++repeat) g().OnKeyPress('E');
  EXPECT_EQ(InputRow(), "E______");
  g().OnKeyPress('F');  // a second key while E is still down
  EXPECT_EQ(InputRow(), "E______");
  g().OnKeyUp('E', 0);
  g().OnKeyPress('E');
  EXPECT_EQ(InputRow(), "EE_____");
}

// From 32766 the counter answers false and reaches 32767, and a further call leaves it there. A
// held key therefore never wraps the int16_t, while 0 answers true and becomes 1.
TEST_F(EngineKeyboardTest, KeyGuardStopsAtItsLargestValue) {
  int16_t guard = std::numeric_limits<int16_t>::max() - 1;
  EXPECT_FALSE(CountKeyPress(guard));
  EXPECT_FALSE(CountKeyPress(guard));
  EXPECT_EQ(guard, std::numeric_limits<int16_t>::max());
  guard = 0;
  EXPECT_TRUE(CountKeyPress(guard));
  EXPECT_EQ(guard, 1);
}

// Without RunCommand(0) no attempt is open. A typed key still raises KeyGuard to 1, but neither
// Delete nor a click writes a letter or shows a key pressed.
TEST_F(EngineKeyboardTest, KeysAreIgnoredOutsideAnAttemptButCounted) {
  Load();
  g().OnKeyPress('A');
  EXPECT_EQ(InputRow(), "_______");
  EXPECT_EQ(s().KeyGuard, 1);
  g().OnKeyDown(kCodeDelete, 0);
  EXPECT_EQ(m().Key[kKeyClear].bevel, kBevelRaised);
  Click(1);
  EXPECT_EQ(InputRow(), "_______");
  EXPECT_EQ(InsetKeys(), 0);
}

// The message is cleared when the row holds 0 or 1 letters before the key. "C" follows two
// letters, so the text stays.
TEST_F(EngineKeyboardTest, MessageIsClearedWhenTheFirstLettersAreTyped) {
  Load();
  g().RunCommand(0);
  m().Alerteur.caption = "Word unknown !";
  Type("A");
  EXPECT_EQ(m().Alerteur.caption, "");
  m().Alerteur.caption = "Word unknown !";
  Type("B");  // typed with one letter in the row
  EXPECT_EQ(m().Alerteur.caption, "");
  m().Alerteur.caption = "Word unknown !";
  Type("C");
  EXPECT_EQ(m().Alerteur.caption, "Word unknown !");
}

// Clear shows pressed only when Delete empties a row that had letters, and stays inset until
// OnKeyUp raises it.
TEST_F(EngineKeyboardTest, DeleteEmptiesTheRowAndHoldsTheClearKeyUntilRelease) {
  Load();
  g().RunCommand(0);
  g().OnKeyDown(kCodeDelete, 0);
  EXPECT_EQ(m().Key[kKeyClear].bevel, kBevelRaised);  // empty row: nothing
  Type("ABC");
  g().OnKeyDown(kCodeDelete, 0);
  EXPECT_EQ(InputRow(), "_______");
  EXPECT_EQ(s().CursorPos, 0);
  EXPECT_EQ(m().Key[kKeyClear].bevel, kBevelInset);
  g().OnKeyUp(kCodeDelete, 0);
  EXPECT_EQ(m().Key[kKeyClear].bevel, kBevelRaised);
}

// In the AZERTY layout A is key 1 and B is key 25 (W X C V B on keys 21 to 25). Typing B raises
// key 1 and repaints at once; the tick raises key 25 but leaves FlashedKey at 25.
TEST_F(EngineKeyboardTest, TypedKeyFlashesUntilTheNextKeyOrTheTick) {
  initial.Nombre = "6";
  Load();
  g().RunCommand(0);
  Type("A");
  EXPECT_EQ(m().Key[1].bevel, kBevelInset);
  EXPECT_EQ(s().FlashedKey, 1);
  EXPECT_EQ(m().MontreInterval, kMontreInterval);
  const int repaints = host.repaints;
  Type("B");
  EXPECT_EQ(m().Key[1].bevel, kBevelRaised);
  EXPECT_EQ(m().Key[25].bevel, kBevelInset);
  EXPECT_GT(host.repaints, repaints);  // shown pressed at once
  EXPECT_EQ(InsetKeys(), 1);
  g().OnMontreTick();
  EXPECT_EQ(m().Key[25].bevel, kBevelRaised);
  EXPECT_EQ(m().MontreInterval, 0);
  EXPECT_EQ(s().FlashedKey, 25);

  // Letters on a full row and Enter on a partial row flash nothing.
  Type("CDEF");
  // ABCDEF fills the six cells; the tick raises F so that G, which is refused on the full row, can
  // be seen to inset nothing.
  g().OnMontreTick();
  Type("G");
  EXPECT_EQ(InsetKeys(), 0);
  EXPECT_EQ(m().MontreInterval, 0);
  Press('\b');
  g().OnMontreTick();
  // The Backspace has left ABCDE, a partial row, so Enter submits nothing and insets no key.
  Enter();
  EXPECT_EQ(InsetKeys(), 0);
  // Backspace on an empty row flashes nothing either.
  g().OnKeyDown(kCodeDelete, 0);
  g().OnKeyUp(kCodeDelete, 0);
  Press('\b');
  EXPECT_EQ(InsetKeys(), 0);
}

// Layout "0" is AZERTY and "1" is QWERTY. Each hides one key, 27 and 20 respectively, which writes
// nothing and is not shown pressed.
TEST_F(EngineKeyboardTest, OnScreenKeysFollowTheLayout) {
  struct Case {
    const char* layout;
    int key;
    const char* letter;  // "" when the key gives nothing
  };
  const Case cases[] = {
      {"0", 1, "A"},   {"0", 2, "Z"},  {"0", 11, "Q"}, {"0", 20, "M"}, {"0", 21, "W"},
      {"0", 27, ""},   {"1", 1, "Q"},  {"1", 2, "W"},  {"1", 11, "A"}, {"1", 20, ""},
      {"1", 21, "Z"},  {"1", 27, "M"}, {"3", 1, "Q"},  // another number reads the QWERTY column
      {"0,5", 1, "Q"},  // read with the locale's decimal comma: not 0
  };
  for (const Case& c : cases) {
    initial.Typeclavier = c.layout;
    Load();
    g().RunCommand(0);
    g().OnKeyMouseDown(c.key, kLeftButton);
    // Saisie1[0] is the first cell of the input row, and the row was empty when the key went down.
    EXPECT_EQ(m().Saisie1[0], c.letter) << c.layout << " key " << c.key;
    EXPECT_EQ(m().Key[c.key].bevel, *c.letter ? kBevelInset : kBevelRaised);
    g().OnKeyMouseUp(c.key, kLeftButton);
    EXPECT_EQ(m().Key[c.key].bevel, kBevelRaised);
  }
}

// A typed letter flashes the key that holds it in the layout. Lower-case w and q find the same
// keys as their capitals, and "3" and "0,5" place A on key 11 as QWERTY does.
TEST_F(EngineKeyboardTest, TypedLettersFlashTheirKeyInTheLayout) {
  struct Case {
    const char* layout;
    char letter;
    int key;
  };
  const Case cases[] = {
      {"0", 'A', 1},  {"0", 'M', 20}, {"0", 'w', 21}, {"1", 'A', 11},
      {"1", 'M', 27}, {"1", 'q', 1},  {"3", 'A', 11}, {"0,5", 'A', 11},
  };
  for (const Case& c : cases) {
    initial.Typeclavier = c.layout;
    Load();
    g().RunCommand(0);
    Type(std::string(1, c.letter));
    EXPECT_EQ(s().FlashedKey, c.key) << c.layout << " " << c.letter;
  }
}

// Every letter key of both layouts, row by row as the player sees them
// (keys 1 to 10, 11 to 20, 21 to 27; a space for the key a layout hides):
// its caption, the letter a click on it writes, and the key a typed letter
// flashes.
TEST_F(EngineKeyboardTest, EveryLetterKeyOfBothLayouts) {
  struct Case {
    const char* layout;
    const char* rows[3];
  };
  const Case cases[] = {
      {"0", {"AZERTYUIOP", "QSDFGHJKLM", "WXCVBN "}},
      {"1", {"QWERTYUIOP", "ASDFGHJKL ", "ZXCVBNM"}},
  };
  for (const Case& c : cases) {
    initial.Typeclavier = c.layout;
    Load();
    g().RunCommand(0);
    // The three rows joined give one character per key, key k at index k - 1, which is why the
    // length must be exactly 27.
    const std::string keys = std::string(c.rows[0]) + c.rows[1] + c.rows[2];
    ASSERT_EQ(keys.size(), 27u);
    for (int key = 1; key <= 27; ++key) {
      const char letter = keys[key - 1];
      SCOPED_TRACE(std::string(c.layout) + " key " + std::to_string(key));
      EXPECT_EQ(m().Key[key].visible, letter != ' ');
      Click(key);
      if (letter == ' ') {
        EXPECT_EQ(InputRow(), "_______");
        continue;
      }
      EXPECT_EQ(m().Key[key].caption, std::string(1, letter));
      EXPECT_EQ(InputRow(), std::string(1, letter) + "______");
      Press(kCodeBackspace);
      // Adding 32 gives the ASCII lower case, which checks that typing maps to the same key and
      // still writes the capital. The Backspace after it leaves the row empty for the next key.
      Type(std::string(1, static_cast<char>(letter + 32)));
      EXPECT_EQ(s().FlashedKey, key);
      EXPECT_EQ(InputRow(), std::string(1, letter) + "______");
      Press(kCodeBackspace);
    }
  }
}

// Load runs once; only SetSetting and ApplyKeyboardLayout change between cases. "3" keeps the
// AZERTY captions even though clicks and typed letters read it as QWERTY.
TEST_F(EngineKeyboardTest, LayoutSetsTheCaptionsAndTheHiddenKey) {
  struct Case {
    const char* layout;
    const char* captions;  // keys 1, 2, 11 and 21
    bool key20;
    bool key27;
  };
  const Case cases[] = {
      {"1", "QWAZ", false, true},
      {"0", "AZQW", true, false},
      {"3", "AZQW", true, false},  // nothing changes from the AZERTY look
  };
  Load();
  for (const Case& c : cases) {
    g().SetSetting(&GameSettings::Typeclavier, c.layout);
    g().ApplyKeyboardLayout();
    const std::string captions =
        m().Key[1].caption + m().Key[2].caption + m().Key[11].caption + m().Key[21].caption;
    EXPECT_EQ(captions, c.captions) << c.layout;
    EXPECT_EQ(m().Key[20].visible, c.key20);
    EXPECT_EQ(m().Key[27].visible, c.key27);
  }
}

// B A L L O N are keys 25, 1, 19, 19, 9 and 26 in the AZERTY layout.
TEST_F(EngineKeyboardTest, MouseEditsAndSubmitsTheRow) {
  initial.Nombre = "6";
  Load();
  NewGameWith("BALLON ");
  Click(kKeyBackspace);  // empty row: nothing
  Click(kKeyClear);
  Click(kKeyEnter);
  EXPECT_EQ(s().AttemptRow, 0);
  for (int key : {25, 1, 19, 19, 9, 26}) Click(key);  // B A L L O N
  EXPECT_EQ(InputRow(), "BALLON_");
  Click(1);  // the row is full
  EXPECT_EQ(InputRow(), "BALLON_");
  Click(kKeyBackspace);
  EXPECT_EQ(InputRow(), "BALLO__");
  Click(kKeyClear);
  EXPECT_EQ(InputRow(), "_______");
  for (int key : {25, 1, 19, 19, 9, 26}) Click(key);
  // The row is submitted on the press, not the release: InputOpen is already 0 because BALLON is
  // the hidden word.
  g().OnKeyMouseDown(kKeyEnter, kLeftButton);
  EXPECT_EQ(m().Key[kKeyEnter].bevel, kBevelInset);
  EXPECT_EQ(s().InputOpen, 0);  // found
  g().OnKeyMouseUp(kKeyEnter, kLeftButton);
  EXPECT_EQ(m().Key[kKeyEnter].bevel, kBevelRaised);
  EXPECT_EQ(s().KeyGuard, 0);  // clicks never count as key presses
}

// A right click on any key submits the row, but only a full one. With five letters AttemptRow
// stays 0; with CERISE the press submits and shows Enter pressed until the release.
TEST_F(EngineKeyboardTest, RightClickSubmitsOnlyAFullRow) {
  initial.Nombre = "6";
  Load();
  NewGameWith("BALLON ");
  Type("CERIS");
  Click(3, kRightButton);
  EXPECT_EQ(s().AttemptRow, 0);
  Type("E");
  g().OnKeyMouseDown(3, kRightButton);
  EXPECT_EQ(s().AttemptRow, 1);
  EXPECT_EQ(Row(0), "CERISE");
  EXPECT_EQ(m().Key[kKeyEnter].bevel, kBevelInset);
  g().OnKeyMouseUp(3, kRightButton);
  EXPECT_EQ(m().Key[kKeyEnter].bevel, kBevelRaised);
}

// The window re-arms the release of a flashed key whenever the model counts a
// flash: a key newly shown pressed by a typed key, not one still down from
// its last flash, nor a key clicked.
TEST_F(EngineKeyboardTest, OnlyAKeyNewlyShownPressedCountsAFlash) {
  struct Step {
    const char* what;
    std::function<void()> act;
    uint32_t flashes;
  };
  initial.Nombre = "6";
  Load();
  g().RunCommand(0);
  // The row grows to A, B, B, B, then the clicked key 5 adds R, which the Backspace removes. C and
  // D make six letters, so E is refused.
  const std::vector<Step> steps = {
      {"A typed", [&] { Type("A"); }, 1},
      {"B typed while A is down", [&] { Type("B"); }, 1},
      {"B typed again while still down", [&] { Type("B"); }, 0},
      {"the release", [&] { g().OnMontreTick(); }, 0},
      {"B typed once released", [&] { Type("B"); }, 1},
      {"a key clicked",
       [&] {
         g().OnKeyMouseDown(5, kLeftButton);
         g().OnKeyMouseUp(5, kLeftButton);
       },
       0},
      {"Backspace typed", [&] { Press('\b'); }, 1},
      {"C and D fill the row", [&] { Type("CD"); }, 2},
      {"a letter on the full row", [&] { g().OnMontreTick(); Type("E"); }, 0},
  };
  for (const Step& step : steps) {
    const uint32_t before = m().KeyFlashes;
    step.act();
    // KeyFlashes is unsigned, and the test compares each step's increase, not the total.
    EXPECT_EQ(m().KeyFlashes - before, step.flashes) << step.what;
  }
}

}  // namespace
}  // namespace tavik::test
