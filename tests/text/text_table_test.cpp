// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered texts of both languages and the lookup by interface language.
#include "text/text_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "text/codepage.h"

namespace tavik {
namespace {

// Each French text sits at an even id with its English text at the next odd id. Text(TextId, bool)
// picks English when true, and LocalText picks it from a langage of "1".
TEST(TextTable, NamedTextsInBothLanguages) {
  struct Case {
    TextId text;
    int french_id;
    std::string french;
    std::string english;
  } cases[] = {
      {TextId::kLoadingDictionary, 104, "Chargement du dictionnaire", "Loading dictionary"},
      {TextId::kCongratulations, 128, "Félicitations", "Congratulations"},
      {TextId::kPleaseReinstall, 118, "Veuillez réinstaller le jeu.",
       "Please re-initialize the game."},
      {TextId::kDictionaryFileIncorrect, 122, "Fichier du dictionnaire incorrect ! ",
       "Dictionary file incorrect !"},
      {TextId::kLastSavedGame, 140, "dernière partie enregistrée !", "last game memorized!"},
      {TextId::kTheOpenGame, 144, "la partie en cours ?", "the open game ?"},
      {TextId::kStopGame, 202, "Arrêt jeu", "Stop game"},
      {TextId::kFailures, 222, "Erreurs", "Failure"},
      {TextId::kNextWord, 236, "<< Mot suivant >>", "<< Next word >>"},
      {TextId::kRandom, 310, "Aléatoire", "Random"},
      {TextId::kScoreCoefficient, 324, "Pondération du score", "Coefficient of score"},
      {TextId::kChampionsOf7Letters, 400, "Les champions de Tavik 98 pour les mots de 7 lettres",
       "The champions of Tavik 98 for 7 character words"},
      {TextId::kThatsGreat, 410, "OK, c'est formidable !", "OK, that's great !"},
      {TextId::kAdding, 518, "Ajout en cours...", "Adding in progress..."},
      {TextId::kEvent, 610, "Evènement", "Event"},
      {TextId::kNoSound, 638, "Pas de son", "No sound"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(c.french_id), c.french) << c.french_id;
    EXPECT_EQ(Text(c.french_id + 1), c.english) << c.french_id + 1;
    EXPECT_EQ(Text(c.text, false), c.french) << c.french_id;
    EXPECT_EQ(Text(c.text, true), c.english) << c.french_id;
    EXPECT_EQ(LocalText(c.text, "0"), c.french) << c.french_id;
    EXPECT_EQ(LocalText(c.text, "1"), c.english) << c.french_id;
  }
}

TEST(TextTable, EveryNameHasItsTextInBothLanguages) {
  for (const TextId text : kAllTextIds) {
    const int id = static_cast<int>(text);
    // Names must carry the even French id, since the English text is found at id + 1.
    EXPECT_EQ(id % 2, 0) << id << " is not the number of a French text";
    EXPECT_FALSE(Text(text, false).empty()) << "no French text " << id;
    EXPECT_FALSE(Text(text, true).empty()) << "no English text " << id + 1;
  }
}

TEST(TextTable, EveryTextHasOneName) {
  std::vector<int> named;
  for (const TextId text : kAllTextIds) named.push_back(static_cast<int>(text));
  std::sort(named.begin(), named.end());
  // After sorting, adjacent_find finds any value given to two names.
  const auto repeat = std::adjacent_find(named.begin(), named.end());
  EXPECT_EQ(repeat, named.end()) << "two names for text " << *repeat;
  // Every present French text below 1000 must have a name in kAllTextIds.
  for (int id = 0; id < 1000; id += 2) {
    if (Text(id).empty()) continue;
    EXPECT_TRUE(std::binary_search(named.begin(), named.end(), id))
        << "text " << id << " has no name";
  }
}

// The leading number of langage is added to the French id and the sum is rounded to an integer.
// "1.4" adds 1 and picks English, while "", "abc" and "0.4" add 0 and pick French.
TEST(TextTable, LanguageTextIsReadForItsLeadingNumber) {
  struct Case {
    std::string langage;
    std::string text;  // of the next-word caption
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
    EXPECT_EQ(LocalText(TextId::kNextWord, c.langage), c.text) << '"' << c.langage << '"';
  }
}

TEST(TextTable, UnusedIdsGiveAnEmptyText) {
  // Unused ids, negative ids and ids past the 16-bit range all give an empty text.
  for (int id : {0, 1, 100, 103, 132, 133, 146, 244, 334, 418, 526, 640, 700, -104, 32767, 70000}) {
    EXPECT_EQ(Text(id), "") << id;
  }
  // A langage of "5" lands five ids past the French text, where no text is stored.
  EXPECT_EQ(LocalText(TextId::kGameOver, "5"), "");  // language not chosen yet
  // Sums beyond a 16-bit id find nothing rather than wrapping onto a text.
  EXPECT_EQ(LocalText(static_cast<TextId>(32767), "1"), "");
  // A sum of 65536 plus the id would wrap back onto the same id in 16 bits; it must find nothing
  // instead, as must the sum with 1e300.
  EXPECT_EQ(LocalText(TextId::kLoadingDictionary, "65536"), "");
  EXPECT_EQ(LocalText(TextId::kLoadingDictionary, "1e300"), "");
  EXPECT_EQ(LocalText(static_cast<TextId>(-65432), "0"), "");
}

TEST(TextTable, EveryTextHasItsPartnerAndFitsTheCodePage) {
  int present = 0;
  for (int id = 0; id < 1000; ++id) {
    const std::string& text = Text(id);
    if (text.empty()) continue;
    ++present;
    // The partner of an even id is the next id and of an odd id the one before, so every text must
    // belong to a complete pair.
    const int partner = id % 2 == 0 ? id + 1 : id - 1;
    EXPECT_FALSE(Text(partner).empty()) << id << " has no partner " << partner;
    EXPECT_TRUE(Utf8ToCp1252(text).has_value()) << id << " " << text;
  }
  // The count catches texts added or lost, since the loop alone only checks the ones present.
  EXPECT_EQ(present, 204);  // 101 pairs of the design and the second-game message
}

TEST(TextTable, JoinLinesPutsACarriageReturnBetween) {
  EXPECT_EQ(JoinLines(Text(TextId::kYouWillPlayWith, false), Text(TextId::kLastSavedGame, false)),
            "Vous allez jouer avec la\rdernière partie enregistrée !");
  // The carriage return is added even when the first line is empty.
  EXPECT_EQ(JoinLines("", "b"), "\rb");
}

TEST(TextTable, ReinstallMessageIsTheFaultAboveTheAdvice) {
  struct Case {
    TextId fault;
    std::string langage;
    std::string message;
  } cases[] = {
      {TextId::kWriteFailure, "0", "Erreur d'écriture !\rVeuillez réinstaller le jeu."},
      {TextId::kWriteFailure, "1", "Write failure !\rPlease re-initialize the game."},
      {TextId::kScoreFileMissing, "1", "Cannot find SCORE file !\rPlease re-initialize the game."},
      {TextId::kHelpFileMissing, "0", "Fichier d'aide introuvable !\rVeuillez réinstaller le jeu."},
  };
  // The message is the fault's text in the chosen language, a carriage return, then the
  // kPleaseReinstall text in the same language.
  for (const auto& c : cases) {
    EXPECT_EQ(ReinstallMessage(c.fault, c.langage), c.message)
        << static_cast<int>(c.fault) << " in " << c.langage;
  }
}

}  // namespace
}  // namespace tavik
