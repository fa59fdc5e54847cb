// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen reader says: control names and announcements, both languages.
#include "windows/spoken.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/key_tables.h"
#include "windows/regles.h"

namespace tavik {
namespace {

// letters is set to the number of marks, not the word length, so a word shorter than its marks can
// be tested. The marks given must fit in a.marks.
Announcement Attempt(const std::string& word, std::initializer_list<int16_t> marks) {
  Announcement a{AnnouncementKind::kAttempt, word};
  int k = 0;
  for (int16_t m : marks) a.marks[static_cast<size_t>(k++)] = m;
  a.letters = k;
  return a;
}

// Marks read 2 well placed, 1 badly placed, 0 absent, in word order. ENTENTE {2,2,0,...} gives 1 E
// well placed, 2 N well placed, 3 T absent. French uses feminine forms. Only when every mark is 2,
// as in BALLONS, does the sentence shorten; BALLON's last 1 keeps the full list.
TEST(SpokenTest, AttemptSentenceSaysEachLetterWithItsPlaceAndMarkInOrder) {
  struct Case {
    Announcement attempt;
    const char* english;
    const char* french;
  };
  const Case cases[] = {
      // Repeated letters: each E and N is told apart by its place.
      {Attempt("ENTENTE", {2, 2, 0, 1, 1, 0, 0}),
       "1 E well placed, 2 N well placed, 3 T absent, 4 E badly placed, 5 N badly placed, "
       "6 T absent, 7 E absent",
       "1 E bien placée, 2 N bien placée, 3 T absente, 4 E mal placée, 5 N mal placée, "
       "6 T absente, 7 E absente"},
      {Attempt("ACROBAT", {0, 0, 0, 0, 0, 0, 0}),
       "1 A absent, 2 C absent, 3 R absent, 4 O absent, 5 B absent, 6 A absent, 7 T absent",
       "1 A absente, 2 C absente, 3 R absente, 4 O absente, 5 B absente, 6 A absente, "
       "7 T absente"},
      {Attempt("BALLON", {2, 2, 2, 2, 2, 1}),
       "1 B well placed, 2 A well placed, 3 L well placed, 4 L well placed, 5 O well placed, "
       "6 N badly placed",
       "1 B bien placée, 2 A bien placée, 3 L bien placée, 4 L bien placée, 5 O bien placée, "
       "6 N mal placée"},
      {Attempt("BALLONS", {2, 2, 2, 2, 2, 2, 2}), "all letters well placed",
       "toutes les lettres bien placées"},
      // A word shorter than its marks never reads past its end.
      {Attempt("AB", {2, 0, 1}), "1 A well placed, 2 B absent, 3 ? badly placed",
       "1 A bien placée, 2 B absente, 3 ? mal placée"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AttemptSentence(c.attempt, true), c.english);
    EXPECT_EQ(AttemptSentence(c.attempt, false), c.french);
  }
}

TEST(SpokenTest, BoardSentenceTellsEachRowPlayedLostOrToPlay) {
  using State = SpokenRow::State;
  // Rows are numbered from 1 and joined with a full stop and a space. A row to play names only its
  // known letters and skips the dots; a row of dots only says to find.
  const std::vector<SpokenRow> board = {
      {State::kMarked, {"E", "N", "T", "E", "N", "T", "E"}, {2, 2, 0, 1, 1, 0, 0}},
      // Lost to the clock: the letters shown at its start are no marks.
      {State::kLost, {"E", "N", ".", ".", ".", ".", "."}, {}},
      {State::kToPlay, {"E", "N", ".", ".", ".", ".", "."}, {}},
  };
  EXPECT_EQ(BoardSentence(board, true),
            "row 1: 1 E well placed, 2 N well placed, 3 T absent, 4 E badly placed, "
            "5 N badly placed, 6 T absent, 7 E absent. row 2: attempt lost. "
            "row 3, to play: 1 E, 2 N");
  EXPECT_EQ(BoardSentence(board, false),
            "ligne 1 : 1 E bien placée, 2 N bien placée, 3 T absente, 4 E mal placée, "
            "5 N mal placée, 6 T absente, 7 E absente. ligne 2 : essai perdu. "
            "ligne 3, à jouer : 1 E, 2 N");
  EXPECT_EQ(BoardSentence({{State::kToPlay, {".", ".", ".", ".", ".", "."}, {}}}, true),
            "row 1, to play: to find");
  EXPECT_EQ(BoardSentence({}, true), "Board: empty");
  EXPECT_EQ(BoardSentence({}, false), "Grille : vide");
}

// The word is told for unknown, found and missed words, the number for time left, score, bonus and
// game over; the other kinds use neither.
TEST(SpokenTest, EveryAnnouncementIsOneSentenceWithItsWordOrNumber) {
  struct Case {
    Announcement a;
    const char* english;
    const char* french;
  };
  const Case cases[] = {
      {{AnnouncementKind::kUnknownWord, "XYZABCD"},
       "XYZABCD: word unknown, attempt lost",
       "XYZABCD : mot inconnu, essai perdu"},
      {{AnnouncementKind::kTimeOut}, "Time out, attempt lost", "Temps dépassé, essai perdu"},
      {{AnnouncementKind::kTimeLeft, "", 10}, "10 seconds left", "10 secondes restantes"},
      {{AnnouncementKind::kTimeLeft, "", 5}, "5 seconds left", "5 secondes restantes"},
      {{AnnouncementKind::kWordFound, "BALLONS", 221},
       "Word found: BALLONS. Score: 221",
       "Mot trouvé : BALLONS. Score : 221"},
      {{AnnouncementKind::kWordMissed, "FROMAGE"},
       "Word missed. The word was FROMAGE",
       "Mot manqué. Le mot était FROMAGE"},
      {{AnnouncementKind::kYellowBall},
       "A ball is drawn into the grid",
       "Une boule est tirée dans la grille"},
      {{AnnouncementKind::kBlackBall}, "Black ball drawn", "Boule noire tirée"},
      {{AnnouncementKind::kBonus, "", 500},
       "Full line, bonus of 500 points",
       "Ligne complète, bonus de 500 points"},
      {{AnnouncementKind::kGameOver, "", 1234},
       "Game over. Score 1234",
       "Partie finie. Score 1234"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnnouncementText(c.a, true), c.english);
    EXPECT_EQ(AnnouncementText(c.a, false), c.french);
  }
}

// An unmarked cell omits the mark, a dot reads as to find, and an empty letter reads as empty even
// when marked.
TEST(SpokenTest, BoardCellTellsRowColumnLetterAndMark) {
  struct Case {
    int row, column;
    const char* letter;
    Marker marker;
    bool marked;
    const char* english;
    const char* french;
  };
  const Case cases[] = {
      {2, 3, "R", Marker::kWellPlaced, true, "row 2, letter 3: R, well placed",
       "ligne 2, lettre 3 : R, bien placée"},
      {1, 1, "C", Marker::kBadlyPlaced, true, "row 1, letter 1: C, badly placed",
       "ligne 1, lettre 1 : C, mal placée"},
      {6, 7, "T", Marker::kNone, true, "row 6, letter 7: T, absent",
       "ligne 6, lettre 7 : T, absente"},
      // A row still to play: known letters and dots, no marks.
      {3, 1, "B", Marker::kNone, false, "row 3, letter 1: B", "ligne 3, lettre 1 : B"},
      {3, 2, ".", Marker::kNone, false, "row 3, letter 2: to find",
       "ligne 3, lettre 2 : à trouver"},
      {4, 4, "", Marker::kNone, true, "row 4, letter 4: empty", "ligne 4, lettre 4 : vide"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoardCellName(c.row, c.column, c.letter, c.marker, c.marked, true), c.english);
    EXPECT_EQ(BoardCellName(c.row, c.column, c.letter, c.marker, c.marked, false), c.french);
  }
}

// The rank value runs opposite to the place: 7 gives place 1 and 1 gives place 7, and 0 gives
// none. The special keys are named by what they do.
TEST(SpokenTest, BallCellsKeysAndRank) {
  EXPECT_EQ(BallCellName(1, 2, BallPicture::kNone, true), "Ball grid, row 1, column 2: empty");
  EXPECT_EQ(BallCellName(5, 5, BallPicture::kYellow, true), "Ball grid, row 5, column 5: ball");
  EXPECT_EQ(BallCellName(3, 1, BallPicture::kGreen, false),
            "Grille des boules, ligne 3, colonne 1 : boule d'une ligne complète");
  EXPECT_EQ(KeyName(1, "A", true), "Key A");
  EXPECT_EQ(KeyName(20, "", false), "Touche touche sans lettre");
  EXPECT_EQ(KeyName(kKeyBackspace, "", true), "Erase the last letter");
  EXPECT_EQ(KeyName(kKeyEnter, "", false), "Valider le mot");
  EXPECT_EQ(KeyName(kKeyClear, "", true), "Clear the word");
  EXPECT_EQ(RankIndicatorName(0, true), "Rank among the champions: none");
  EXPECT_EQ(RankIndicatorName(7, true), "Rank among the champions: place 1");
  EXPECT_EQ(RankIndicatorName(1, false), "Rang parmi les champions : place 7");
}

TEST(SpokenTest, ColourNamesFollowHueAndShade) {
  struct Case {
    Colour colour;
    const char* english;
    const char* french;
  };
  // Colours are laid out as 0x00BBGGRR, so 0x000000FF is red and 0x00FF0000 is blue. Pale, light,
  // dark and very dark follow the shade, as with 0x00800000, dark blue.
  const Case cases[] = {
      {0x00FFFFFF, "white", "blanc"},
      {0x00000000, "black", "noir"},
      {0x00808080, "grey", "gris"},
      {0x000000FF, "red", "rouge"},
      {0x00FF0000, "blue", "bleu"},
      {0x0000FF00, "green", "vert"},
      {0x0000FFFF, "yellow", "jaune"},
      {0x00FF00FF, "pink", "rose"},
      {0x00C0FFC0, "pale green", "vert pâle"},
      {0x00FF8080, "light blue", "bleu clair"},
      {0x00800000, "dark blue", "bleu foncé"},
      {0x00004000, "very dark green", "vert très foncé"},
      {0x000080FF, "orange", "orange"},
      {0x00FFFF00, "cyan", "cyan"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColourName(c.colour, true), c.english);
    EXPECT_EQ(ColourName(c.colour, false), c.french);
  }
}

// Cells are numbered from 1, and no two palette cells may share a name in either language. The
// set's size would shrink if two did.
TEST(SpokenTest, PaletteCellNamesAreAllDifferent) {
  for (bool english : {false, true}) {
    std::set<std::string> names;
    for (int i = 0; i < kPaletteCells; ++i) {
      names.insert(PaletteCellName(i + 1, kPalette[static_cast<size_t>(i)], english));
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(kPaletteCells));
  }
  EXPECT_EQ(PaletteCellName(6, 0x00C0FFC0, true), "Colour 6: pale green");
}

TEST(SpokenTest, EveryTextHasBothLanguages) {
  // Covers every Say value below kCount in both languages.
  for (int i = 0; i < static_cast<int>(Say::kCount); ++i) {
    EXPECT_FALSE(Spoken(static_cast<Say>(i), false).empty()) << i;
    EXPECT_FALSE(Spoken(static_cast<Say>(i), true).empty()) << i;
  }
}

}  // namespace
}  // namespace tavik
