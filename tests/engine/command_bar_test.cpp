// SPDX-License-Identifier: GPL-3.0-or-later
// The command bar: states, hover, the commands, and the indicator icons.
#include <gtest/gtest.h>

#include "scripted_host.h"
#include "text/file_io.h"
#include "text/text_table.h"

namespace tavik::test {
namespace {

using EngineCommandBarTest = EngineTest;

// Each case sets one bar state, then checks button 0's caption, the icons of buttons 0, 1, 3 and
// 4, and, for all seven buttons, the enabled flag and the text colour that follows it: kBlack when
// enabled, kDisabledGrey when not.
TEST_F(EngineCommandBarTest, StatesSetCaptionIconsAndEnabledFlags) {
  struct Case {
    CommandBarState state;
    const char* caption;
    // Indexed by button number, so c.icons[2] is never read. For example, in kWordInPlay button 3
    // must show icon 6 and button 4 icon 8.
    std::array<int, 5> icons;  // buttons 0, 1, 3, 4 (index 2 unused)
    std::array<bool, 7> enabled;
  };
  const Case cases[] = {
      {CommandBarState::kWordInPlay,
       "Arrêt jeu",
       {1, 4, 0, 6, 8},
       {true, false, true, false, false, true, true}},
      // Between words the settings command stays as the word left it.
      {CommandBarState::kBetweenWords,
       "Arrêt/Sauve",
       {2, 4, 0, 5, 7},
       {true, false, true, true, true, true, true}},
      {CommandBarState::kIdle,
       "Nouveau jeu",
       {0, 3, 0, 5, 7},
       {true, true, true, true, true, true, true}},
  };
  // Language "0" gives the French captions the cases expect; the other tests, left on their
  // default, see English ones.
  initial.Langage = "0";
  Load();
  for (const Case& c : cases) {
    g().SetCommandBarState(c.state);
    EXPECT_EQ(m().Bouton[0].caption, c.caption);
    // The trailing caption and number go into the failure message, so a failing case names its
    // state and button.
    for (int b : {0, 1, 3, 4}) EXPECT_EQ(m().Bouton[b].icon, c.icons[b]) << c.caption << b;
    for (int b = 0; b < 7; ++b) {
      EXPECT_EQ(m().Bouton[b].enabled(), c.enabled[b]) << c.caption << " button " << b;
      EXPECT_EQ(m().Bouton[b].fore, c.enabled[b] ? kBlack : kDisabledGrey);
    }
  }
}

TEST_F(EngineCommandBarTest, HoverRaisesOneEnabledButtonAtATime) {
  Load();
  g().HoverButton(0);  // the first move after start-up
  EXPECT_EQ(m().Bouton[0].bevel, kBevelRaised);
  EXPECT_EQ(m().HoveredButton, 0);
  // Hovering a second enabled button lowers the first, so at most one bevel is raised at a time.
  g().HoverButton(1);
  EXPECT_EQ(m().Bouton[0].bevel, kBevelNone);
  EXPECT_EQ(m().Bouton[1].bevel, kBevelRaised);

  // kWordInPlay disables button 3, which the hover below then ignores.
  g().SetCommandBarState(CommandBarState::kWordInPlay);
  g().HoverButton(3);  // disabled: the previous one stays raised
  EXPECT_EQ(m().Bouton[3].bevel, kBevelNone);
  EXPECT_EQ(m().Bouton[1].bevel, kBevelRaised);
  EXPECT_EQ(m().HoveredButton, 1);

  g().UnhoverButtons();
  EXPECT_EQ(m().Bouton[1].bevel, kBevelNone);
  EXPECT_EQ(m().HoveredButton, kNoHoveredButton);
  // A second unhover, with nothing raised, must leave kNoHoveredButton as it is.
  g().UnhoverButtons();
  EXPECT_EQ(m().HoveredButton, kNoHoveredButton);
}

TEST_F(EngineCommandBarTest, DisabledCommandDoesNothing) {
  Load();
  // Starting a game moves the bar to kWordInPlay, where buttons 1, 3 and 4 are disabled. The
  // counters are read after this call so they measure only the three disabled commands.
  g().RunCommand(0);
  const int repaints = host.repaints;
  const size_t log = host.log.size();
  g().RunCommand(1);
  g().RunCommand(3);
  g().RunCommand(4);
  EXPECT_EQ(host.repaints, repaints);
  EXPECT_EQ(host.log.size(), log);
  EXPECT_EQ(m().Bouton[1].bevel, kBevelNone);
}

TEST_F(EngineCommandBarTest, DictionaryAndSoundCommandsWorkBetweenWords) {
  Load();
  g().RunCommand(0);
  // Submitting the hidden word at once ends the word and moves the bar to kBetweenWords. There, 3
  // and 4 are enabled but 1 is not.
  Submit(m().Mot1);
  g().RunCommand(1);
  EXPECT_EQ(host.Count("Dialog:"), 0);
  g().RunCommand(3);
  g().RunCommand(4);
  // The host logs each dialog as "Dialog:" followed by the enum's number, so each count checks
  // that exactly that dialog opened.
  EXPECT_EQ(host.Count("Dialog:" + std::to_string(static_cast<int>(Dialog::kDictionaryManager))),
            1);
  EXPECT_EQ(host.Count("Dialog:" + std::to_string(static_cast<int>(Dialog::kSoundSettings))), 1);
  EXPECT_EQ(m().Bouton[3].bevel, kBevelNone);
  EXPECT_EQ(m().Bouton[4].bevel, kBevelNone);
}

// Each case reloads with the defaults (length "7", language "1"), then changes the settings from
// inside the settings dialog. Each "Lecture:" log entry marks one dictionary load. For example,
// "6","1" loads tavik98.dk6 with English captions, while "7","1" changes nothing and loads
// nothing.
TEST_F(EngineCommandBarTest, SettingsReloadOnlyWhenLengthOrLanguageChanged) {
  struct Case {
    const char* nombre;
    const char* langage;
    bool reload;
    const char* dictionary;
    const char* first_caption;
  };
  const Case cases[] = {
      {"7", "1", false, "tavik98.dk7", "New game"},
      {"7", "0", true, "tavik98.da7", "Nouveau jeu"},  // the language alone
      {"6", "1", true, "tavik98.dk6", "New game"},
  };
  for (const Case& c : cases) {
    Load();
    host.on_dialog = [&](Dialog d) {
      if (d != Dialog::kSettings) return;
      g().SetSetting(&GameSettings::Nombre, c.nombre);
      g().SetSetting(&GameSettings::Langage, c.langage);
    };
    const int loads = host.Count("Lecture:");
    g().RunCommand(1);
    // The callback holds a reference to this case's c; clearing it keeps it from running on any
    // later dialog.
    host.on_dialog = nullptr;
    EXPECT_EQ(host.Count("Lecture:") - loads, c.reload ? 1 : 0) << c.nombre << c.langage;
    EXPECT_EQ(m().NomFichier, dir.File(c.dictionary));
    EXPECT_EQ(m().Bouton[0].caption, c.first_caption);
    EXPECT_EQ(m().Bouton[1].bevel, kBevelNone);
  }
}

TEST_F(EngineCommandBarTest, ScoresCommandShowsNoFrame) {
  Load();
  // Even with NouvScore set to "3", the scores command logs "Scores:0", showing the table with no
  // row framed.
  m().NouvScore = "3";
  g().RunCommand(2);
  EXPECT_EQ(host.log.back(), "Scores:0");
  EXPECT_EQ(m().Bouton[2].bevel, kBevelNone);
}

TEST_F(EngineCommandBarTest, HelpStartsTheViewerOnTheLanguagesFile) {
  struct Case {
    const char* langage;
    bool starts;
    const char* file;
  };
  // Language "1" opens tavik98_UK and "0" opens tavik98_FR. In the third case help_starts is
  // false, so the viewer fails and a French stop message with an empty title is shown.
  const Case cases[] = {{"1", true, "tavik98_UK"}, {"0", true, "tavik98_FR"}, {"0", false, ""}};
  for (const Case& c : cases) {
    initial.Langage = c.langage;
    host.help_starts = c.starts;
    // The host outlives each case, so its messages are cleared before the next count.
    host.messages.clear();
    Load();
    g().RunCommand(6);
    if (c.starts) {
      EXPECT_EQ(host.log.back(), "Help:" + dir.File(c.file));
      EXPECT_TRUE(host.messages.empty());
    } else {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].text,
                JoinLines("Fichier d'aide introuvable !", "Veuillez réinstaller le jeu."));
      EXPECT_EQ(host.messages[0].style, kStyleStop);
      EXPECT_EQ(host.messages[0].title, "");
    }
    EXPECT_EQ(m().Bouton[6].bevel, kBevelNone);
  }
}

