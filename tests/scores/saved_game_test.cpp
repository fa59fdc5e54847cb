// SPDX-License-Identifier: GPL-3.0-or-later
// Saved-game files: exact bytes, round trip, and how far a damaged file reads.
#include "scores/saved_game.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "test_util.h"
#include "text/file_io.h"

namespace tavik {
namespace {

// Builds the game every test compares against: balls at indices 0, 4, 8, …, 24 (seven of the 25)
// are 1 and the rest are 0. The settings and counters are fixed so that their file form is exactly
// kLastLine.
SavedGame Sample() {
  SavedGame game;
  for (int i = 0; i < 25; ++i) game.balls[i] = (i % 4 == 0) ? 1 : 0;
  game.OptionVal = "2";
  game.Aleatoire = "1";
  game.IntervalTemps = "30";
  game.MotExistant = "-1";
  game.Poidscore = "1,25";  // the locale's decimal comma, inside quotes
  game.score = "1234";
  game.WordsMissed = 1;
  game.WordsPlayed = 5;
  game.LineBonuses = 2;
  return game;
}

// Returns the first count ball lines of Sample() as they are written, one number per line ended by
// CR LF. BallLines(25) is the whole ball block, and smaller counts make files cut short.
std::string BallLines(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i % 4 == 0) ? "1\r\n" : "0\r\n";
  return out;
}

// The 26th line holds six quoted texts followed by the three counters unquoted. The comma inside
// "1,25" lies within quotes, so a reader that split on every comma would find one field too many.
const std::string kLastLine = "\"2\",\"1\",\"30\",\"-1\",\"1,25\",\"1234\",1,5,2\r\n";

TEST(SavedGameFile, WritesItsExactBytesAndReadsThemBack) {
  // The bytes are checked in memory before any file is written, so a mismatch here points at the
  // format and not at file handling.
  EXPECT_EQ(SavedGameBytes(Sample()), BallLines(25) + kLastLine);

  test::TempDir dir;
  const std::string path = dir.File("tavik98.SA7");
  ASSERT_TRUE(WriteSavedGame(path, Sample()));
  EXPECT_EQ(test::ReadBytes(path), BallLines(25) + kLastLine);

  const SavedGameReadResult read = ReadSavedGame(path, ',');
  EXPECT_EQ(read.status, SavedGameRead::kComplete);
  EXPECT_EQ(read.game, Sample());
}

TEST(SavedGameFile, TextsOfTheCodePageSurviveARoundTrip) {
  SavedGame game = Sample();
  game.score = "été 98";
  // An empty Poidscore checks that an empty quoted field survives the round trip alongside the
  // accented score.
  game.Poidscore = "";
  test::TempDir dir;
  const std::string path = dir.File("tavik98.SA6");
  ASSERT_TRUE(WriteSavedGame(path, game));
  // The accented letters must reach the file as single code-page bytes inside the quotes.
  EXPECT_NE(test::ReadBytes(path).find("\"\xE9t\xE9 98\""), std::string::npos);
  const SavedGameReadResult read = ReadSavedGame(path, ',');
  EXPECT_EQ(read.status, SavedGameRead::kComplete);
  EXPECT_EQ(read.game, game);
}

TEST(SavedGameFile, ReportsHowFarADamagedFileReads) {
  const std::string settings = "\"2\",\"1\",\"30\",\"-1\"";
  std::string lf_only = BallLines(25) + kLastLine;
  // Removes every CR, which leaves LF-only line ends; the case list expects such a file to read
  // completely.
  for (size_t p; (p = lf_only.find('\r')) != std::string::npos;) lf_only.erase(p, 1);
  // Line ends doubled by a second CR LF conversion: an empty field where a
  // ball should be, so the file is refused.
  std::string cr_cr_lf = BallLines(25) + kLastLine;
  // Inserts a CR before each CR LF. p then advances by 3 to pass the new CR CR LF, so each line
  // end is doubled exactly once.
  for (size_t p = 0; (p = cr_cr_lf.find("\r\n", p)) != std::string::npos; p += 3) {
    cr_cr_lf.insert(p, "\r");
  }
  std::string lf_cr = BallLines(25) + kLastLine;
  // Replaces each CR LF with LF CR in place. The length stays the same, so p advances by 2.
  for (size_t p = 0; (p = lf_cr.find("\r\n", p)) != std::string::npos; p += 2) {
    lf_cr.replace(p, 2, "\n\r");
  }

  // Each case gives the bytes to place in the file, or no file at all, and the status the reader
  // must report.
  struct Case {
    const char* what;
    std::optional<std::string> bytes;  // nothing: no file at all
    SavedGameRead status;
  } cases[] = {
      {"missing", std::nullopt, SavedGameRead::kNoFile},
      {"empty", "", SavedGameRead::kBadBalls},
      {"cut after 10 balls", BallLines(10), SavedGameRead::kBadBalls},
      {"a ball x", BallLines(3) + "x\r\n" + BallLines(21) + kLastLine, SavedGameRead::kBadBalls},
      {"a ball beyond 16 bits", "40000\r\n" + BallLines(24) + kLastLine, SavedGameRead::kBadBalls},
      {"an empty ball line", "\r\n" + BallLines(24) + kLastLine, SavedGameRead::kBadBalls},
      {"cut after field 3", BallLines(25) + "\"2\",\"1\",\"30\"\r\n", SavedGameRead::kBadSettings},
      {"cut after field 6", BallLines(25) + settings + ",\"1,25\",\"1234\"\r\n",
       SavedGameRead::kBadRest},
      {"field 8 not a number", BallLines(25) + settings + ",\"1,25\",\"1234\",1,x,2\r\n",
       SavedGameRead::kBadRest},
      {"field 9 beyond 16 bits", BallLines(25) + settings + ",\"1,25\",\"1234\",1,5,99999\r\n",
       SavedGameRead::kBadRest},
      {"extra lines after line 26", BallLines(25) + kLastLine + "junk\r\n7,8\r\n",
       SavedGameRead::kComplete},
      {"LF alone", lf_only, SavedGameRead::kComplete},
      {"CR CR LF", cr_cr_lf, SavedGameRead::kBadBalls},
      {"LF CR", lf_cr, SavedGameRead::kBadBalls},
      {"no final line end", BallLines(25) + kLastLine.substr(0, kLastLine.size() - 2),
       SavedGameRead::kComplete},
  };
  // Each case gets a fresh temporary directory, so a case without bytes really has no file.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const std::string path = dir.File("tavik98.SA7");
    if (c.bytes) test::WriteBytes(path, *c.bytes);
    const SavedGameReadResult read = ReadSavedGame(path, ',');
    EXPECT_EQ(read.status, c.status);

    // The settings are taken together, once all four have been read.
    const bool settings_taken = c.status >= SavedGameRead::kBadRest;
    EXPECT_EQ(read.game.OptionVal, settings_taken ? "2" : "");
    EXPECT_EQ(read.game.MotExistant, settings_taken ? "-1" : "");
    // Any status past kBadBalls means all 25 ball lines were read, so the balls must already equal
    // Sample()'s.
    if (c.status > SavedGameRead::kBadBalls) {
      EXPECT_EQ(read.game.balls, Sample().balls);
    }
    // Only a complete read has to match every field, the three trailing counters included.
    if (c.status == SavedGameRead::kComplete) {
      EXPECT_EQ(read.game, Sample());
    }
  }
}

