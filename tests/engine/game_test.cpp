// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games through the scripted host: words found and missed, the end of
// a game and its score entry, stopping, saving and resuming.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "scores/saved_game.h"
#include "scripted_host.h"
#include "text/file_io.h"
#include "text/text_table.h"

namespace tavik::test {
namespace {

// Adds helpers that play out a word and that check the command bar against a state, using the
// English captions of the default language.
class EngineGameTest : public EngineTest {
 protected:
  // Sums Balls over all kBallCells cells to count the balls on the grid.
  int BallCount() {
    int n = 0;
    for (int i = 0; i < kBallCells; ++i) n += s().Balls[i];
    return n;
  }
  // Misses the current word with six wrong attempts.
  void Miss() {
    // The wrong word is ABRICOT unless ABRICOT is the hidden word, so all six attempts miss.
    // substr trims it to the word length, for example "BALLON" in a 6-letter game.
    const std::string wrong = m().Mot1 == "ABRICOT" ? "BALLONS" : "ABRICOT";
    for (int row = 0; row < 6; ++row) Submit(wrong.substr(0, g().WordLength()));
  }
  // For a 6-letter game Mot1 ends with a space, as in "BALLON ", which substr drops before
  // submitting.
  void Find() { Submit(m().Mot1.substr(0, g().WordLength())); }
  void ExpectCommandBar(CommandBarState state) {
    EXPECT_EQ(m().BarState, state);
    const char* caption = state == CommandBarState::kIdle         ? "New game"
                          : state == CommandBarState::kWordInPlay ? "Stop game"
                                                                  : "Stop/Save";
    EXPECT_EQ(m().Bouton[0].caption, caption);
    // Button 1 is enabled only when idle; buttons 3 and 4 are disabled only while a word is in
    // play.
    EXPECT_EQ(m().Bouton[1].enabled(), state == CommandBarState::kIdle);
    EXPECT_EQ(m().Bouton[3].enabled(), state != CommandBarState::kWordInPlay);
    EXPECT_EQ(m().Bouton[4].enabled(), state != CommandBarState::kWordInPlay);
  }
};

TEST_F(EngineGameTest, NewGameStartsTheFirstWord) {
  Load();
  // Clearing the hover first shows that RunCommand itself raises button 0 and marks it as hovered.
  m().HoveredButton = kNoHoveredButton;
  g().RunCommand(0);
  ExpectCommandBar(CommandBarState::kWordInPlay);
  EXPECT_EQ(m().Bouton[0].bevel, kBevelRaised);
  EXPECT_EQ(m().HoveredButton, 0);
  EXPECT_NE(std::find(words7.begin(), words7.end(), m().Mot1), words7.end());
  EXPECT_EQ(Row(0), ".......");
  EXPECT_EQ(s().InputOpen, 1);
  EXPECT_EQ(s().AttemptRow, 0);
  EXPECT_EQ(m().Timer1Interval, kTimer1Interval);
  EXPECT_EQ(m().FocusedControl, Focus::kGameTitr);
  // A new game starts with six balls on the grid and a green circle as the first logo square.
  EXPECT_EQ(BallCount(), 6);
  EXPECT_EQ(m().Fond[0], LogoLook::kGreenCircle);
  EXPECT_EQ(m().Score.caption, "0");
  EXPECT_FALSE(m().Suivant.visible);
}

TEST_F(EngineGameTest, FoundWordScoresDrawsABallAndWaitsForTheNextWord) {
  initial.ActivationSons = 1;
  Load();
  NewGameWith("BALLONS");
  host.player.played.clear();
  Find();
  const auto played = host.player.PlayedNames();
  // The sounds come in this order: one wlgod.wav for each of the seven letters, then wyes.wav,
  // then either wby.wav or wbn.wav, both of which are accepted.
  ASSERT_GE(played.size(), 9u);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(played[k], "wlgod.wav");
  EXPECT_EQ(played[7], "wyes.wav");
  EXPECT_TRUE(played[8] == "wby.wav" || played[8] == "wbn.wav");

  EXPECT_EQ(s().InputOpen, 0);
  EXPECT_EQ(m().Timer1Interval, 0);
  EXPECT_EQ(s().WordsPlayed, 1);
  EXPECT_EQ(m().VisuMots.caption, "1");
  EXPECT_EQ(m().VisuErreurs.caption, "0");
  // The score shown is 21 plus 200, and the next-word click leaves it as it is.
  EXPECT_EQ(m().Score.caption, std::to_string(21 + 200));
  EXPECT_TRUE(m().Suivant.visible);
  EXPECT_EQ(m().Suivant.caption, "<< Next word >>");
  EXPECT_EQ(m().FocusedControl, Focus::kSuivant);
  ExpectCommandBar(CommandBarState::kBetweenWords);

  // Keys do nothing between words.
  Type("ABC");
  // With InputOpen at 0 the typed keys reach nothing, so the input row stays blank.
  EXPECT_EQ(InputRow(), "_______");

  g().OnSuivantClick();
  ExpectCommandBar(CommandBarState::kWordInPlay);
  EXPECT_FALSE(m().Suivant.visible);
  EXPECT_EQ(s().AttemptRow, 0);
  // After the click only the current row is redrawn with dots; row 1 is left empty.
  EXPECT_EQ(Row(1), "");
  EXPECT_EQ(m().Score.caption, std::to_string(21 + 200));
}

TEST_F(EngineGameTest, MissedWordShowsTheWordAndDrawsNoBall) {
  initial.ActivationSons = 1;
  host.player.polls_per_sound = 1;
  Load();
  NewGameWith("BALLONS");
  // A copy of the grid, to prove that a miss adds no ball.
  const auto balls = s().Balls;
  Miss();
  EXPECT_EQ(host.player.PlayedNames().back(), "wno.wav");
  EXPECT_EQ(m().Alerteur.caption, JoinLines("The word was", "BALLONS"));
  EXPECT_EQ(s().WordsMissed, 1);
  EXPECT_EQ(s().WordsPlayed, 1);
  EXPECT_EQ(m().VisuMots.caption, "0");
  EXPECT_EQ(m().VisuErreurs.caption, "1");
  EXPECT_EQ(s().Balls, balls);
  // A miss also resets the time display: no elapsed time, no fill and an empty timer caption.
  EXPECT_EQ(s().ElapsedPercent, 0);
  EXPECT_EQ(m().Temps.fill_style, kFillNone);
  EXPECT_EQ(m().InfoTimer, "");
  ExpectCommandBar(CommandBarState::kBetweenWords);
  EXPECT_EQ(m().Suivant.caption, "<< Next word >>");
}

// One word found, then three words missed: the third miss ends the game. The entry dialog
// ("Saisie") writes name ABC at row 1, and the former first row, P0, moves down to row 2.
TEST_F(EngineGameTest, ThirdMissEndsTheGameAndEntersTheScore) {
  Load();
  g().RunCommand(0);
  Find();
  for (int word = 0; word < 3; ++word) {
    g().OnSuivantClick();
    Miss();
  }
  EXPECT_EQ(m().Suivant.caption, "<< Game over >>");
  EXPECT_TRUE(m().Suivant.visible);
  ExpectCommandBar(CommandBarState::kIdle);
  EXPECT_EQ(host.Count("Saisie"), 1);
  EXPECT_EQ(host.log.back(), "Scores:1");
  const auto table = LoadScoreTable(dir.File("tavik98.SC7"));
  ASSERT_TRUE(table);
  EXPECT_EQ(table->rows[0].name, "ABC");
  EXPECT_EQ(table->rows[0].score, m().Score.caption);
  // One word was found out of the four played.
  EXPECT_EQ(table->rows[0].words, "1");
  EXPECT_EQ(table->rows[0].date, "31/12/1998");
  EXPECT_EQ(table->rows[1].name, "P0");

  // The game-over click empties the displays but keeps the counters.
  g().OnSuivantClick();
  EXPECT_FALSE(m().Suivant.visible);
  EXPECT_EQ(m().Score.caption, "0");
  EXPECT_EQ(m().VisuMots.caption, "0");
  EXPECT_EQ(m().Fond[0], LogoLook::kTransparent);
  EXPECT_EQ(Row(0), "");
  EXPECT_EQ(BallCount(), 0);
  // The game-over click clears the displays but keeps the counters: 4 words played, 3 missed.
  EXPECT_EQ(s().WordsPlayed, 4);
  EXPECT_EQ(s().WordsMissed, 3);
  // A new game starts from zero.
  g().RunCommand(0);
  EXPECT_EQ(s().WordsPlayed, 0);
  EXPECT_EQ(s().WordsMissed, 0);
}

TEST_F(EngineGameTest, GameWithoutAFoundWordIsNeverEntered) {
  Load();
  g().RunCommand(0);
  for (int word = 0; word < 3; ++word) {
    if (word > 0) g().OnSuivantClick();
    Miss();
  }
  // The score is above zero, so what keeps the game out of the table is that no word was found,
  // not a zero score.
  EXPECT_GT(g().ScoreNumber(), 0);
  EXPECT_EQ(m().Suivant.caption, "<< Game over >>");
  EXPECT_EQ(host.Count("Saisie"), 0);
  EXPECT_EQ(host.Count("Scores"), 0);
}

TEST_F(EngineGameTest, ScoreEntryWaitsWhileTheWindowIsMinimized) {
  // A short time per attempt; six TimeOut calls then use up all six rows of the word in play.
  initial.IntervalTemps = "5";
  Load();
  g().RunCommand(0);
  Find();
  for (int word = 0; word < 2; ++word) {
    g().OnSuivantClick();
    Miss();
  }
  g().OnSuivantClick();
  // OnResize, with an attempt running, switches WindowNormal from 1 to 0; the next call switches
  // it back.
  g().OnResize();  // minimized during an attempt
  EXPECT_EQ(s().WindowNormal, 0);
  for (int row = 0; row < 6; ++row) TimeOut();
  EXPECT_EQ(m().Suivant.caption, "<< Game over >>");
  EXPECT_EQ(host.Count("Saisie"), 0);
  // The game ends while minimized, so the score entry is only marked as pending; the restore below
  // runs it.
  EXPECT_EQ(s().ScoreEntryPending, 1);

  g().OnResize();  // restored
  EXPECT_EQ(s().WindowNormal, 1);
  EXPECT_EQ(s().ScoreEntryPending, 0);
  EXPECT_EQ(host.Count("Saisie"), 1);
  EXPECT_EQ(host.Count("Scores:1"), 1);
}

TEST_F(EngineGameTest, MinimizingWithoutAnAttemptChangesNothing) {
  Load();
  // With no attempt running, OnResize leaves WindowNormal at 1 both times.
  g().OnResize();
  EXPECT_EQ(s().WindowNormal, 1);
  g().OnResize();
  EXPECT_EQ(s().WindowNormal, 1);
  EXPECT_EQ(host.Count("Saisie"), 0);
}

TEST_F(EngineGameTest, StopDuringAWordOnlyPlaysTheStopSound) {
  initial.ActivationSons = 1;
  Load();
  g().RunCommand(0);
  Find();
  g().OnSuivantClick();
  Type("ABC");
  host.player.played.clear();
  // Stopping while a word is in play asks no save question and writes no SA7 file; it resets the
  // board, the score and the balls.
  g().RunCommand(0);
  EXPECT_EQ(host.player.PlayedNames(), std::vector<std::string>{"wstop.wav"});
  EXPECT_EQ(host.Count("Sauve"), 0);
  EXPECT_FALSE(FileExists(dir.File("tavik98.SA7")));
  ExpectCommandBar(CommandBarState::kIdle);
  EXPECT_EQ(s().InputOpen, 0);
  EXPECT_EQ(m().Timer1Interval, 0);
  EXPECT_EQ(m().Score.caption, "0");
  EXPECT_EQ(m().VisuMots.caption, "0");
  EXPECT_EQ(Row(0), "");
  EXPECT_EQ(InputRow(), "_______");
  EXPECT_EQ(BallCount(), 0);
  EXPECT_EQ(m().Fond[0], LogoLook::kTransparent);
}

TEST_F(EngineGameTest, StopBetweenWordsSavesAndNewGameResumesOnce) {
  initial.OptionVal = "1";
  initial.IntervalTemps = "20";
  Load();
  g().RunCommand(0);
  Find();
  g().OnSuivantClick();
  // Words played and missed so far, so the resumed game can be compared: 2 played, 1 missed.
  Miss();
  const std::string score = m().Score.caption;
  const int16_t bonuses = s().LineBonuses;

  // Answers Yes to the save question asked when stopping between words.
  host.save_answers = {1};
  g().RunCommand(0);
  EXPECT_EQ(host.log.back(), "Sauve:question");
  EXPECT_EQ(s().RestoreChosen, 0);
  ExpectCommandBar(CommandBarState::kIdle);
  const auto saved = ReadSavedGame(dir.File("tavik98.SA7"), ',');
  ASSERT_EQ(saved.status, SavedGameRead::kComplete);
  EXPECT_EQ(saved.game.score, score);

  // Settings changed since are replaced by the saved ones.
  g().SetSetting(&GameSettings::OptionVal, "2");
  g().SetSetting(&GameSettings::IntervalTemps, "60");
  // A new game finds the SA7 file, shows the notice, deletes the file and restores the score,
  // counters, bonuses and settings. Poidscore becomes "2,25" from the restored settings.
  g().RunCommand(0);
  EXPECT_EQ(host.Count("Sauve:notice"), 1);
  EXPECT_FALSE(FileExists(dir.File("tavik98.SA7")));
  EXPECT_EQ(s().RestoreChosen, 0);
  EXPECT_EQ(m().Score.caption, score);
  EXPECT_EQ(s().WordsPlayed, 2);
  EXPECT_EQ(s().WordsMissed, 1);
  EXPECT_EQ(s().LineBonuses, bonuses);
  EXPECT_EQ(m().VisuMots.caption, "1");
  EXPECT_EQ(m().VisuErreurs.caption, "1");
  EXPECT_EQ(g().settings().OptionVal, "1");
  EXPECT_EQ(g().settings().IntervalTemps, "20");
  EXPECT_EQ(g().settings().Poidscore, "2,25");
  EXPECT_EQ(m().InfoTimer, "20");
  for (int c = 0; c < 25; ++c) {
    EXPECT_EQ(s().Balls[c], saved.game.balls[c] ? 1 : 0) << "cell " << c;
    // Restored balls are shown as yellow pictures, and empty cells show none.
    EXPECT_EQ(m().RoueIco[c].picture, s().Balls[c] ? BallPicture::kYellow : BallPicture::kNone);
  }
  ExpectCommandBar(CommandBarState::kWordInPlay);

  // The next new game starts afresh.
  g().RunCommand(0);
  // The first call stops the resumed word with no save question, since a word is in play. The file
  // was deleted on resume, so this new game starts at zero.
  g().RunCommand(0);
  EXPECT_EQ(host.Count("Sauve:notice"), 1);
  EXPECT_EQ(m().Score.caption, "0");
  EXPECT_EQ(s().WordsPlayed, 0);
}

// The saved game is read by a later start of the game, not by the game that
// wrote it: its bonus count reaches the score table at the end of the game,
// and the logo shows at once how far its score would rank.
TEST_F(EngineGameTest, SavedGameResumesInALaterStartWithItsBonusesAndRank) {
  // Ten rows, from 1000 down to 100.
  table_scores = {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};
  Load();
  g().RunCommand(0);
  Find();
  m().Score.caption = "650";
  s().LineBonuses = 2;
  host.save_answers = {1};
  g().RunCommand(0);
  ASSERT_TRUE(FileExists(dir.File("tavik98.SA7")));

  host.log.clear();
  // write_files false keeps the files of the earlier load, the saved game among them.
  Load(2, /*write_files=*/false);
  g().RunCommand(0);
  EXPECT_EQ(host.Count("Sauve:notice"), 1);
  EXPECT_EQ(m().Score.caption, "650");
  EXPECT_EQ(s().LineBonuses, 2);
  // 650 would come fifth, below 700: the logo lights three squares.
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(m().Fond[k], k < 3 ? LogoLook::kRedSquare : LogoLook::kGreenCircle) << k;
  }

