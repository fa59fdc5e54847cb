// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered texts of both languages and the lookup by interface language.
#include "text/text_table.h"

#include <gtest/gtest.h>

#include <string>

#include "text/codepage.h"

namespace tavik {
namespace {

TEST(TextTable, FrenchAndEnglishPairs) {
  struct Case {
    int id;
    std::string french;
    std::string english;
  } cases[] = {
      {104, "Chargement du dictionnaire", "Loading dictionary"},
      {128, "Félicitations", "Congratulations"},
      {118, "Veuillez réinstaller le jeu.", "Please re-initialize the game."},
      {122, "Fichier du dictionnaire incorrect ! ", "Dictionary file incorrect !"},
      {140, "dernière partie enregistrée !", "last game memorized!"},
      {144, "la partie en cours ?", "the open game ?"},
      {202, "Arrêt jeu", "Stop game"},
      {222, "Erreurs", "Failure"},
      {236, "<< Mot suivant >>", "<< Next word >>"},
      {310, "Aléatoire", "Random"},
      {324, "Pondération du score", "Coefficient of score"},
      {400, "Les champions de Tavik 98 pour les mots de 7 lettres",
       "The champions of Tavik 98 for 7 character words"},
      {410, "OK, c'est formidable !", "OK, that's great !"},
      {518, "Ajout en cours...", "Adding in progress..."},
      {610, "Evènement", "Event"},
      {638, "Pas de son", "No sound"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(c.id), c.french) << c.id;
    EXPECT_EQ(Text(c.id + 1), c.english) << c.id + 1;
    EXPECT_EQ(LocalText(c.id, "0"), c.french) << c.id;
    EXPECT_EQ(LocalText(c.id, "1"), c.english) << c.id;
  }
}

TEST(TextTable, LanguageTextIsReadForItsLeadingNumber) {
  struct Case {
    std::string langage;
    std::string text;  // of LocalText(236)
  } cases[] = {
      {"0", "<< Mot suivant >>"},
      {"1", "<< Next word >>"},
      {" 1", "<< Next word >>"},
      {"1 ", "<< Next word >>"},
      {"1x", "<< Next word >>"},
      {"", "<< Mot suivant >>"},  // no number: 0
      {"abc", "<< Mot suivant >>"},
      {"0.4", "<< Mot suivant >>"},  // the sum is rounded to an integer id
      {"1.4", "<< Next word >>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LocalText(236, c.langage), c.text) << '"' << c.langage << '"';
  }
}

TEST(TextTable, UnusedIdsGiveAnEmptyText) {
  for (int id : {0, 1, 100, 103, 132, 133, 146, 244, 334, 418, 526, 640, 700, -104, 32767, 70000}) {
    EXPECT_EQ(Text(id), "") << id;
  }
  EXPECT_EQ(LocalText(242, "5"), "");  // language not chosen yet
  // Sums beyond a 16-bit id find nothing rather than wrapping onto a text.
  EXPECT_EQ(LocalText(32767, "1"), "");
  EXPECT_EQ(LocalText(104, "65536"), "");
  EXPECT_EQ(LocalText(104, "1e300"), "");
  EXPECT_EQ(LocalText(-65432, "0"), "");
}

TEST(TextTable, EveryTextHasItsPartnerAndFitsTheCodePage) {
  int present = 0;
  for (int id = 0; id < 1000; ++id) {
    const std::string& text = Text(id);
    if (text.empty()) continue;
    ++present;
    const int partner = id % 2 == 0 ? id + 1 : id - 1;
    EXPECT_FALSE(Text(partner).empty()) << id << " has no partner " << partner;
    EXPECT_TRUE(Utf8ToCp1252(text).has_value()) << id << " " << text;
  }
  EXPECT_EQ(present, 204);  // 101 pairs of the design and the second-game message
}

TEST(TextTable, JoinLinesPutsACarriageReturnBetween) {
  EXPECT_EQ(JoinLines(Text(138), Text(140)),
            "Vous allez jouer avec la\rdernière partie enregistrée !");
  EXPECT_EQ(JoinLines("", "b"), "\rb");
}

}  // namespace
}  // namespace tavik
