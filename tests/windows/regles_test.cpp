// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog's logic: what it shows when it opens, the live
// coefficient, the settings written as the player acts and at OK, and what the
// main window does once it closes.
#include "windows/regles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "scripted_host.h"
#include "text/codepage.h"

namespace tavik::test {
namespace {

// French, two letters at fixed places, no word check, 30 seconds, 7 letters.
class ReglesTest : public EngineTest {
 protected:
  ReglesTest() {
    initial.Langage = "0";
    initial.OptionVal = "2";
  }

  // Opens the settings command of the main window; `act` plays the player's
  // part inside the dialog, which closes with OK.
  void RunSettingsCommand(const std::function<void(ReglesDialog&)>& act) {
    // The hook captures `act` by reference and builds the form from the game as it stands when the
    // main window asks for the dialog. Dialogs other than settings are ignored.
    host.on_dialog = [&](Dialog dialog) {
      if (dialog != Dialog::kSettings) return;
      ReglesDialog form(g());
      act(form);
      // Every run through this helper ends with OK. What the main window does afterwards is what
      // the tests below check.
      form.ClickOK();
    };
    // The hook runs inside this call, so by the time it returns the dialog has closed and the main
    // window has applied OK. FlagSwitchesTheDialogAtOnceAndTheMainWindowAfterOK relies on this.
    g().RunCommand(1);
    // Cleared so the hook does not keep a reference to `act` beyond this call.
    host.on_dialog = nullptr;
  }
};

// The coefficient's arithmetic is the game's (its own tests cover it): each
// difficulty control, changed alone from the defaults, reaches it at once.
TEST_F(ReglesTest, EachDifficultyControlChangesTheShownCoefficient) {
  // `change` labels a failure, `act` runs after the baseline is set, and `shown` is the
  // coefficient with a decimal comma.
  struct Case {
    const char* change;
    std::function<void(ReglesDialog&)> act;
    const char* shown;
  };
  // Each row moves one control away from the baseline. From the rows: the baseline gives 1,00, no
  // letter 2,00, one letter 1,50, random places 1,25, the word check 2,00 and 60 seconds 0,50.
  const Case cases[] = {
      {"nothing", [](ReglesDialog&) {}, "1,00"},
      {"no letter", [](ReglesDialog& f) { f.SelectLettre(0); }, "2,00"},
      {"one letter", [](ReglesDialog& f) { f.SelectLettre(1); }, "1,50"},
      {"random places", [](ReglesDialog& f) { f.ClickBouton(true); }, "1,25"},
      {"word check", [](ReglesDialog& f) { f.ClickBouton2(true); }, "2,00"},
      {"60 seconds", [](ReglesDialog& f) { f.ChangeScrolling(60); }, "0,50"},
  };
  Load();
  // Every case uses the same game. Settings are written as soon as a control changes, so the
  // previous case's change would otherwise still be in force.
  for (const Case& c : cases) {
    ReglesDialog form(g());
    // These four calls put the baseline back before the case's own change.
    form.SelectLettre(2);
    form.ClickBouton(false);
    form.ClickBouton2(false);
    form.ChangeScrolling(30);
    c.act(form);
    // The label is French because the fixture sets Langage to "0".
    EXPECT_EQ(form.AffPoids, std::string("multiplié par ") + c.shown) << c.change;
    // Poidscore holds the same text without the prefix, and it is already written while the dialog
    // is still open.
    EXPECT_EQ(g().settings().Poidscore, c.shown) << c.change;
  }
}

// With no starting letter, ticking random places leaves the shown coefficient as it was, yet
// Aleatoire is still stored as "1".
TEST_F(ReglesTest, RandomWithNoCharacterLeavesTheCoefficient) {
  Load();
  ReglesDialog form(g());
  form.SelectLettre(0);
  const std::string before = form.AffPoids;
  form.ClickBouton(true);
  EXPECT_EQ(form.AffPoids, before);
  EXPECT_EQ(g().settings().Aleatoire, "1");
}

TEST_F(ReglesTest, OpeningShowsTheSettingsAndWritesBackWhatTheControlsShow) {
  struct Case {
    const char* name;
    // Only the eight fields that `with` sets matter here; ChangeSettings copies just those.
    GameSettings in;  // only the fields below are set
    int lettre;
    bool random, check;
    int seconds, length;
    int langue;
    bool visible;
    int clavier;
    // The labels once the dialog is open.
    const char *aleatoire, *mot_existant, *interval, *nombre, *langage, *visiclavier, *typeclavier;
  };
  // The arguments are positional, in the order the fields are assigned below, so swapping two
  // strings silently tests another field.
  auto with = [](const char* option_val, const char* aleatoire, const char* mot_existant,
                 const char* interval, const char* nombre, const char* langage,
                 const char* visiclavier, const char* typeclavier) {
    GameSettings s;
    s.OptionVal = option_val;
    s.Aleatoire = aleatoire;
    s.MotExistant = mot_existant;
    s.IntervalTemps = interval;
    s.Nombre = nombre;
    s.Langage = langage;
    s.Visiclavier = visiclavier;
    s.Typeclavier = typeclavier;
    return s;
  };
  // The rows show how the dialog reads the settings. Any non-zero flag is ticked, and an OptionVal
  // of "5" shows as 2 letters. Time is kept within 5 to 60 seconds ("3" gives 5, "99" and "99999"
  // give 60), and length within 6 to 7 ("5" gives 6, "8" gives 7). "30,5" rounds to 30.
  const Case cases[] = {
      {"defaults", with("2", "0", "0", "30", "7", "0", "1", "0"), 2, false, false, 30, 7, 0, true,
       0, "0", "0", "30", "7", "0", "1", "0"},
      {"every other choice", with("1", "1", "1", "45", "6", "1", "0", "1"), 1, true, true, 45, 6, 1,
       false, 1, "1", "1", "45", "6", "1", "0", "1"},
      {"no letter", with("0", "0", "0", "30", "7", "0", "1", "0"), 0, false, false, 30, 7, 0, true,
       0, "0", "0", "30", "7", "0", "1", "0"},
      {"non-zero flags read as ticked", with("5", "2", "-1", "30", "7", "3", "4", "2"), 2, true,
       true, 30, 7, 1, true, 1, "1", "1", "30", "7", "1", "1", "1"},
      {"time and length below the range", with("2", "0", "0", "3", "5", "0", "1", "0"), 2, false,
       false, 5, 6, 0, true, 0, "0", "0", "5", "6", "0", "1", "0"},
      {"time and length above the range", with("2", "0", "0", "99", "8", "0", "1", "0"), 2, false,
       false, 60, 7, 0, true, 0, "0", "0", "60", "7", "0", "1", "0"},
      {"a time with decimals rounds halves to even",
       with("2", "0", "0", "30,5", "7", "0", "1", "0"), 2, false, false, 30, 7, 0, true, 0, "0",
       "0", "30", "7", "0", "1", "0"},
      {"a time beyond 16 bits", with("2", "0", "0", "99999", "7", "0", "1", "0"), 2, false, false,
       60, 7, 0, true, 0, "0", "0", "60", "7", "0", "1", "0"},
  };
  Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All eight fields are overwritten, so no value from the previous case reaches this one.
    g().ChangeSettings([&](GameSettings& s) {
      s.OptionVal = c.in.OptionVal;
      s.Aleatoire = c.in.Aleatoire;
      s.MotExistant = c.in.MotExistant;
      s.IntervalTemps = c.in.IntervalTemps;
      s.Nombre = c.in.Nombre;
      s.Langage = c.in.Langage;
      s.Visiclavier = c.in.Visiclavier;
      s.Typeclavier = c.in.Typeclavier;
    });
    const GameSettings& s = g().settings();
    // `s` is a reference that sees later writes, so OptionVal is copied here to prove opening
    // leaves it alone.
    const std::string option_val = s.OptionVal;

    // Constructing the form alone writes the normalised values back. For example, an IntervalTemps
    // of "3" reads back as "5" below.
    const ReglesDialog form(g());
    EXPECT_EQ(form.Lettre, c.lettre);
    EXPECT_EQ(form.Bouton, c.random);
    EXPECT_EQ(form.Bouton2, c.check);
    EXPECT_EQ(form.Scrolling, c.seconds);
    // The text beside each scroll bar must match the scroll bar's value.
    EXPECT_EQ(form.InterTemps, std::to_string(c.seconds));
    EXPECT_EQ(form.VScroll1, c.length);
    EXPECT_EQ(form.Nombre, std::to_string(c.length));
    EXPECT_EQ(form.Langue, c.langue);
    EXPECT_EQ(form.Bouton3, c.visible);
    EXPECT_EQ(form.Clavier, c.clavier);
    // The first colour choice is the one selected on opening.
    EXPECT_TRUE(form.ChoixFond1Inset);

    EXPECT_EQ(s.Aleatoire, c.aleatoire);
    EXPECT_EQ(s.MotExistant, c.mot_existant);
    EXPECT_EQ(s.IntervalTemps, c.interval);
    EXPECT_EQ(s.Nombre, c.nombre);
    EXPECT_EQ(s.Langage, c.langage);
    EXPECT_EQ(s.Visiclavier, c.visiclavier);
    EXPECT_EQ(s.Typeclavier, c.typeclavier);
    // This holds even in the row where "5" is shown as 2 letters.
    EXPECT_EQ(s.OptionVal, option_val) << "OptionVal changes only at OK";

    // The captions and the coefficient are those of the language shown.
    const bool english = c.langue == 1;
    EXPECT_EQ(form.Caption, english ? "Adjustments of Tavik 98" : "Réglages de Tavik 98");
    // rfind with position 0 matches only at the start, so this checks the prefix.
    EXPECT_EQ(form.AffPoids.rfind(english ? "multiplied with " : "multiplié par ", 0), 0u)
        << form.AffPoids;
  }
}

TEST_F(ReglesTest, OpeningShowsTheTwoColours) {
  // Both colours are stored as decimal text: 255 is 0x0000FF and 65280 is 0x00FF00.
  initial.MaxiJoueur = "255";
  initial.Fondclavier = "65280";
  Load();
  const ReglesDialog form(g());
  EXPECT_EQ(form.Ncouleur[0], 0x000000FFu);
  EXPECT_EQ(form.Ncouleur[1], 0x0000FF00u);
}

TEST_F(ReglesTest, ChoicesAreWrittenAsThePlayerActsTheLetterAndColoursAtOK) {
  Load();
  const GameSettings& s = g().settings();
  ReglesDialog form(g());
  form.SelectLettre(0);
  form.ClickBouton(true);
  form.ClickBouton2(true);
  form.ChangeScrolling(12);
  form.ChangeVScroll1(6);
  form.ClickBouton3(false);
  form.SelectClavier(1);
  // The window background is the colour chosen because the first colour choice is selected on
  // opening.
  form.ClickNc(33);  // black for the window background
  EXPECT_EQ(s.Aleatoire, "1");
  EXPECT_EQ(s.MotExistant, "1");
  EXPECT_EQ(s.IntervalTemps, "12");
  EXPECT_EQ(s.Nombre, "6");
  EXPECT_EQ(s.Visiclavier, "0");
  EXPECT_EQ(s.Typeclavier, "1");
  // Every difficulty control has changed, and the coefficient follows at once, before OK.
  EXPECT_EQ(s.Poidscore, "10,00");
  EXPECT_EQ(form.InterTemps, "12");
  EXPECT_EQ(form.Nombre, "6");
  // Not yet: the letters shown, the colours, the main window.
  EXPECT_EQ(s.OptionVal, "2");
  // 16744576 is 0xFF8080, the window colour still in force, which matches BackColour.
  EXPECT_EQ(s.MaxiJoueur, "16744576");
  EXPECT_EQ(m().BackColour, 0x00FF8080u);
  EXPECT_EQ(m().VisuPoids.caption, "X 1,00");
  EXPECT_TRUE(m().BasGrilleVisible);

  form.ClickOK();
  // The letter count is written only at OK, here 0 from SelectLettre(0).
  EXPECT_EQ(s.OptionVal, "0");
  EXPECT_EQ(s.MaxiJoueur, "0");
  // 16711680 is 0xFF0000, the same value the keyboard panel takes just below.
  EXPECT_EQ(s.Fondclavier, "16711680");
  EXPECT_EQ(m().BackColour, 0u);
  EXPECT_EQ(m().BasGrilleColour, 0x00FF0000u);
  EXPECT_EQ(m().VisuPoids.caption, "X 10,00");
  EXPECT_FALSE(m().Reg[1]) << "the word check is on: the crossed book is hidden";
  EXPECT_FALSE(m().BasGrilleVisible);
  // The expected height is tied to the host's minimum height, so it follows whatever the scripted
  // host reports.
  EXPECT_EQ(m().Height, host.minimum_height - 384 + 5740);
  EXPECT_EQ(m().Key[1].caption, "Q") << "the QWERTY layout is applied";
}

TEST_F(ReglesTest, OKWritesTheFileWithTheCheckBoxesBare) {
  Load();
  ReglesDialog form(g());
  form.SelectLettre(1);
  form.ClickBouton(true);
  form.ChangeScrolling(15);
  form.ClickChoixFond(1);
  // 0xC000 is 49152, which appears as the last colour in the file line below.
  form.ClickNc(12);  // &H0000C000&
  form.ClickOK();

  // The four check-box fields are unquoted (1, 0, 1, 0) while every other field stays quoted.
  // "3,50" is the coefficient for one letter, random places and 15 seconds.
  std::string expected = "\"1\",1,\"15\",0,\"16744576\",\"3,50\",\"7\",\"0\",1,\"0\",\"49152\",0";
  // Each sound file follows as a quoted full path under the test directory.
  for (const auto name : kDefaultSoundFiles) {
    expected += ",\"" + dir.path() + "/" + std::string(name) + "\"";
  }
  // The line ends with CR LF.
  expected += "\r\n";
  EXPECT_EQ(ReadBytes(SettingsPath(dir.path())), expected);

  // The file reads back to the settings in memory.
  const auto loaded = LoadSettings(dir.path(), dir.path(), ',');
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, g().settings());
}