  for (int word = 0; word < 3; ++word) {
    if (word > 0) g().OnSuivantClick();
    Miss();
  }
  ASSERT_EQ(host.Count("Saisie"), 1);
  const auto table = LoadScoreTable(dir.File("tavik98.SC7"));
  ASSERT_TRUE(table);
  // NouvScore holds the 1-based rank as text, so subtracting one gives the row index.
  const ScoreEntry& entry = table->rows[std::stoi(m().NouvScore) - 1];
  EXPECT_EQ(entry.name, "ABC");
  EXPECT_EQ(entry.score, m().Score.caption);
  EXPECT_EQ(entry.words, "1");
  // The bonus count comes from the saved game.
  EXPECT_EQ(entry.bonuses, "2");
}

TEST_F(EngineGameTest, NoToTheSaveQuestionSavesNothing) {
  Load();
  g().RunCommand(0);
  Find();
  host.save_answers = {0};
  g().RunCommand(0);
  EXPECT_EQ(host.Count("Sauve:question"), 1);
  EXPECT_FALSE(FileExists(dir.File("tavik98.SA7")));
}

TEST_F(EngineGameTest, SavingRightAfterABonusStoresAFreshGrid) {
  Load();
  g().RunCommand(0);
  Find();
  // Cells 0 to 4 are then filled, as after a bonus line. The saved grid must still hold six balls
  // and no full line of five.
  g().ClearBallGrid();
  for (int c = 0; c < 5; ++c) {
    s().Balls[c] = 1;
    m().RoueIco[c].picture = BallPicture::kGreen;
  }
  host.save_answers = {1};
  g().SaveGame();
  const auto read = ReadSavedGame(dir.File("tavik98.SA7"), ',');
  ASSERT_EQ(read.status, SavedGameRead::kComplete);
  int count = 0;
  for (int c = 0; c < 25; ++c) count += read.game.balls[c];
  EXPECT_EQ(count, 6);
  for (int line = 1; line <= 12; ++line) {
    int full = 0;
    // BallLines[n][line], for n from 1 to 5 and line from 1 to 12, gives the cells of each line; a
    // sum of 5 would mean a full line.
    for (int n = 1; n <= 5; ++n) full += read.game.balls[s().BallLines[n][line]];
    EXPECT_LT(full, 5) << "line " << line;
  }
  EXPECT_EQ(m().RoueIco[0].picture, BallPicture::kGreen);  // the display is untouched
}

TEST_F(EngineGameTest, FailedSaveIsReported) {
  Load();
  g().RunCommand(0);
  Find();
  // Points the game folder at a directory that does not exist, so writing the saved game fails.
  m().Repertoire = dir.File("missing");
  host.save_answers = {1};
  g().RunCommand(0);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, JoinLines("Write failure !", "Please re-initialize the game."));
}

