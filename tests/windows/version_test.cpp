// SPDX-License-Identifier: GPL-3.0-or-later
// The first-start language choice: French or English is stored and written
// at once; "Other countries" only explains and leaves everything as it was.
#include <gtest/gtest.h>

#include "scripted_host.h"
#include "windows/version.h"
#include "text/file_io.h"

namespace tavik::test {
namespace {

class VersionTest : public EngineTest {
 protected:
  VersionTest() { initial.Langage = "5"; }

  // Starts the game with the dictionary files but without a language,
  // answering the language dialog with `choices`, one after the other.
  void FirstStart(std::vector<int> choices) {
    host.on_dialog = [this, choices](Dialog dialog) {
      if (dialog != Dialog::kLanguageChoice) return;
      // The scripted host's own answer is undone: the dialog decides.
      g().SetSetting(&GameSettings::Langage, "5");
      captions_before_choice = m().Bouton[1].caption;
      // Counts the files written while the player chooses.
      SetWriteFaultHookForTesting([this](size_t offset) {
        writes_during_choice += offset == 0 ? 1 : 0;
        return true;
      });
      for (const int choice : choices) closed.push_back(ChooseLanguage(g(), choice));
      SetWriteFaultHookForTesting(nullptr);
    };
    Load();
  }

  std::string captions_before_choice = "unset";
  std::vector<bool> closed;
  int writes_during_choice = 0;
};

TEST_F(VersionTest, EachChoice) {
  struct Case {
    int choice;
    bool closes;
    const char* langage;
    int messages;
  };
  const Case cases[] = {
      {0, true, "0", 0},  {1, true, "1", 0},   {2, false, "5", 1},
      {3, false, "5", 0}, {-1, false, "5", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    host.messages.clear();
    Load();
    g().SetSetting(&GameSettings::Langage, "5");
    SaveSettings(dir.path(), g().settings());
    const std::string file_before = ReadBytes(SettingsPath(dir.path()));

    EXPECT_EQ(ChooseLanguage(g(), c.choice), c.closes);
    EXPECT_EQ(g().settings().Langage, c.langage);
    EXPECT_EQ(g().view().langage, std::stoi(c.langage));  // the game speaks it at once
    ASSERT_EQ(static_cast<int>(host.messages.size()), c.messages);
    if (c.closes) {
      const auto loaded = LoadSettings(dir.path(), dir.path(), ',');
      ASSERT_TRUE(loaded);
      EXPECT_EQ(*loaded, g().settings());
    } else {
      EXPECT_EQ(ReadBytes(SettingsPath(dir.path())), file_before);
    }
  }
}

TEST_F(VersionTest, OtherCountriesShowsTheInfoMessage) {
  Load();
  ChooseLanguage(g(), 2);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].title, "Info");
  EXPECT_EQ(host.messages[0].style, 48);
  EXPECT_EQ(host.messages[0].text,
            "Interface game use only French or English language\r"
            "but the word dictionary can be translate in all language.\r"
            "See help file for more information");
}

TEST_F(VersionTest, OtherCountriesThenEnglishStoresOneAndWritesOnce) {
  FirstStart({2, 1});

  EXPECT_EQ(closed, (std::vector<bool>{false, true}));
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(g().settings().Langage, "1");
  EXPECT_EQ(writes_during_choice, 1);
  const auto loaded = LoadSettings(dir.path(), dir.path(), ',');
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Langage, "1");
}

TEST_F(VersionTest, ChosenBeforeAnyCaptionThenTheDictionaryOfTheLanguage) {
  FirstStart({0});
  EXPECT_EQ(captions_before_choice, "");
  EXPECT_EQ(m().Bouton[1].caption, "Réglages");
  EXPECT_EQ(m().NomFichier, dir.File("tavik98.da7"));
}

TEST_F(VersionTest, AskedAgainOnlyWhenTheSettingsFileIsGone) {
  FirstStart({1});
  EXPECT_EQ(host.Count("Dialog:0"), 1);

  // The next start reads the language from the file.
  game = std::make_unique<Game>(host, 2);
  host.game = game.get();
  game->OnLoad();
  EXPECT_EQ(host.Count("Dialog:0"), 1);

  ASSERT_TRUE(RemoveFile(SettingsPath(dir.path())));
  game = std::make_unique<Game>(host, 3);
  host.game = game.get();
  game->OnLoad();
  EXPECT_EQ(host.Count("Dialog:0"), 2);
}

}  // namespace
}  // namespace tavik::test