TEST_F(EngineCommandBarTest, IndicatorClicksSwitchAndSaveTheSettings) {
  Load();
  // Indicators 0 and 1 act on the word check, and 2 and 3 on the sounds. Turning a setting on
  // leaves its Reg flag false, and turning one off sets it true.
  g().OnRegClick(1);  // word check on
  EXPECT_EQ(g().settings().MotExistant, "1");
  EXPECT_FALSE(m().Reg[1]);
  EXPECT_EQ(m().VisuPoids.caption, "X 4,00");
  g().OnRegClick(3);  // sounds on
  EXPECT_EQ(g().settings().ActivationSons, 1);
  EXPECT_FALSE(m().Reg[3]);
  // Each click writes the settings file, so reading it back with a ',' separator shows both
  // changes.
  auto saved = LoadSettings(dir.path(), dir.path(), ',');
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->MotExistant, "1");
  EXPECT_EQ(saved->ActivationSons, 1);

  // During a game the word check stays, sounds still switch, the file is written.
  g().RunCommand(0);
  // Removing the file first means the check below proves that this click wrote it again, even
  // though the word check did not change.
  RemoveFile(dir.File("tavik98.INI"));
  g().OnRegClick(0);
  EXPECT_EQ(g().settings().MotExistant, "1");
  EXPECT_FALSE(m().Reg[1]);
  EXPECT_TRUE(FileExists(dir.File("tavik98.INI")));
  g().OnRegClick(2);
  EXPECT_EQ(g().settings().ActivationSons, 0);
  EXPECT_TRUE(m().Reg[3]);
}

}  // namespace
}  // namespace tavik::test