TEST_F(EngineGameTest, DamagedSavedGameStartsAFreshGame) {
  struct Case {
    const char* name;
    bool with_balls;
    const char* last_line;
    const char* option_val;  // in force afterwards
  };
  const Case cases[] = {
      {"cut short in the balls", false, "0\r\n1\r\n", "2"},
      {"settings missing", true, "\"1\",\"1\"\r\n", "2"},
      // A file cut short after the settings fails while it is read, before
      // any of its values is taken.
      {"cut short after the score", true, "\"1\",\"1\",\"20\",\"0\",\"9,99\",\"500\"\r\n", "2"},
      // The settings were read before the failing field: they stay.
      {"counter not a number", true, "\"1\",\"1\",\"20\",\"0\",\"9,99\",\"500\",x,2,0\r\n", "1"},
  };
  std::string balls;
  // 25 lines, one per ball cell; the first four cells hold a ball.
  for (int i = 0; i < 25; ++i) balls += i < 4 ? "1\r\n" : "0\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    initial.OptionVal = "2";
    Load();
    const std::string path = dir.File("tavik98.SA7");
    // Each case writes only the damaged file. A ball-less case starts directly with its last line.
    WriteBytes(path, (c.with_balls ? balls : "") + c.last_line);
    g().RunCommand(0);
    EXPECT_EQ(host.Count("Sauve"), 0);
    EXPECT_EQ(g().settings().OptionVal, c.option_val);
    EXPECT_EQ(m().Score.caption, "0");
    EXPECT_EQ(s().WordsPlayed, 0);
    // The damaged file is left on disk, and the game starts with six fresh balls.
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(BallCount(), 6);
  }
}

