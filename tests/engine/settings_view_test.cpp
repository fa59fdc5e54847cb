// SPDX-License-Identifier: GPL-3.0-or-later
// The game's typed view of its settings follows every change of their texts.
#include <gtest/gtest.h>

#include <functional>

#include "saved_game_sample.h"
#include "scores/saved_game.h"
#include "scripted_host.h"
#include "text/paths.h"

namespace tavik::test {
namespace {

using EngineSettingsViewTest = EngineTest;

TEST_F(EngineSettingsViewTest, EveryChangeOfTheSettingsReachesTheView) {
  initial.Nombre = "6";
  initial.Typeclavier = "1";
  initial.IntervalTemps = "20";
  host.separator = '.';
  Load();
  // The file read at start-up.
  EXPECT_EQ(g().view().word_length, 6);
  EXPECT_EQ(g().view().layout, KeyboardLayout::kQwerty);
  EXPECT_EQ(g().view().interval, 20);
  // No letter shown and 20 seconds: 2 x 30 / 20.
  EXPECT_EQ(g().view().coefficient, 3);

  struct Path {
    const char* name;
    std::function<void()> change;
    std::function<bool(const SettingsView&)> seen;
  };
  const Path paths[] = {
      // The indicator icons, also reached from their function keys.
      {"word check switched on", [&] { g().OnRegClick(1); },
       [](const SettingsView& v) { return v.word_check && v.coefficient == 6; }},
      {"word check switched off", [&] { g().OnRegClick(0); },
       [](const SettingsView& v) { return !v.word_check && v.coefficient == 3; }},
      // A saved game brings its own difficulty back at the next new game.
      {"saved game resumed",
       [&] {
         SavedGame saved = ASavedGame();
         saved.IntervalTemps = "45";
         saved.MotExistant = "1";
         ASSERT_TRUE(WriteSavedGame(DataPath(dir.path(), SavedGameFileName(6)), saved));
         g().RunCommand(0);
       },
       [](const SettingsView& v) {
         return v.interval == 45 && v.word_check && v.option_val == 0 && v.start_letters == 0;
       }},
  };
  for (const Path& path : paths) {
    path.change();
    EXPECT_TRUE(path.seen(g().view())) << path.name;
    EXPECT_EQ(g().view(), ViewOf(g().settings(), '.')) << path.name;
  }
}

}  // namespace
}  // namespace tavik::test