TEST_F(ReglesTest, CheckBoxFieldsAreBareOnlyForDigits) {
  struct Case {
    const char* text;
    const char* field;
  };
  // Only "1" and "0" may be written bare. A decimal comma, an empty text or a minus sign keeps its
  // quotes.
  const Case cases[] = {{"1", "1"}, {"0", "0"}, {"1,5", "\"1,5\""}, {"", "\"\""}, {"-1", "\"-1\""}};
  for (const Case& c : cases) {
    GameSettings s = DefaultSettings("/d");
    s.Aleatoire = c.text;
    // The line starts with the default OptionVal "2" and a comma. For "1" the prefix compared is 4
    // + 1 + 1 = 6 characters, that is "2" in quotes, a comma, 1 and a comma.
    const std::string line = SettingsLine(s, CheckBoxFields::kBare);
    EXPECT_EQ(line.substr(0, 4 + std::string(c.field).size() + 1),
              std::string("\"2\",") + c.field + ",")
        << c.text;
    // Bare or quoted, the line reads back to the same settings.
    const auto parsed = ParseSettings(line, ',');
    const auto quoted = ParseSettings(SettingsLine(s), ',');
    // If one form fails to parse, the other must fail too; only when both parse are the results
    // compared.
    ASSERT_EQ(parsed.has_value(), quoted.has_value()) << c.text;
    if (parsed) {
      EXPECT_EQ(*parsed, *quoted);
    }
  }
}