TEST_F(EngineGameTest, SavedGameWaitsForItsWordLength) {
  initial.Nombre = "6";
  Load();
  g().RunCommand(0);
  Find();
  host.save_answers = {1};
  g().RunCommand(0);
  // The saved game's file name carries its length: SA6 here.
  ASSERT_TRUE(FileExists(dir.File("tavik98.SA6")));

  g().SetSetting(&GameSettings::Nombre, "7");
  g().ApplyWordLength(7);
  g().RunCommand(0);
  // At length 7 the SA6 file is ignored; the second RunCommand(0) stops that fresh game so the
  // next one can start.
  EXPECT_EQ(host.Count("Sauve:notice"), 0);
  g().RunCommand(0);

  g().SetSetting(&GameSettings::Nombre, "6");
  g().ApplyWordLength(6);
  g().RunCommand(0);
  EXPECT_EQ(host.Count("Sauve:notice"), 1);
  EXPECT_FALSE(FileExists(dir.File("tavik98.SA6")));
}

TEST_F(EngineGameTest, NewScoreTakesItsRankAndShiftsTheRowsBelow) {
  struct Case {
    int score;
    int rank;  // 1 to 10, 0 when not entered
  };
  const Case cases[] = {
      {1001, 1}, {700, 5},  // equal to row 3: below it
      {101, 10}, {100, 0},  // equal to the tenth: not entered
      {50, 0},
  };
  table_scores = {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};
  // Each case reloads the ten-row table. A score enters only if it is strictly above a row: 700
  // goes below the existing 700, and 100 does not enter at all.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    host.log.clear();
    Load();
    s().WordsPlayed = 5;
    s().LineBonuses = 2;
    m().Score.caption = std::to_string(c.score);
    g().RecordNewScore();
    const auto table = LoadScoreTable(dir.File("tavik98.SC7"));
    ASSERT_TRUE(table);
    if (c.rank == 0) {
      EXPECT_EQ(host.Count("Saisie"), 0);
      EXPECT_EQ(table->rows[9].score, "100");
      continue;
    }
    EXPECT_EQ(host.log.back(), "Scores:" + std::to_string(c.rank));
    const ScoreEntry& entry = table->rows[c.rank - 1];
    EXPECT_EQ(entry.name, "ABC");
    EXPECT_EQ(entry.score, std::to_string(c.score));
    EXPECT_EQ(entry.words, "2");
    EXPECT_EQ(entry.bonuses, "2");
    // Rows above stay, rows below move down by one, the last is lost.
    for (int row = 0; row < 10; ++row) {
      if (row == c.rank - 1) continue;
      // Rows above the new one keep their index; rows below hold the entry from one row up. For
      // example, with rank 5, row 5 holds P4, and P9 is lost.
      const int old_row = row < c.rank - 1 ? row : row - 1;
      EXPECT_EQ(table->rows[row].name, "P" + std::to_string(old_row)) << "row " << row;
    }
  }
}