TEST(SavedGameFile, KeepsTheFieldsReadBeforeAFailure) {
  test::TempDir dir;
  const std::string path = dir.File("tavik98.SA6");
  test::WriteBytes(path, BallLines(25) + "\"2\",\"1\",\"30\",\"-1\",\"1,25\",\"1234\",1,x,2\r\n");
  const SavedGameReadResult read = ReadSavedGame(path, ',');
  ASSERT_EQ(read.status, SavedGameRead::kBadRest);
  EXPECT_EQ(read.game.IntervalTemps, "30");
  EXPECT_EQ(read.game.score, "1234");
  EXPECT_EQ(read.game.WordsMissed, 1);
  // Field 7 was read before field 8 failed, so WordsMissed holds 1 while WordsPlayed keeps 0.
  EXPECT_EQ(read.game.WordsPlayed, 0);
}

TEST(SavedGameFile, AnyBallValueOfSixteenBitsIsKeptAsRead) {
  test::TempDir dir;
  const std::string path = dir.File("tavik98.SA7");
  // The first five ball lines are 2, -1, a quoted 1 with a leading space, 0.5 and 1.5, and all of
  // them must load. The test expects 0.5 to become 0 and 1.5 to become 2.
  test::WriteBytes(path, "2\r\n-1\r\n \"1\"\r\n0.5\r\n1.5\r\n" + BallLines(20) + kLastLine);
  const SavedGameReadResult read = ReadSavedGame(path, ',');
  ASSERT_EQ(read.status, SavedGameRead::kComplete);
  // Halves go to the even neighbour.
  EXPECT_EQ((std::array<int16_t, 5>{read.game.balls[0], read.game.balls[1], read.game.balls[2],
                                    read.game.balls[3], read.game.balls[4]}),
            (std::array<int16_t, 5>{2, -1, 1, 0, 2}));
}

TEST(SavedGameFile, FailedWriteLeavesTheOldFileWhole) {
  test::TempDir dir;
  const std::string path = dir.File("tavik98.SA7");
  const std::string original = BallLines(25) + kLastLine;
  test::WriteBytes(path, original);
  SavedGame changed = Sample();
  changed.score = "9999";

  // A hook that answers false is expected to make the write fail. Clearing it straight afterwards
  // keeps it away from the later writes and tests.
  SetWriteFaultHookForTesting([](size_t) { return false; });
  const bool written = WriteSavedGame(path, changed);
  SetWriteFaultHookForTesting(nullptr);
  EXPECT_FALSE(written);
  EXPECT_EQ(test::ReadBytes(path), original);

  // A path inside a directory that does not exist must also report failure.
  EXPECT_FALSE(WriteSavedGame(dir.File("no such dir/tavik98.SA7"), changed));

  // A text the code page cannot hold is a write error.
  changed.OptionVal = "日本";
  // An empty result is how SavedGameBytes reports a text it cannot encode. The file already on
  // disk must stay untouched.
  EXPECT_EQ(SavedGameBytes(changed), "");
  EXPECT_FALSE(WriteSavedGame(path, changed));
  EXPECT_EQ(test::ReadBytes(path), original);
}

}  // namespace
}  // namespace tavik