TEST_F(ReglesTest, PaletteColoursOnlyTheInsetBox) {
  Load();
  ReglesDialog form(g());
  const Colour window = form.Ncouleur[0];
  const Colour keyboard = form.Ncouleur[1];

  form.ClickChoixFond(1);  // "Keyboard"
  // Choosing the keyboard moves the inset away from the first choice, so palette clicks now colour
  // the keyboard.
  EXPECT_FALSE(form.ChoixFond1Inset);
  form.ClickNc(47);
  // Only the colour of the selected choice changes; the window colour stays as it was.
  EXPECT_EQ(form.Ncouleur[1], 0x00400040u);
  EXPECT_EQ(form.Ncouleur[0], window);
  // The main window keeps its keyboard colour until OK.
  EXPECT_EQ(m().BasGrilleColour, keyboard) << "the keyboard panel changes only at OK";

  form.ClickChoixFond(0);  // "Grid"
  form.ClickNc(16);
  EXPECT_EQ(form.Ncouleur[0], 0x00C0C0C0u);
  EXPECT_EQ(form.Ncouleur[1], 0x00400040u);

  // Cell 47 was accepted above but 48 and -1 are not, so the colours stay as they were.
  form.ClickNc(48);  // no such cell
  form.ClickNc(-1);
  EXPECT_EQ(form.Ncouleur[0], 0x00C0C0C0u);

  form.ClickOK();
  EXPECT_EQ(m().BasGrilleColour, 0x00400040u);
  EXPECT_EQ(m().BackColour, 0x00C0C0C0u);
  // The colour is stored as the decimal text of its value.
  EXPECT_EQ(g().settings().Fondclavier, std::to_string(0x00400040));
}

