// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, activation and close of the main window, the word length and
// the language applied to it, and the sounds of the game events.
#include <gtest/gtest.h>

#include <filesystem>

#include "scripted_host.h"
#include "text/file_io.h"
#include "text/text_table.h"

namespace tavik::test {
namespace {

using EngineStartupTest = EngineTest;

// The settings file is removed so the start counts as a first one, and the dialog hook records the
// host's busy flag and a button caption at the moment the language is asked; both must still be
// unset then, since captions come only from the chosen language.
TEST_F(EngineStartupTest, FirstStartAsksTheLanguageBeforeAnyCaption) {
  WriteFiles();
  RemoveFile(dir.File("tavik98.INI"));
  bool busy_during_choice = true;
  std::string caption_during_choice = "unset";
  // Only the language choice is observed; any other dialog passes through the hook untouched.
  host.on_dialog = [&](Dialog d) {
    if (d != Dialog::kLanguageChoice) return;
    busy_during_choice = host.busy;
    caption_during_choice = m().Bouton[1].caption;
  };
  Load(1, false);

  ASSERT_TRUE(FileExists(dir.File("tavik98.INI")));
  // The host log's first entry is the dialog, written as its enum value, so nothing reached the
  // host before it.
  EXPECT_EQ(host.log[0], "Dialog:" + std::to_string(static_cast<int>(Dialog::kLanguageChoice)));
  EXPECT_FALSE(busy_during_choice);
  EXPECT_EQ(caption_during_choice, "");
  // The loading message is already in English, the language the dialog answered, and it names the
  // seven-letter dictionary.
  EXPECT_EQ(host.log[1], "Lecture:Loading dictionary 7");
  EXPECT_FALSE(host.busy);

  const auto& st = g().settings();
  EXPECT_EQ(st.Langage, "1");
  EXPECT_EQ(m().NomFichier, dir.File("tavik98.dk7"));
  EXPECT_EQ(m().NomSCO, dir.File("tavik98.SC7"));
  EXPECT_EQ(g().word_list().WordCount(), 8);
  EXPECT_EQ(m().Repertoire, dir.path());

  EXPECT_EQ(m().Caption, "Tavik 98 -  3.0 -");
  EXPECT_EQ(m().Bouton[0].caption, "New game");
  EXPECT_EQ(m().Bouton[1].caption, "Adjustments");
  EXPECT_EQ(m().Bouton[6].caption, "Help");
  EXPECT_EQ(m().TitreFond[0], "Time");
  EXPECT_EQ(m().TitreFond[5], "Failure");
  EXPECT_EQ(m().TitreFond[2], "Score");
  EXPECT_EQ(m().TitreSaisie, "Your word");

  EXPECT_TRUE(m().Reg[1]);  // no word check
  EXPECT_TRUE(m().Reg[3]);  // sounds off
  EXPECT_EQ(m().BackColour, 0x00FF8080u);
  EXPECT_EQ(m().BasGrilleColour, 0x00FF0000u);
  EXPECT_TRUE(m().BasGrilleVisible);
  EXPECT_EQ(m().VisuPoids.caption, "X 1,00");

  EXPECT_EQ(m().Width, 7560);
  EXPECT_EQ(m().Height, 400 - 384 + 7150);
  // The window is centred on a 19200 by 14400 area: Left is (19200 - 7560) / 2 = 5820.
  EXPECT_EQ(m().Left, (19200 - 7560) / 2);
  EXPECT_EQ(m().Top, (14400 - m().Height) / 2);

  // Each attempt row spans seven consecutive cells, for example row 2 holds cells 14 to 20.
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(s().RowFirst[row], 7 * row);
    EXPECT_EQ(s().RowLast[row], 7 * row + 6);
  }
  EXPECT_EQ(m().BarState, CommandBarState::kIdle);
  EXPECT_EQ(s().InputOpen, 0);
  EXPECT_EQ(m().Timer1Interval, 0);
  EXPECT_EQ(m().HoveredButton, kNoHoveredButton);
  EXPECT_FALSE(host.progress.empty());
  EXPECT_EQ(host.progress.back(), 100);
}

// Langage 0 picks the da files and French text, 1 the dk files and English text; Nombre 6 picks
// the six-letter files, while "8" ends on the seven-letter ones, as the last case shows.
TEST_F(EngineStartupTest, WordLengthAndLanguageChooseTheFiles) {
  struct Case {
    const char* langage;
    const char* nombre;
    const char* dictionary;
    const char* scores;
    const char* loading;
    Colour seventh;
  };
  const Case cases[] = {
      {"0", "6", "tavik98.da6", "tavik98.SC6", "Chargement du dictionnaire 6", kBlack},
      {"0", "7", "tavik98.da7", "tavik98.SC7", "Chargement du dictionnaire 7", kLightGrey},
      {"1", "6", "tavik98.dk6", "tavik98.SC6", "Loading dictionary 6", kBlack},
      {"1", "8", "tavik98.dk7", "tavik98.SC7", "Loading dictionary 7", kLightGrey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.langage) + "/" + c.nombre);
    initial.Langage = c.langage;
    initial.Nombre = c.nombre;
    host.log.clear();
    Load();
    EXPECT_EQ(m().NomFichier, dir.File(c.dictionary));
    EXPECT_EQ(m().NomSCO, dir.File(c.scores));
    EXPECT_EQ(host.log[0], std::string("Lecture:") + c.loading);
    // The seventh column's colour tells the length: black for six letters, light grey for seven.
    const int length = c.seventh == kBlack ? 6 : 7;
    EXPECT_EQ(g().word_list().length, length);
    // The seventh column is cells 6, 13, ..., 48, one per row over seven rows of Relief.
    for (int row = 0; row <= 6; ++row) EXPECT_EQ(m().Relief[7 * row + 6].back, c.seventh);
    // The last cell of a row moves with the length: row 1 with six letters ends at 7 + 6 - 1 = 12.
    for (int row = 0; row < 6; ++row) EXPECT_EQ(s().RowLast[row], 7 * row + length - 1);
    // The sixth column stays light grey for both lengths.
    EXPECT_EQ(m().Relief[5].back, kLightGrey);
  }
}

