// SPDX-License-Identifier: GPL-3.0-or-later
// The new-score name entry: its key table and the key-held guard.
#include "windows/saisie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_host.h"

namespace tavik::test {
namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;

class SaisieTest : public EngineTest {
 protected:
  // Loads only when no game exists yet, so a test that has already loaded keeps its setup. The
  // callback counts beeps instead of sounding them.
  SaisieModel Open() {
    if (!game) Load();
    return SaisieModel(g(), [this] { ++beeps; });
  }
  // The six name cells as one string, with "_" for an empty cell.
  std::string Cells(const SaisieModel& m) const {
    std::string text;
    for (const auto& cell : m.Saisie1) text += cell.empty() ? "_" : cell;
    return text;
  }
  int beeps = 0;
};

TEST_F(SaisieTest, CaptionsFollowTheLanguage) {
  for (const char* language : {"0", "1"}) {
    initial.Langage = language;
    Load();
    const SaisieModel m = Open();
    const bool english = std::string(language) == "1";
    EXPECT_EQ(m.Caption, english ? "New score !" : "Nouveau score !");
    EXPECT_EQ(m.Fond, english ? "Enter your name :" : "Entrez votre nom :");
  }
}

TEST_F(SaisieTest, KeyTable) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::string cells;
    int beeps;
    std::string accepted;  // empty while the window stays open
  };
  // From the rows: Enter accepts 3 to 6 letters and beeps on fewer, keeping what was typed. A
  // seventh letter beeps. Lower case is stored as capitals. Other keys are ignored below six
  // letters but beep at six.
  const std::vector<Case> cases = {
      {"Backspace on no letter beeps", {kBackspace}, "______", 1, ""},
      {"Enter on no letter beeps", {kEnter}, "______", 1, ""},
      {"Enter after two letters beeps and keeps them", {'A', 'B', kEnter}, "AB____", 1, ""},
      {"Enter after three letters accepts", {'A', 'B', 'C', kEnter}, "______", 0, "ABC"},
      {"six letters and Enter", {'A', 'B', 'C', 'D', 'E', 'F', kEnter}, "______", 0, "ABCDEF"},
      {"a seventh letter beeps", {'A', 'B', 'C', 'D', 'E', 'F', 'G'}, "ABCDEF", 1, ""},
      {"lower case shows as capitals", {'b', 'z'}, "BZ____", 0, ""},
      {"Backspace empties the last cell", {'A', 'B', kBackspace}, "A_____", 0, ""},
      {"Backspace on six letters",
       {'A', 'B', 'C', 'D', 'E', 'F', kBackspace, 'X'},
       "ABCDEX",
       0,
       ""},
      {"other keys do nothing below six letters", {'A', '1', ' ', 0xE9, 27}, "A_____", 0, ""},
      {"other keys beep on six letters", {'A', 'B', 'C', 'D', 'E', 'F', '1'}, "ABCDEF", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    beeps = 0;
    SaisieModel m = Open();
    std::string accepted;
    for (int key : c.keys) {
      // KeyPress returns true only when Enter accepts the name, and Name is read at that moment.
      if (m.KeyPress(key)) accepted = m.Name;
      // Released after each key because a held key blocks the next press, as
      // AHeldKeyEntersOneLetter shows.
      m.KeyRelease();
    }
    EXPECT_EQ(Cells(m), c.cells);
    EXPECT_EQ(beeps, c.beeps);
    EXPECT_EQ(accepted, c.accepted);
    if (!c.accepted.empty()) {
      // After acceptance the typed count is back to 0, which is why the cells read as empty.
      EXPECT_EQ(m.Typed, 0);
    }
  }
}

TEST_F(SaisieTest, AHeldKeyEntersOneLetter) {
  Load();
  s().KeyGuard = 3;  // left over from the main window
  SaisieModel m = Open();
  // Opening the window clears any guard left over, so the first press is taken.
  EXPECT_EQ(s().KeyGuard, 0);
  // The press is taken but returns false, since only Enter can accept.
  EXPECT_FALSE(m.KeyPress('A'));
  // Pressed again without a release, both presses are ignored and only one A is entered.
  m.KeyPress('A');
  m.KeyPress('A');
  EXPECT_EQ(Cells(m), "A_____");
  m.KeyRelease();
  m.KeyPress('B');
  // Enter is ignored because B is still held, so there is no beep and no acceptance.
  m.KeyPress(kEnter);  // pressed before B is released: not taken
  EXPECT_EQ(Cells(m), "AB____");
  EXPECT_EQ(beeps, 0);
}

}  // namespace
}  // namespace tavik::test