TEST_F(EngineGameTest, FailedScoreWriteAtTheEndOfAGameIsReported) {
  Load();
  const std::string before = ReadBytes(dir.File("tavik98.SC7"));
  s().WordsPlayed = 4;
  m().Score.caption = "10";
  // Installs a write hook that refuses every write. The destructor removes it on any exit from the
  // test, an ASSERT failure included.
  struct FullDisk {
    FullDisk() {
      SetWriteFaultHookForTesting([](size_t) { return false; });
    }
    ~FullDisk() { SetWriteFaultHookForTesting({}); }
  } full_disk;
  g().RecordNewScore();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, JoinLines("Write failure !", "Please re-initialize the game."));
  EXPECT_EQ(host.messages[0].style, kStyleStop);
  EXPECT_EQ(ReadBytes(dir.File("tavik98.SC7")), before);
  // The table is still shown, with the new score in it.
  EXPECT_EQ(host.log.back(), "Scores:1");
  // The file keeps its old bytes, while the table in memory holds the new score at row 1.
  EXPECT_EQ(g().score_table().rows[0].score, "10");
}

// Every word of the list can be the hidden word, the first and the last too.
TEST_F(EngineGameTest, EveryWordOfTheListCanBeDrawn) {
  Load();
  std::map<std::string, int> drawn;
  // 400 draws over eight words average 50 each, so more than 20 apiece shows that none is favoured
  // away.
  for (int i = 0; i < 400; ++i) {
    g().StartWord();
    ++drawn[m().Mot1];
  }
  for (const std::string& word : words7) EXPECT_GT(drawn[word], 20) << word;
  EXPECT_EQ(drawn.size(), words7.size());
}