// Each case rewrites all files and then removes or overwrites one, so only that file is at fault;
// the dictionary case declares a count of 1 but holds two words, and a short score file gets the
// same message as a missing one.
TEST_F(EngineStartupTest, MissingOrDamagedFilesEndTheProgramWithTheirMessage) {
  struct Case {
    const char* name;
    const char* file;
    const char* bytes;  // nullptr: the file is removed
    const char* message;
  };
  const Case cases[] = {
      {"no dictionary", "tavik98.dk7", nullptr, "Cannot find Dictionary file !"},
      {"more words than the count", "tavik98.dk7", " 1     ABRICOTBALLONS",
       "Dictionary file incorrect !"},
      {"no score file", "tavik98.SC7", nullptr, "Cannot find SCORE file !"},
      {"short score file", "tavik98.SC7", "\"A\",\"1\",\"1\",\"0\",\"\"\r\n",
       "Cannot find SCORE file !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFiles();
    if (c.bytes) {
      WriteBytes(dir.File(c.file), c.bytes);
    } else {
      RemoveFile(dir.File(c.file));
    }
    // Cleared so a message left by the previous case cannot satisfy this case's check.
    host.fatal.reset();
    EXPECT_THROW(Load(1, false), FatalError);
    EXPECT_EQ(host.fatal, JoinLines(c.message, "Please re-initialize the game."));
  }
}

TEST_F(EngineStartupTest, UnwritableSettingsEndTheProgram) {
  // A directory that does not exist leaves the settings file unwritable.
  host.directory = dir.File("missing");
  EXPECT_THROW(Load(1, false), FatalError);
  EXPECT_EQ(host.fatal, SettingsFatalMessage());
}

// A game folder named in letters the settings file cannot hold: the first
// start writes its settings with the sounds relative to the folder, and the
// sounds play from the folder.
TEST_F(EngineStartupTest, GameFolderOutsideTheCodePageStartsAndPlaysItsSounds) {
  // The folder's name is in Cyrillic letters; all data files move into it and the settings file is
  // removed, so the start writes fresh settings there.
  WriteFiles();
  RemoveFile(dir.File("tavik98.INI"));
  const std::string folder = dir.File("Тавик");
  std::filesystem::create_directory(folder);
  for (const char* name :
       {"tavik98.dk7", "tavik98.dk6", "tavik98.da7", "tavik98.da6", "tavik98.SC7", "tavik98.SC6"}) {
    std::filesystem::rename(dir.File(name), folder + "/" + name);
  }
  host.directory = folder;
  Load(1, false);
  // The stored sound name has no folder part; the folder is joined with "/" only when the sound
  // plays.
  EXPECT_EQ(g().settings().FichiersSons[0], "wstart.wav");
  // Sounds are off by default, so they are switched on before playing.
  g().ChangeSettings([&](GameSettings& s) { s.ActivationSons = 1; });
  g().PlayEventSound(0);
  EXPECT_EQ(host.player.played, std::vector<std::string>{folder + "/wstart.wav"});
}

// With the keyboard shown the height builds on 7150 and with it hidden on 5740, hiding the lower
// panel; a maximized window keeps 7500 by 6936 and its panel even with the keyboard off.
TEST_F(EngineStartupTest, WindowHeightFollowsTheKeyboardSetting) {
  struct Case {
    const char* visiclavier;
    bool maximized;
    int width;
    int height;
    bool panel;
  };
  const Case cases[] = {
      {"1", false, 7560, 500 - 384 + 7150, true},
      {"0", false, 7560, 500 - 384 + 5740, false},
      {"0", true, 7500, 6936, true},  // a maximized window keeps its size
  };
  for (const Case& c : cases) {
    initial.Visiclavier = c.visiclavier;
    host.maximized = c.maximized;
    // A minimum height of 500 gives 500 - 384 + 7150 = 7266 with the keyboard shown.
    host.minimum_height = 500;
    Load();
    EXPECT_EQ(m().Width, c.width) << c.visiclavier << c.maximized;
    EXPECT_EQ(m().Height, c.height);
    EXPECT_EQ(m().BasGrilleVisible, c.panel);
  }
}

// The two colour numbers show as kRed and kGreen, and word check alone lifts the default
// coefficient from 1,00 to 4,00.
TEST_F(EngineStartupTest, SettingsShowOnTheIndicatorsAndColours) {
  initial.MotExistant = "1";
  initial.ActivationSons = 1;
  initial.MaxiJoueur = "255";
  initial.Fondclavier = "65280";
  Load();
  EXPECT_FALSE(m().Reg[1]);
  EXPECT_FALSE(m().Reg[3]);
  EXPECT_EQ(m().BackColour, kRed);
  EXPECT_EQ(m().BasGrilleColour, kGreen);
  EXPECT_EQ(m().VisuPoids.caption, "X 4,00");
}

// Load already activates the window once, so later activations must not replay the start sound;
// close plays the end sound through to its end before returning.
TEST_F(EngineStartupTest, StartSoundPlaysOnceAndTheEndSoundOnClose) {
  initial.ActivationSons = 1;
  Load();  // activates once
  g().OnActivate();
  g().OnActivate();
  EXPECT_EQ(host.player.PlayedNames(), std::vector<std::string>{"wstart.wav"});
  g().OnCloseRequest();
  EXPECT_EQ(host.player.PlayedNames().back(), "wend.wav");
  EXPECT_EQ(host.player.Mode(), ScriptedPlayer::kModeStopped);  // played to its end
  EXPECT_EQ(m().Key[1].font_size, 12);
  EXPECT_EQ(m().Key[kKeyBackspace].font_size, 14);
  EXPECT_EQ(m().Key[kKeyEnter].font_size, 16);
  EXPECT_EQ(m().Key[kKeyClear].font_size, 22);
}

TEST_F(EngineStartupTest, ActivationResetsTheKeyGuard) {
  Load();
  s().KeyGuard = 4;
  g().OnActivate();
  EXPECT_EQ(s().KeyGuard, 0);
}

// With sounds off the player receives no command, and the only pauses are two of 303 ms from
// drawing the balls.
TEST_F(EngineStartupTest, SoundsOffSendNothingAndNeverPause) {
  Load();
  g().OnCloseRequest();
  NewGameWith("BALLONS");
  Submit("BALLONS");
  EXPECT_TRUE(host.player.commands.empty());
  EXPECT_EQ(host.paused_ms, 303 * 2);  // only the pace of the ball draw
}

// Each sound sends Close, Open and Play, and four polls per sound mean three pauses between them,
// so two sounds give six.
TEST_F(EngineStartupTest, SoundWaitsForItsEndBetweenLooksAtThePlayer) {
  initial.ActivationSons = 1;
  host.player.polls_per_sound = 4;
  Load();
  host.player.commands.clear();
  const int pauses = host.pauses;
  g().PlayEventSound(kSoundNewGame);
  g().PlayEventSound(kSoundStopGame);
  EXPECT_EQ(host.player.commands,
            (std::vector<std::string>{"Close", "Open", "Play", "Close", "Open", "Play"}));
  // Counted from after Load so the start sound's pauses are excluded.
  EXPECT_EQ(host.pauses - pauses, 2 * 3);
}

// An empty file name and a missing file both play nothing and add no pause; the one sound recorded
// is the start sound from Load.
TEST_F(EngineStartupTest, SoundWithoutAFilePlaysNothingAndDoesNotWait) {
  initial.ActivationSons = 1;
  Load();
  g().ChangeSettings([&](GameSettings& s) { s.FichiersSons[kSoundNewGame] = ""; });
  const int pauses = host.pauses;
  g().PlayEventSound(kSoundNewGame);
  host.player.missing_files_all = true;
  g().PlayEventSound(kSoundStopGame);
  EXPECT_EQ(host.pauses, pauses);
  EXPECT_EQ(host.player.played.size(), 1u);  // the start sound only
}

TEST_F(EngineStartupTest, AttemptIsRevealedOneCellPerSound) {
  initial.ActivationSons = 1;
  Load();
  NewGameWith("BALLONS");
  Type("CAMIONS");
  std::vector<int> revealed;
  // Each repaint counts the result cells that no longer show a dot.
  host.on_repaint = [&] {
    int n = 0;
    for (int c = 0; c < 7; ++c) n += m().Label1[c] != ".";
    revealed.push_back(n);
  };
  host.player.played.clear();
  Enter();
  host.on_repaint = nullptr;
  const auto played = host.player.PlayedNames();
  EXPECT_EQ(played, (std::vector<std::string>{"wlnot.wav", "wlgod.wav", "wlnot.wav", "wlnot.wav",
                                              "wlgod.wav", "wlgod.wav", "wlgod.wav"}));
  // The Enter key's flash shows no cell yet; then each sound's repaint shows
  // one more.
  std::vector<int> before_sounds;
  // Repeated counts from extra repaints are collapsed, leaving one step per newly shown cell.
  for (int n : revealed) {
    if (before_sounds.empty() || n != before_sounds.back()) before_sounds.push_back(n);
  }
  EXPECT_EQ(before_sounds, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// A word is found first so the counters are non-zero, then applying the length clears what the
// board shows while WordsPlayed stays at 1.
TEST_F(EngineStartupTest, ResetBoardShowsZerosButKeepsTheCounters) {
  Load();
  g().RunCommand(0);
  Submit(m().Mot1);
  m().BouleNoire.visible = true;
  g().ApplyWordLength(7);
  EXPECT_EQ(s().WordsPlayed, 1);
  EXPECT_EQ(m().VisuMots.caption, "0");
  EXPECT_EQ(m().Score.caption, "0");
  EXPECT_EQ(m().Alerteur.caption, "");
  EXPECT_FALSE(m().Suivant.visible);
  EXPECT_EQ(Row(0), "");
  for (int c = 0; c < 25; ++c) EXPECT_EQ(s().Balls[c], 0);
  EXPECT_EQ(m().Fond[0], LogoLook::kTransparent);
  // The black ball set visible before the reset is left as it was.
  EXPECT_TRUE(m().BouleNoire.visible);
}

TEST_F(EngineStartupTest, BoardTablesHoldTheRowsAndTheTwelveLines) {
  Load();
  auto line = [&](int l) {
    std::vector<int> cells;
    for (int n = 1; n <= 5; ++n) cells.push_back(s().BallLines[n][l]);
    return cells;
  };
  EXPECT_EQ(line(1), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(line(5), (std::vector<int>{20, 21, 22, 23, 24}));
  EXPECT_EQ(line(6), (std::vector<int>{0, 5, 10, 15, 20}));
  EXPECT_EQ(line(10), (std::vector<int>{4, 9, 14, 19, 24}));
  EXPECT_EQ(line(11), (std::vector<int>{0, 6, 12, 18, 24}));
  EXPECT_EQ(line(12), (std::vector<int>{20, 16, 12, 8, 4}));
  EXPECT_EQ(s().RowFirst, (std::array<int16_t, 6>{0, 7, 14, 21, 28, 35}));
}

}  // namespace
}  // namespace tavik::test
