// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game window's logic: its two modes in both languages, and the
// answer its buttons leave in RestoreChosen.
#include <gtest/gtest.h>

#include "windows/sauve.h"
#include "scripted_host.h"

namespace tavik::test {
namespace {

class SauveTest : public EngineTest {};

TEST_F(SauveTest, TextsAndButtonsOfEachMode) {
  struct Case {
    int16_t mode;
    const char* langage;
    const char* caption;
    const char* message;
    const char* oui;
    const char* non;
    bool question;
  };
  // In the messages "\r" is the line break, written as the window shows it.
  const Case cases[] = {
      {kSaveQuestion, "0", "Enregistrement d'une partie",
       "Voulez-vous enregistrer\rla partie en cours ?", "Oui", "Non", true},
      {kSaveQuestion, "1", "Memorizing a game", "Do you want to save\rthe open game ?", "Yes", "No",
       true},
      {kSaveNotice, "0", "Lecture d'une partie",
       "Vous allez jouer avec la\rdernière partie enregistrée !", "Oui", "Non", false},
      {kSaveNotice, "1", "Reading of one game", "You will play with the\rlast game memorized!",
       "Yes", "No", false},
  };
  Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.caption));
    // The language is set before each form is built, because the texts are chosen when the form is
    // constructed.
    g().SetSetting(&GameSettings::Langage, c.langage);
    const SauveDialog form(g(), c.mode);
    EXPECT_EQ(form.Caption, c.caption);
    EXPECT_EQ(form.Message, c.message);
    EXPECT_EQ(form.Oui.caption, c.oui);
    EXPECT_EQ(form.Non.caption, c.non);
    EXPECT_EQ(form.OK.caption, "OK");
    EXPECT_EQ(form.Oui.visible, c.question);
    EXPECT_EQ(form.Non.visible, c.question);
    EXPECT_EQ(form.OK.visible, !c.question);
    // The default button is whichever visible button confirms: Yes in the question, OK in the
    // notice. No is never the default.
    EXPECT_EQ(form.Oui.is_default, c.question);
    EXPECT_EQ(form.OK.is_default, !c.question);
    EXPECT_FALSE(form.Non.is_default);
  }
}

TEST_F(SauveTest, ButtonsLeaveTheAnswerInRestoreChosen) {
  struct Case {
    const char* name;
    int16_t mode;
    int16_t before;
    // A pointer to a member function, so one loop can press any button.
    void (SauveDialog::*click)();
    bool closes;
    int16_t after;
  };
  // A hidden button neither closes the window nor changes the answer left before it was pressed.
  const Case cases[] = {
      {"Yes", kSaveQuestion, 0, &SauveDialog::ClickOui, true, 1},
      {"No", kSaveQuestion, 1, &SauveDialog::ClickNon, true, 0},
      {"OK of the notice keeps the restored game", kSaveNotice, 1, &SauveDialog::ClickOK, true, 1},
      {"the hidden OK of the question", kSaveQuestion, 0, &SauveDialog::ClickOK, false, 0},
      {"the hidden Yes of the notice", kSaveNotice, 1, &SauveDialog::ClickOui, false, 1},
      {"the hidden No of the notice", kSaveNotice, 1, &SauveDialog::ClickNon, false, 1},
  };
  Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Seeded with a value that a visible button would change, so a hidden button's lack of effect
    // can be seen.
    s().RestoreChosen = c.before;
    SauveDialog form(g(), c.mode);
    (form.*c.click)();
    EXPECT_EQ(form.Closed, c.closes);
    EXPECT_EQ(s().RestoreChosen, c.after);
  }
}

}  // namespace
}  // namespace tavik::test
