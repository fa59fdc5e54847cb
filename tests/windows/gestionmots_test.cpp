// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary manager's logic: letters, typing, tracking in the list,
// insert and delete modes, and the save on Quit.
#include "windows/gestionmots.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "scripted_host.h"
#include "text/file_io.h"
#include "text/text_table.h"

namespace tavik::test {
namespace {

// Backspace and Enter are passed to KeyPress as their ASCII codes.
constexpr int kBackspace = 8;
constexpr int kEnter = 13;

class GestionMotsTest : public EngineTest {
 protected:
  GestionMotsTest() {
    // One A word, five E words and one F word, so only A, E and F have words, and the E list has
    // EXEMPLE at index 3.
    words7 = {"ABRICOT", "EPICIER", "ESPACES", "EXACTES", "EXEMPLE", "EXTREME", "FROMAGE"};
  }

  // Loads only when there is no game yet, so a test that resets game gets a fresh list. The
  // manager is rebuilt on every call; its callbacks count beeps and collect error texts.
  GestionMotsModel& Open() {
    if (!game) Load();
    manager = std::make_unique<GestionMotsModel>(
        g(), GestionMotsModel::Calls{[this] { ++beeps; },
                                     [this](const std::string& text) { errors.push_back(text); }});
    return *manager;
  }
  // Types on the keyboard, releasing each key.
  void Type(std::string_view keys) {
    // The cast keeps bytes above 127 positive when they become key codes.
    for (char c : keys) Press(static_cast<unsigned char>(c));
  }
  // A release follows every press, because a key that is held down types only once.
  void Press(int code) {
    manager->KeyPress(code);
    manager->KeyRelease();
  }
  // Shows the first WordLength cells, with "_" for an empty one; after typing E and X on seven
  // letters this gives "EX_____".
  std::string Cells() const {
    std::string text;
    for (int k = 0; k < manager->WordLength(); ++k) {
      text += manager->Saisie1[k].empty() ? "_" : manager->Saisie1[k];
    }
    return text;
  }

