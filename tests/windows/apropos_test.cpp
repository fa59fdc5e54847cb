// SPDX-License-Identifier: GPL-3.0-or-later
// The about box's texts follow the interface language.
#include <gtest/gtest.h>

#include "windows/apropos.h"
#include "scripted_host.h"

namespace tavik::test {
namespace {

class AproposTest : public EngineTest {};

TEST_F(AproposTest, TextsInBothLanguages) {
  struct Case {
    const char* langage;
    const char* caption;
    const char* ok;
  };
  // French is "0" and English is "1"; one Load serves both cases.
  const Case cases[] = {{"0", "A propos", "Quitter"}, {"1", "About", "Quit"}};
  Load();
  for (const Case& c : cases) {
    // The language is changed after Load, and each dialog is built afterwards, so it reads the new
    // setting; Label2 is "3.0" in both languages.
    g().SetSetting(&GameSettings::Langage, c.langage);
    const AproposDialog form(g());
    EXPECT_EQ(form.Caption, c.caption);
    EXPECT_EQ(form.OK, c.ok);
    EXPECT_EQ(form.Label2, "3.0");
  }
}

}  // namespace
}  // namespace tavik::test