TEST_F(EngineGameTest, MissingScoreFileAtTheEndOfAGameIsFatal) {
  Load();
  RemoveFile(dir.File("tavik98.SC7"));
  s().WordsPlayed = 4;
  m().Score.caption = "10";
  // A missing score table throws FatalError, with the message given to the host.
  EXPECT_THROW(g().RecordNewScore(), FatalError);
  EXPECT_EQ(host.fatal, JoinLines("Cannot find SCORE file !", "Please re-initialize the game."));
}

TEST_F(EngineGameTest, StartingLettersFollowTheSettings) {
  struct Case {
    const char* option_val;
    const char* aleatoire;
    int shown;
    bool first_places;
  };
  // With Aleatoire "0" the shown letters are the first `shown` places at every seed. With "1" they
  // move about, so over 200 seeds every place shows at least once.
  const Case cases[] = {
      {"0", "0", 0, true},  {"1", "0", 1, true},  {"2", "0", 2, true},
      {"1", "1", 1, false}, {"2", "1", 2, false},
  };
  for (const Case& c : cases) {
    initial.OptionVal = c.option_val;
    initial.Aleatoire = c.aleatoire;
    Load();
    std::array<int, 7> shown_at{};
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      g().random().Seed(seed);
      // A game still in play is stopped first, so the next RunCommand(0) always starts a new one.
      if (m().BarState != CommandBarState::kIdle) g().RunCommand(0);
      g().RunCommand(0);
      int shown = 0;
      for (int k = 0; k < 7; ++k) {
        const bool letter = m().Label1[k] != ".";
        if (letter) {
          EXPECT_EQ(m().Label1[k], m().Mot1.substr(k, 1));
          ++shown_at[k];
        }
        // KnownLetters marks a shown place with 1, and HiddenLetters holds the hidden word's
        // letter at every place.
        EXPECT_EQ(s().KnownLetters[k], letter ? 1 : 0);
        EXPECT_EQ(s().HiddenLetters[k], m().Mot1[k]);
        shown += letter;
      }
      ASSERT_EQ(shown, c.shown) << c.option_val << c.aleatoire << " seed " << seed;
    }
    for (int k = 0; k < 7; ++k) {
      if (c.first_places) {
        EXPECT_EQ(shown_at[k], k < c.shown ? 200 : 0) << c.option_val << " k " << k;
      } else {
        EXPECT_GT(shown_at[k], 0) << c.option_val << c.aleatoire << " k " << k;
      }
    }
  }
}

TEST_F(EngineGameTest, ListOfEmptyEntriesIsRefusedAtTheWordDraw) {
  Load();
  // A list made only of empty entries cannot give a word, so the draw throws FatalError.
  g().word_list().entries.assign(3, "");
  EXPECT_THROW(g().RunCommand(0), FatalError);
  EXPECT_EQ(host.fatal, JoinLines("Dictionary file incorrect !", "Please re-initialize the game."));
}

TEST_F(EngineGameTest, EmptyEntriesAreDrawnAgain) {
  Load();
  // Empty entries are drawn again until a word comes, so every seed lands on CAMIONS. The second
  // RunCommand(0) stops that game before the next seed.
  g().word_list().entries = {"", "", "CAMIONS", ""};
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    g().random().Seed(seed);
    g().RunCommand(0);
    EXPECT_EQ(m().Mot1, "CAMIONS");
    g().RunCommand(0);
  }
}

}  // namespace
}  // namespace tavik::test