  std::unique_ptr<GestionMotsModel> manager;
  int beeps = 0;
  std::vector<std::string> errors;
};

TEST_F(GestionMotsTest, OpensOnTheLetterAInInsertMode) {
  Load();
  // KeyGuard is set nonzero so the test can show that opening the manager resets it to 0.
  s().KeyGuard = 5;
  GestionMotsModel& m = Open();
  EXPECT_EQ(m.Caption, "Dictionary");
  EXPECT_EQ(m.Ajouter, "Insert mode");
  EXPECT_EQ(m.Supprimer, "Delete mode");
  EXPECT_EQ(m.Fond1, "Enter a word :");
  EXPECT_EQ(m.OK, "Quit");
  EXPECT_TRUE(m.InsertMode);
  EXPECT_EQ(m.SelectedLetter, 'A');
  EXPECT_TRUE(m.KeyPressed('A'));
  EXPECT_FALSE(m.KeyPressed('B'));
  // A is selected on opening, so the list holds only ABRICOT.
  EXPECT_EQ(m.Scan, std::vector<std::string>{"ABRICOT"});
  // After a change the count gains a leading space, as " 6 words" shows further down.
  EXPECT_EQ(m.NbMots.caption, "7 words");  // no leading space yet
  EXPECT_EQ(m.Etat, "");
  EXPECT_EQ(m.SelectedItem, -1);
  EXPECT_EQ(m.DictionaryModified, 0);
  EXPECT_TRUE(m.Relief6Visible);
  EXPECT_EQ(s().KeyGuard, 0);
  EXPECT_EQ(m.Path, dir.File("tavik98.dk7"));
}

TEST_F(GestionMotsTest, FrenchCaptionsAndSixLetterCells) {
  initial.Langage = "0";
  initial.Nombre = "6";
  Load();
  GestionMotsModel& m = Open();
  EXPECT_EQ(m.Caption, "Dictionnaire");
  EXPECT_EQ(m.Ajouter, "Mode insertion");
  EXPECT_EQ(m.NbMots.caption, "7 mots");
  EXPECT_FALSE(m.Relief6Visible);
  EXPECT_EQ(m.WordLength(), 6);
  EXPECT_EQ(m.Path, dir.File("tavik98.da6"));
  // No word begins with A; the list shows the 7-character entries, a 6-letter
  // word with its space.
  EXPECT_TRUE(m.Scan.empty());
  m.ChooseLetter('B');
  EXPECT_EQ(m.Scan, std::vector<std::string>{"BALLON "});
}

TEST_F(GestionMotsTest, TypingMovesToTheFirstLetterAndScrollsWithoutHighlight) {
  GestionMotsModel& m = Open();
  Type("E");
  EXPECT_EQ(m.SelectedLetter, 'E');
  EXPECT_EQ(m.Scan,
            (std::vector<std::string>{"EPICIER", "ESPACES", "EXACTES", "EXEMPLE", "EXTREME"}));
  EXPECT_EQ(m.ScanTop, 0);  // "E" and spaces comes before every E word
  EXPECT_EQ(m.SelectedItem, -1);

  // The scroll counter is saved so the test can show that typing X scrolled the list.
  const int scrolls = m.ScanScrolls;
  Type("X");
  EXPECT_EQ(m.ScanTop, 2);  // EXACTES, the first at or after "EX     "
  EXPECT_GT(m.ScanScrolls, scrolls);
  EXPECT_EQ(m.SelectedItem, -1);
  Type("EMPL");
  EXPECT_EQ(m.ScanTop, 3);
  EXPECT_EQ(m.SelectedItem, -1);
  Type("E");
  EXPECT_EQ(m.ScanTop, 3);
  EXPECT_EQ(m.SelectedItem, 3);  // complete and present: highlighted
  // Removing a letter makes the word incomplete, which drops the highlight.
  Press(kBackspace);
  EXPECT_EQ(m.SelectedItem, -1);
  EXPECT_EQ(Cells(), "EXEMPL_");
}

TEST_F(GestionMotsTest, TypingPastEveryWordOfTheLetterDoesNotScroll) {
  GestionMotsModel& m = Open();
  // "EZ" sorts after EXTREME, the last E word, so the list stays at its top instead of moving past
  // its end.
  Type("EZ");
  EXPECT_EQ(m.ScanTop, 0);
  EXPECT_EQ(m.SelectedItem, -1);
}

TEST_F(GestionMotsTest, KeysFollowTheStateOfTheWord) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::string cells;
    int typed;
    int beeps;
  };
  // Each case starts from an empty word. The 0xE9 byte, like the digit and the space, is a key
  // outside A to Z.
  const std::vector<Case> cases = {
      {"lower case shows as capitals", {'e', 'x', 'a'}, "EXA____", 3, 0},
      {"Backspace on no letter beeps", {kBackspace}, "_______", 0, 1},
      {"Enter on an incomplete word beeps", {'E', 'X', kEnter}, "EX_____", 2, 1},
      {"other keys are ignored while incomplete", {'E', '1', ' ', 0xE9, 'X'}, "EX_____", 2, 0},
      {"a letter on a complete word beeps",
       {'E', 'X', 'E', 'M', 'P', 'L', 'E', 'S'},
       "EXEMPLE",
       7,
       1},
      {"any other key on a complete word beeps",
       {'E', 'X', 'E', 'M', 'P', 'L', 'E', '1'},
       "EXEMPLE",
       7,
       1},
      {"Backspace removes the last letter",
       {'E', 'X', 'E', 'M', 'P', 'L', 'E', kBackspace, 'A'},
       "EXEMPLA",
       7,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The beep count is reset and the manager is rebuilt for each case; the game is kept because
    // no case changes the list.
    beeps = 0;
    Open();
    for (int key : c.keys) Press(key);
    EXPECT_EQ(Cells(), c.cells);
    EXPECT_EQ(beeps, c.beeps);
    EXPECT_EQ(manager->TypedCount, c.typed);
  }
}

TEST_F(GestionMotsTest, AHeldKeyTypesOneLetter) {
  GestionMotsModel& m = Open();
  m.KeyPress('E');
  m.KeyPress('E');  // auto-repeat: no release in between
  m.KeyPress('X');  // a second key while the first is down
  EXPECT_EQ(Cells(), "E______");
  // The next press counts only after the held key is released.
  m.KeyRelease();
  m.KeyPress('X');
  EXPECT_EQ(Cells(), "EX_____");
  EXPECT_EQ(beeps, 0);
}

TEST_F(GestionMotsTest, DeleteModeRemovesAPresentWord) {
  GestionMotsModel& m = Open();
  // Delete mode is chosen by setting the field directly.
  m.InsertMode = false;
  Type("EXEMPLE");
  // In the E list (EPICIER 0, ESPACES 1, EXACTES 2, EXEMPLE 3), a complete word that is present is
  // highlighted at its index.
  ASSERT_EQ(m.SelectedItem, 3);
  // Enter in delete mode removes the word from memory, sets the status, clears the cells and marks
  // the dictionary as modified.
  Press(kEnter);
  EXPECT_EQ(m.Etat, "Word deleted !");
  EXPECT_EQ(m.NbMots.caption, " 6 words");  // now with a leading space
  EXPECT_EQ(m.Scan, (std::vector<std::string>{"EPICIER", "ESPACES", "EXACTES", "EXTREME"}));
  EXPECT_EQ(m.DictionaryModified, 1);
  EXPECT_EQ(m.SelectedItem, -1);
  EXPECT_EQ(Cells(), "_______");
  EXPECT_FALSE(FindWord(g().word_list(), "EXEMPLE").found);
  // The file waits for Quit.
  EXPECT_EQ(ReadBytes(dir.File("tavik98.dk7")), DictionaryFile(words7, 7));

  // The status stays until the first key of the next word.
  Type("F");
  EXPECT_EQ(m.Etat, "");
}

TEST_F(GestionMotsTest, ModesOnPresentAndAbsentWords) {
  struct Case {
    const char* name;
    bool insert;
    const char* word;
    const char* etat;
    int count;
  };
  const Case cases[] = {
      {"insert of a present word", true, "ESPACES", "Word exists !", 7},
      {"insert of a new word", true, "ETOILES", "Word added !", 8},
      {"delete of an absent word", false, "ETOILES", "Word does not exist !", 7},
      {"delete of a present word", false, "ESPACES", "Word deleted !", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Dropping the game makes Open load again, so every case starts from the seven-word list; a
    // count of 7 means nothing changed.
    game.reset();
    GestionMotsModel& m = Open();
    m.InsertMode = c.insert;
    Type(c.word);
    Press(kEnter);
    EXPECT_EQ(m.Etat, c.etat);
    EXPECT_EQ(g().word_list().WordCount(), c.count);
    const bool changed = c.count != 7;
    EXPECT_EQ(m.DictionaryModified, changed ? 1 : 0);
    // The leading space appears only once the dictionary has been modified.
    EXPECT_EQ(m.NbMots.caption, (changed ? " " : "") + std::to_string(c.count) + " words");
    EXPECT_EQ(Cells(), "_______");
  }
}

TEST_F(GestionMotsTest, InsertKeepsTheListInOrderAndRefreshesTheShownLetter) {
  GestionMotsModel& m = Open();
  Type("ETOILES");
  Press(kEnter);
  // ETOILES is placed in order between ESPACES and EXACTES.
  EXPECT_EQ(m.Scan, (std::vector<std::string>{"EPICIER", "ESPACES", "ETOILES", "EXACTES", "EXEMPLE",
                                              "EXTREME"}));
  // A word of another letter than the one shown leaves the list alone.
  Type("AAAAAAA");
  EXPECT_EQ(m.SelectedLetter, 'A');
  m.ChooseLetter('F');
  EXPECT_EQ(Cells(), "AAAAAAA");  // choosing a letter leaves the cells alone
  // The fill counter is saved so the test can show that adding an A word while F is shown does not
  // refill the list.
  const int fills = m.ScanFills;
  Press(kEnter);
  EXPECT_EQ(m.Etat, "Word added !");
  EXPECT_EQ(m.ScanFills, fills);
  EXPECT_EQ(m.Scan, std::vector<std::string>{"FROMAGE"});
  const auto& entries = g().word_list().entries;
  // The new word goes to the front, and the whole list stays sorted.
  EXPECT_EQ(entries.front(), "AAAAAAA");
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end()));
}