TEST_F(ReglesTest, FlagSwitchesTheDialogAtOnceAndTheMainWindowAfterOK) {
  Load();
  ASSERT_EQ(m().Bouton[1].caption, "Réglages");
  std::string main_caption_in_dialog;
  RunSettingsCommand([&](ReglesDialog& form) {
    EXPECT_EQ(form.Fon[0], "Difficulté initiale");
    // Choosing the flag switches the dialog's texts and the coefficient label at once and writes
    // Langage to "1".
    form.ClickDrapeau(1);
    EXPECT_EQ(form.Langue, 1);
    EXPECT_EQ(g().settings().Langage, "1");
    EXPECT_EQ(form.Caption, "Adjustments of Tavik 98");
    const std::array<std::string, 8> frames = {"Initial difficulty",   "Time to think",  "Control",
                                               "Coefficient of score", "Length of word", "Colors",
                                               "Keyboard for mouse",   "Languages"};
    EXPECT_EQ(form.Fon, frames);
    EXPECT_EQ(form.LettreCaption[0], "No character");
    EXPECT_EQ(form.LettreCaption[2], "Two characters");
    EXPECT_EQ(form.BoutonCaption, "Random");
    EXPECT_EQ(form.Bouton2Caption, "Word exists");
    EXPECT_EQ(form.ChoixFond1Caption, "Grid");
    EXPECT_EQ(form.ChoixFond2Caption, "Keyboard");
    EXPECT_EQ(form.AffPoids, "multiplied with 1,00");
    // Captured while the dialog is still open to show the main window has not switched yet.
    main_caption_in_dialog = m().Bouton[1].caption;
  });
  EXPECT_EQ(main_caption_in_dialog, "Réglages");
  // After OK the main window's texts are English as well.
  EXPECT_EQ(m().Bouton[1].caption, "Adjustments");
  EXPECT_EQ(m().TitreSaisie, "Your word");
}

