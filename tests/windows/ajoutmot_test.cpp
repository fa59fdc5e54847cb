// SPDX-License-Identifier: GPL-3.0-or-later
// The unknown-word question's logic: what it shows and what Yes does to the
// word list and its file.
#include "windows/ajoutmot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_host.h"
#include "text/text_table.h"

namespace tavik::test {
namespace {

// Fixture for the unknown-word question; FillInputRow puts a test word into the input row before
// the model is built from it.
class AjoutMotTest : public EngineTest {
 protected:
  // Writes each character as its own one-letter string into Saisie1 from cell 0 on; cells past the
  // word's length keep whatever they held, so the word must fit the row.
  void FillInputRow(const std::string& word) {
    for (size_t k = 0; k < word.size(); ++k) m().Saisie1[k] = word.substr(k, 1);
  }
};

TEST_F(AjoutMotTest, ShowsTheInputRowWordInTheLanguage) {
  struct Case {
    const char* langage;
    const char* nombre;
    const char* word;
    const char* caption;
    const char* question;
    const char* yes;
    const char* no;
  };
  // One English case with seven letters and one French case with six; Relief6Visible is expected
  // true only when Nombre is "7".
  const Case cases[] = {
      {"1", "7", "ZEPHYRS", "Word unknown !", "Do you want to add this word ?", "Yes", "No"},
      {"0", "6", "ZEPHYR", "Mot inconnu !", "Voulez-vous ajouter ce mot ?", "Oui", "Non"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    initial.Langage = c.langage;
    initial.Nombre = c.nombre;
    // The settings go into initial before Load so that the loaded game uses this case's language
    // and word length.
    Load();
    FillInputRow(c.word);
    const AjoutMotModel model(g());
    EXPECT_EQ(model.Caption, c.caption);
    EXPECT_EQ(model.Fond, c.question);
    EXPECT_EQ(model.OKAY, c.yes);
    EXPECT_EQ(model.Annuler, c.no);
    std::string shown;
    // Joining the cells must give back exactly the word, so any cell past the word must be empty.
    for (const auto& cell : model.Saisie1) shown += cell;
    EXPECT_EQ(shown, c.word);
    EXPECT_EQ(model.Relief6Visible, std::string(c.nombre) == "7");
    // Before Yes, no progress bar is filling.
    EXPECT_EQ(model.NbMots.fill_style, kFillNone);
  }
}

TEST_F(AjoutMotTest, YesAddsTheWordAndRewritesTheFile) {
  initial.Nombre = "6";
  Load();
  // "AAAAAA" sorts before every six-letter word, so the expected file is that word followed by
  // words6.
  FillInputRow("AAAAAA");  // before every word
  AjoutMotModel model(g());
  std::vector<int> seen;
  // On each progress report the bar must be filling left to right and must show the same percent
  // that is reported.
  EXPECT_EQ(model.Yes([&](int percent) {
    seen.push_back(percent);
    EXPECT_EQ(model.NbMots.fill_style, kFillLeftToRight);
    EXPECT_EQ(model.NbMots.percent, percent);
  }),
            kAddWordYes);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 100);
  EXPECT_EQ(model.NbMots.fill_style, kFillNone);
  // Six-letter entries are stored with a trailing space, so the new first entry is "AAAAAA ".
  EXPECT_EQ(g().word_list().entries.front(), "AAAAAA ");
  std::vector<std::string> expected = {"AAAAAA"};
  expected.insert(expected.end(), words6.begin(), words6.end());
  EXPECT_EQ(ReadBytes(dir.File("tavik98.dk6")), DictionaryFile(expected, 6));
}

TEST_F(AjoutMotTest, NoLeavesListAndFile) {
  Load();
  FillInputRow("ZEPHYRS");
  const AjoutMotModel model(g());
  EXPECT_EQ(model.No(), kAddWordNo);
  // No changes neither the word count nor a single byte of the seven-letter file.
  EXPECT_EQ(g().word_list().WordCount(), static_cast<int>(words7.size()));
  EXPECT_EQ(ReadBytes(dir.File("tavik98.dk7")), DictionaryFile(words7, 7));
}

TEST_F(AjoutMotTest, AFailedSaveKeepsTheWordAndStillAnswersYes) {
  Load();
  FillInputRow("ZEPHYRS");
  // A path under the existing dictionary file cannot be written, so the save fails.
  m().NomFichier = dir.File("tavik98.dk7/x");
  AjoutMotModel model(g());
  // Even with the failed write, Yes answers kAddWordYes, the word stays in memory, and exactly one
  // stop-style message is shown.
  EXPECT_EQ(model.Yes(), kAddWordYes);
  EXPECT_TRUE(FindWord(g().word_list(), "ZEPHYRS").found);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, JoinLines("Write failure !", "Please re-initialize the game."));
  EXPECT_EQ(host.messages[0].style, kStyleStop);
}

}  // namespace
}  // namespace tavik::test