TEST_F(GestionMotsTest, ChoosingALetterWithoutWordsEmptiesTheList) {
  GestionMotsModel& m = Open();
  Type("EX");
  m.ChooseLetter('Z');
  EXPECT_EQ(m.SelectedLetter, 'Z');
  EXPECT_TRUE(m.KeyPressed('Z'));
  EXPECT_FALSE(m.KeyPressed('E'));
  EXPECT_TRUE(m.Scan.empty());
  EXPECT_EQ(Cells(), "EX_____");  // the word cells are not touched
}

TEST_F(GestionMotsTest, PickingAWordFillsTheCellsForTheMode) {
  GestionMotsModel& m = Open();
  m.InsertMode = false;
  Type("E");
  // The status is set by hand so the test can show that picking a word clears it.
  m.Etat = "Word exists !";
  // Item 1 of the E list is ESPACES; picking it fills all seven cells, counts them as typed and
  // highlights the item.
  m.PickWord(1);
  EXPECT_EQ(Cells(), "ESPACES");
  EXPECT_EQ(m.TypedCount, 7);
  EXPECT_EQ(m.SelectedItem, 1);
  EXPECT_EQ(m.Etat, "");
  // OkayPressed acts on the word as Enter does, here a deletion.
  m.OkayPressed();
  EXPECT_EQ(m.Etat, "Word deleted !");
  EXPECT_FALSE(FindWord(g().word_list(), "ESPACES").found);

  m.PickWord(99);  // no such item
  // Picking an index that does not exist clears the typed count and the highlight.
  EXPECT_EQ(m.TypedCount, 0);
  EXPECT_EQ(m.SelectedItem, -1);
}