TEST_F(ReglesTest, WordLengthOrLanguageChangedReloadsTheDictionary) {
  struct Case {
    const char* name;
    std::function<void(ReglesDialog&)> act;
    int reloads;
    const char* dictionary;
    // `dictionary` is the file the main window names afterwards, and `length` the word length of
    // the loaded list.
    int length;
  };
  // The file name follows both the length and the language (da7, da6, dk7). Changing the length
  // and setting it back causes no reload, because only the values at OK count.
  const Case cases[] = {
      {"nothing changed", [](ReglesDialog&) {}, 0, "tavik98.da7", 7},
      {"a setting other than these", [](ReglesDialog& f) { f.ChangeScrolling(10); }, 0,
       "tavik98.da7", 7},
      {"7 to 6 letters", [](ReglesDialog& f) { f.ChangeVScroll1(6); }, 1, "tavik98.da6", 6},
      {"the language only", [](ReglesDialog& f) { f.SelectLangue(1); }, 1, "tavik98.dk7", 7},
      {"changed and changed back",
       [](ReglesDialog& f) {
         f.ChangeVScroll1(6);
         f.ChangeVScroll1(7);
       },
       0, "tavik98.da7", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loaded afresh for each case so a dictionary swapped by the previous case does not carry
    // over.
    Load();
    // Only the increase over this count is checked, since Load may itself log loads.
    const int before = host.Count("Lecture:");
    RunSettingsCommand(c.act);
    EXPECT_EQ(host.Count("Lecture:") - before, c.reloads);
    EXPECT_EQ(m().NomFichier, dir.File(c.dictionary));
    EXPECT_EQ(g().word_list().length, c.length);
    // After the dialog closes the settings button has no bevel left.
    EXPECT_EQ(m().Bouton[1].bevel, kBevelNone);
  }
}

TEST_F(ReglesTest, SixLetterDictionaryLoadedAfterOK) {
  Load();
  RunSettingsCommand([&](ReglesDialog& form) {
    form.ChangeVScroll1(6);
    // The length setting has changed, but the word list is swapped only after OK.
    EXPECT_EQ(g().word_list().length, 7) << "nothing is loaded while the dialog is open";
  });
  EXPECT_EQ(host.log.back(), "Lecture:Chargement du dictionnaire 6");
  // The score file name follows the length as well.
  EXPECT_EQ(m().NomSCO, dir.File("tavik98.SC6"));
  ASSERT_EQ(g().word_list().length, 6);
  EXPECT_EQ(g().word_list().entries.size(), words6.size());
}

// Each control of the dialog changes the settings the game plays with at
// once, the view of them included.
TEST_F(ReglesTest, EveryControlReachesTheGamesView) {
  Load();
  ReglesDialog form(g());
  struct Step {
    const char* name;
    std::function<void()> act;
    std::function<bool(const SettingsView&)> seen;
  };
  // The steps run in order on one form and one game, so each step starts from the changes of those
  // before it.
  const Step steps[] = {
      {"random places", [&] { form.ClickBouton(true); },
       [](const SettingsView& v) { return v.random_places; }},
      {"word check", [&] { form.ClickBouton2(true); },
       [](const SettingsView& v) { return v.word_check; }},
      {"time", [&] { form.ChangeScrolling(45); },
       [](const SettingsView& v) { return v.interval == 45; }},
      {"length", [&] { form.ChangeVScroll1(6); },
       [](const SettingsView& v) { return v.word_length == 6; }},
      {"keyboard hidden", [&] { form.ClickBouton3(false); },
       [](const SettingsView& v) { return !v.keyboard_shown; }},
      {"QWERTY", [&] { form.SelectClavier(1); },
       [](const SettingsView& v) {
         return v.layout == KeyboardLayout::kQwerty && v.key_captions == KeyboardLayout::kQwerty;
       }},
      {"French", [&] { form.SelectLangue(0); }, [](const SettingsView& v) { return !v.english; }},
      {"one letter and a colour, at OK",
       [&] {
         form.SelectLettre(1);
         form.ClickChoixFond(0);
         form.ClickNc(0);
         form.ClickOK();
       },
       [](const SettingsView& v) {
         // The palette colour is compared as the signed value the view holds.
         return v.start_letters == 1 && v.back_colour == static_cast<int32_t>(kPalette[0]);
       }},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_TRUE(step.seen(g().view())) << step.name;
    // After every step the game's view must equal a view rebuilt from the settings, so it is never
    // out of step with them.
    EXPECT_EQ(g().view(), ViewOf(g().settings(), host.separator)) << step.name;
  }
}

}  // namespace
}  // namespace tavik::test
