// SPDX-License-Identifier: GPL-3.0-or-later
// Every place the player changes a setting writes the settings file: the
// settings dialog's OK, the two indicators (and F8/F9, which press them), the
// sound window's OK and the first-start language choice. A write that fails
// (a full disk, a read-only folder) is told with the write-failure message,
// as every other write of the game; the game goes on with the new settings in
// memory and the old file stays whole.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "scripted_host.h"
#include "text/file_io.h"
#include "text/text_table.h"
#include "windows/regles.h"
#include "windows/sons.h"
#include "windows/version.h"

namespace tavik::test {
namespace {

struct Path {
  const char* name;
  std::function<void(Game&)> act;
  std::function<bool(const GameSettings&)> changed;  // in memory, afterwards
};

void PrintTo(const Path& path, std::ostream* out) {
  *out << path.name;
}

const Path kPaths[] = {
    {"word check indicator", [](Game& g) { g.OnRegClick(1); },
     [](const GameSettings& s) { return s.MotExistant == "1"; }},
    {"sound indicator", [](Game& g) { g.OnRegClick(3); },
     [](const GameSettings& s) { return s.ActivationSons == 1; }},
    {"settings dialog OK",
     [](Game& g) {
       ReglesDialog form(g);
       form.Lettre = 0;
       form.ClickOK();
     },
     [](const GameSettings& s) { return s.OptionVal == "0"; }},
    {"sound window OK",
     [](Game& g) {
       SoundSettings form(g);
       form.Open();
       form.OnActivationWavClick(true);
       form.OnOkClick();
     },
     [](const GameSettings& s) { return s.ActivationSons == 1; }},
    {"language choice", [](Game& g) { ChooseLanguage(g, 0); },
     [](const GameSettings& s) { return s.Langage == "0"; }},
};

class SettingsWriteFailure : public EngineTest, public ::testing::WithParamInterface<Path> {
 protected:
  SettingsWriteFailure() {
    initial.ActivationSons = 0;
    initial.MotExistant = "0";
  }
  void TearDown() override { SetWriteFaultHookForTesting(nullptr); }
};

INSTANTIATE_TEST_SUITE_P(Paths, SettingsWriteFailure, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<Path>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             if (c == ' ') c = '_';
                           }
                           return name;
                         });

TEST_P(SettingsWriteFailure, IsToldAndTheGameGoesOnWithTheNewSettings) {
  Load();
  const std::string before = ReadBytes(dir.File("tavik98.INI"));
  host.messages.clear();
  SetWriteFaultHookForTesting([](size_t) { return false; });
  GetParam().act(g());
  SetWriteFaultHookForTesting(nullptr);

  // In the game's language, French once the player has chosen it.
  const bool french = g().settings().Langage == "0";
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text,
            french ? JoinLines("Erreur d'écriture !", "Veuillez réinstaller le jeu.")
                   : JoinLines("Write failure !", "Please re-initialize the game."));
  EXPECT_EQ(host.messages[0].style, kStyleStop);
  EXPECT_TRUE(GetParam().changed(g().settings()));
  EXPECT_EQ(ReadBytes(dir.File("tavik98.INI")), before);
}

TEST_P(SettingsWriteFailure, ASuccessfulWriteIsNotTold) {
  Load();
  host.messages.clear();
  GetParam().act(g());
  EXPECT_TRUE(host.messages.empty());
  const auto written = LoadSettings(dir.path(), dir.path(), ',');
  ASSERT_TRUE(written.has_value());
  EXPECT_TRUE(GetParam().changed(*written));
}

}  // namespace
}  // namespace tavik::test