TEST_F(GestionMotsTest, SixLetterWordsMatchTheirPaddedEntries) {
  initial.Nombre = "6";
  Load();
  GestionMotsModel& m = Open();
  // Six typed letters match the padded entry "DRAGON ", which is item 0 of the D list.
  Type("DRAGON");
  EXPECT_EQ(m.SelectedLetter, 'D');
  EXPECT_EQ(m.SelectedItem, 0);
  m.PickWord(0);
  EXPECT_EQ(Cells(), "DRAGON");
  Type("X");  // a letter on a complete word
  EXPECT_EQ(beeps, 1);
  // Backspace followed by Z turns the word into DRAGOZ, which is then stored with a trailing
  // space.
  Press(kBackspace);
  Type("Z");
  Press(kEnter);
  EXPECT_EQ(m.Etat, "Word added !");
  EXPECT_TRUE(FindWord(g().word_list(), "DRAGOZ").found);
  EXPECT_EQ(g().word_list().entries[FindWord(g().word_list(), "DRAGOZ").position], "DRAGOZ ");
}

TEST_F(GestionMotsTest, OkayWithAnIncompleteWordBeeps) {
  GestionMotsModel& m = Open();
  Type("ESPACE");
  // With six of seven letters, OkayPressed only beeps and leaves the cells as they are.
  m.OkayPressed();
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(Cells(), "ESPACE_");
  Type("S");
  m.OkayPressed();
  EXPECT_EQ(m.Etat, "Word exists !");
}

