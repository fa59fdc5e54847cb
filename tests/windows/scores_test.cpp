// SPDX-License-Identifier: GPL-3.0-or-later
// The scores window's logic: captions, the frame of the new row and the
// clearing of the table.
#include "windows/scores.h"

#include <gtest/gtest.h>

#include <string>

#include "scripted_host.h"
#include "text/text_table.h"

namespace tavik::test {
namespace {

class ScoresWindowTest : public EngineTest {};

TEST_F(ScoresWindowTest, CaptionsFollowLengthAndLanguage) {
  struct Case {
    const char* langage;
    const char* nombre;
    const char* caption;
    const char* names;
    const char* words;
    const char* command;
    const char* ok;
  };
  const Case cases[] = {
      {"1", "7", "The champions of Tavik 98 for 7 character words", "NAMES", "WORDS",
       "Delete scores", "OK, that's great !"},
      {"1", "6", "The champions of Tavik 98 for 6 character words", "NAMES", "WORDS",
       "Delete scores", "OK, that's great !"},
      {"0", "6", "Les champions de Tavik 98 pour les mots de 6 lettres", "NOMS", "MOTS",
       "Effacer scores", "OK, c'est formidable !"},
  };
  for (const Case& c : cases) {
    // The trace reads as the language code followed by the length, for example "16".
    SCOPED_TRACE(std::string(c.langage) + c.nombre);
    initial.Langage = c.langage;
    initial.Nombre = c.nombre;
    Load();
    const ScoresModel m(g());
    EXPECT_EQ(m.Caption, c.caption);
    // Only the names and words headers are translated.
    EXPECT_EQ(m.Titre, (std::array<std::string, 5>{c.names, "SCORES", c.words, "BONUS", "DATE"}));
    EXPECT_EQ(m.Command1, c.command);
    EXPECT_EQ(m.OK, c.ok);
  }
}

TEST_F(ScoresWindowTest, ColumnsShowTheTableOfTheLength) {
  // Two scores for the table of the current length; the rest of the table comes from the fixture.
  table_scores = {900, 800};
  Load();
  g().score_table().rows[0].name = "ZOE";
  const ScoresModel m(g());
  // Each column is a single text with one "\r" after each row.
  EXPECT_EQ(m.Label1[0].substr(0, 7), "ZOE\rP1\r");
  EXPECT_EQ(m.Label1[1].substr(0, 8), "900\r800\r");
  EXPECT_EQ(m.Label1[4].substr(0, 11), "01/01/1998\r");
}

TEST_F(ScoresWindowTest, FrameSitsOnTheNewRank) {
  struct Case {
    const char* nouv_score;
    bool visible;
    int top;
  };
  // The frame is hidden for rank "0" and otherwise sits at 30 + (rank − 1) × 300. Rank 5 gives 30
  // + 4 × 300 = 1230.
  const Case cases[] = {{"0", false, 0}, {"1", true, 30}, {"5", true, 1230}, {"10", true, 2730}};
  Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nouv_score);
    m().NouvScore = c.nouv_score;
    const ScoresModel model(g());
    EXPECT_EQ(model.FramesVisible, c.visible);
    if (c.visible) {
      EXPECT_EQ(model.FrameTop, c.top);
    }
  }
}

TEST_F(ScoresWindowTest, DeleteScoresClearsAndRewritesAtOnce) {
  table_scores = {900, 800, 700};
  Load();
  m().NouvScore = "2";
  ScoresModel model(g());
  EXPECT_EQ(model.DeleteQuestion(), "Do you want to delete the actual scores ?");
  // Clearing empties the table in memory and writes the score file at once, without waiting for
  // OK.
  ASSERT_TRUE(model.DeleteScores());
  EXPECT_EQ(g().score_table(), ClearedScoreTable());
  std::string cleared;
  // Ten cleared rows, each ending in CR LF.
  for (int row = 0; row < 10; ++row) cleared += "\"TAVIK 98\",\"0\",\"0\",\"0\",\"\"\r\n";
  EXPECT_EQ(ReadBytes(dir.File("tavik98.SC7")), cleared);
  EXPECT_EQ(model.Label1[0],
            "TAVIK 98\rTAVIK 98\rTAVIK 98\rTAVIK 98\rTAVIK 98\rTAVIK 98\r"
            "TAVIK 98\rTAVIK 98\rTAVIK 98\rTAVIK 98\r");
  // The date column is now ten empty rows.
  EXPECT_EQ(model.Label1[4], std::string(10, '\r'));
  // A frame shown on opening stays where it was.
  EXPECT_TRUE(model.FramesVisible);
  // Rank 2 put the frame at 30 + 300 = 330, and clearing leaves it there.
  EXPECT_EQ(model.FrameTop, 330);
  // The other length's file is not touched.
  EXPECT_EQ(ReadBytes(dir.File("tavik98.SC6")), ScoreFile(table_scores));
}

TEST_F(ScoresWindowTest, AFailedClearIsReportedAndTheTableShownCleared) {
  Load();
  // This path lies beneath the score file itself, so the write cannot succeed.
  m().NomSCO = dir.File("tavik98.SC7/x");
  ScoresModel model(g());
  EXPECT_FALSE(model.DeleteScores());
  EXPECT_EQ(model.WriteFailure(), JoinLines("Write failure !", "Please re-initialize the game."));
  // Even when the write fails, the table in memory is cleared.
  EXPECT_EQ(g().score_table(), ClearedScoreTable());
}

}  // namespace
}  // namespace tavik::test