TEST_F(GestionMotsTest, TheLastWordCannotBeDeleted) {
  // The one-word list is set before Open loads the game; deleting the only word beeps and changes
  // nothing.
  words7 = {"ABRICOT"};
  GestionMotsModel& m = Open();
  m.InsertMode = false;
  Type("ABRICOT");
  Press(kEnter);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(g().word_list().WordCount(), 1);
  EXPECT_EQ(m.Scan, std::vector<std::string>{"ABRICOT"});
  EXPECT_EQ(m.DictionaryModified, 0);
}

TEST_F(GestionMotsTest, AFullDictionaryRefusesAnInsertion) {
  GestionMotsModel& m = Open();
  WordList& list = g().word_list();
  // The list in memory is replaced by kMaxWordCount words.
  list.entries.clear();
  // 32 767 distinct words from "BAAAAAA" upwards, in order.
  for (int i = 0; i < kMaxWordCount; ++i) {
    std::string w = "BAAAAAA";
    // Writes i in base 26 from the last character leftwards, with index 0 fixed at B; for example
    // i=1 gives "BAAAAAB" and i=26 gives "BAAAABA". Six digits are more than enough for the count,
    // and the fixed width keeps the entries distinct and ascending.
    for (int n = i, k = 6; n > 0; n /= 26, --k) w[k] = static_cast<char>('A' + n % 26);
    list.entries.push_back(w);
  }
  // ZZZZZZZ would be a new word after every entry, but the list is full, so Enter only beeps.
  Type("ZZZZZZZ");
  Press(kEnter);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(list.WordCount(), kMaxWordCount);
  EXPECT_EQ(m.DictionaryModified, 0);
}

TEST_F(GestionMotsTest, QuitRewritesTheFileOnlyAfterAChange) {
  Load();
  const std::string path = dir.File("tavik98.dk7");
  const std::string before = ReadBytes(path);
  // The inode and bytes are saved so the test can show that a Quit with no change leaves the very
  // same file in place.
  struct stat old_stat {};
  ASSERT_EQ(::stat(path.c_str(), &old_stat), 0);

  // Nothing changed: the file is not even rewritten.
  GestionMotsModel& m = Open();
  Type("ESPACES");
  Press(kEnter);  // "Word exists !"
  m.Quit();
  struct stat new_stat {};
  ASSERT_EQ(::stat(path.c_str(), &new_stat), 0);
  EXPECT_EQ(new_stat.st_ino, old_stat.st_ino);
  EXPECT_EQ(ReadBytes(path), before);

  // A deletion: the file holds the new list, the bar runs to 100 and goes.
  Open();
  manager->InsertMode = false;
  Type("EPICIER");
  Press(kEnter);
  std::vector<int> seen;
  // During the save, each report must show the same percent, a left-to-right fill and the saving
  // status.
  manager->Quit([&](int percent) {
    seen.push_back(percent);
    EXPECT_EQ(manager->NbMots.percent, percent);
    EXPECT_EQ(manager->NbMots.fill_style, kFillLeftToRight);
    EXPECT_EQ(manager->Etat, "Saving in progress...");
  });
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 100);
  EXPECT_EQ(manager->NbMots.fill_style, kFillNone);
  EXPECT_EQ(manager->Etat, "");
  EXPECT_TRUE(errors.empty());
  std::vector<std::string> expected = words7;
  // EPICIER is at index 1 of words7, so it is the entry dropped from the expected file.
  expected.erase(expected.begin() + 1);
  EXPECT_EQ(ReadBytes(path), DictionaryFile(expected, 7));
}

TEST_F(GestionMotsTest, AFailedSaveIsReportedOnceAndTheListKeepsItsChange) {
  GestionMotsModel& m = Open();
  m.Path = dir.File("tavik98.dk7/x");  // a path under a regular file
  Type("ETOILES");
  Press(kEnter);
  // The failed save sends one error text through the callback; the inserted word stays in memory
  // and the status is cleared.
  m.Quit();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], JoinLines("Write failure !", "Please re-initialize the game."));
  EXPECT_TRUE(FindWord(g().word_list(), "ETOILES").found);
  EXPECT_EQ(m.Etat, "");
}

}  // namespace
}  // namespace tavik::test
