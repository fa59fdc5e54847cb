// SPDX-License-Identifier: GPL-3.0-or-later
// What the game tells the screen reader, and when: the order of the
// announcements against the dialogs and the rules that trigger them.
#include <gtest/gtest.h>

#include "scripted_host.h"

namespace tavik::test {
namespace {

class EngineAnnouncementTest : public EngineTest {
 protected:
  // Lists the announcement kinds in the order the host received them.
  std::vector<AnnouncementKind> Kinds() const {
    std::vector<AnnouncementKind> kinds;
    for (const Announcement& a : host.announcements) kinds.push_back(a.kind);
    return kinds;
  }
};

TEST_F(EngineAnnouncementTest, AttemptMarksComeBeforeTheFoundWordAndItsBall) {
  Load();
  NewGameWith("BALLONS");
  host.announcements.clear();
  Submit("CAMIONS");
  ASSERT_EQ(host.announcements.size(), 1u);
  const Announcement& first = host.announcements[0];
  EXPECT_EQ(first.kind, AnnouncementKind::kAttempt);
  EXPECT_EQ(first.word, "CAMIONS");
  EXPECT_EQ(first.letters, 7);
  // C A M I O N S against B A L L O N S: A, O, N, S well placed.
  const std::array<int16_t, 7> marks = {0, 2, 0, 0, 2, 2, 2};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(first.marks[k], marks[k]) << k;

  host.announcements.clear();
  host.log.clear();
  Submit("BALLONS");
  const std::vector<AnnouncementKind> kinds = Kinds();
  // A found word gives at least three announcements in this order: the attempt, then the found
  // word, then the ball drawn for it.
  ASSERT_GE(kinds.size(), 3u);
  EXPECT_EQ(kinds[0], AnnouncementKind::kAttempt);
  EXPECT_EQ(kinds[1], AnnouncementKind::kWordFound);
  EXPECT_TRUE(kinds[2] == AnnouncementKind::kYellowBall ||
              kinds[2] == AnnouncementKind::kBlackBall);
  EXPECT_EQ(host.announcements[1].word, "BALLONS");
  // The score told is the one shown once the word's points are in.
  EXPECT_EQ(std::to_string(static_cast<long long>(host.announcements[1].number)),
            m().Score.caption);
}

TEST_F(EngineAnnouncementTest, LastTenAndFiveSecondsThenTheTimeOut) {
  initial.IntervalTemps = "12";
  Load();
  NewGameWith("BALLONS");
  host.announcements.clear();
  TimeOut();
  // Running out the time gives exactly three announcements: 10 seconds left, 5 seconds left, then
  // the time out.
  ASSERT_EQ(host.announcements.size(), 3u);
  EXPECT_EQ(host.announcements[0].kind, AnnouncementKind::kTimeLeft);
  EXPECT_EQ(host.announcements[0].number, 10);
  EXPECT_EQ(host.announcements[1].kind, AnnouncementKind::kTimeLeft);
  EXPECT_EQ(host.announcements[1].number, 5);
  EXPECT_EQ(host.announcements[2].kind, AnnouncementKind::kTimeOut);
  EXPECT_EQ(s().AttemptRow, 1);
}

TEST_F(EngineAnnouncementTest, RefusedUnknownWordIsToldWithTheWord) {
  initial.MotExistant = "1";
  Load();
  NewGameWith("BALLONS");
  host.announcements.clear();
  // The scripted answer to the add-word question leads to the word being refused. Only the
  // unknown-word announcement follows, with no attempt announcement.
  host.add_word_answers = {1};
  Submit("ZZZZZZZ");
  ASSERT_EQ(host.announcements.size(), 1u);
  EXPECT_EQ(host.announcements[0].kind, AnnouncementKind::kUnknownWord);
  EXPECT_EQ(host.announcements[0].word, "ZZZZZZZ");
}

TEST_F(EngineAnnouncementTest, ThirdMissedWordTellsTheWordThenTheGameOver) {
  Load();
  g().RunCommand(0);
  for (int word = 0; word < 3; ++word) {
    SetHiddenWord("BALLONS");
    host.announcements.clear();
    // Six wrong attempts use up every row. Announcements 0 to 5 are those attempts, and
    // announcement 6 gives the hidden word.
    for (int row = 0; row < 6; ++row) Submit("CAMIONS");
    const std::vector<AnnouncementKind> kinds = Kinds();
    ASSERT_GE(kinds.size(), 7u);
    EXPECT_EQ(kinds[6], AnnouncementKind::kWordMissed);
    EXPECT_EQ(host.announcements[6].word, "BALLONS");
    // The first two missed words end at the missed-word announcement and go on with the next word.
    // The third also announces game over, with the final score shown on screen.
    if (word < 2) {
      EXPECT_EQ(kinds.size(), 7u);
      g().OnSuivantClick();
    } else {
      ASSERT_EQ(kinds.size(), 8u);
      EXPECT_EQ(kinds[7], AnnouncementKind::kGameOver);
      EXPECT_EQ(std::to_string(static_cast<long long>(host.announcements[7].number)),
                m().Score.caption);
    }
  }
}

TEST_F(EngineAnnouncementTest, FullLineTellsTheBonusBeforeItsWindow) {
  Load();
  g().RunCommand(0);
  // A ball in each of the 25 cells fills every line, but CheckLines announces a single 500-point
  // bonus and opens the Quibo window once.
  for (int cell = 0; cell < 25; ++cell) s().Balls[cell] = 1;
  host.announcements.clear();
  host.log.clear();
  host.on_repaint = nullptr;
  g().CheckLines();
  ASSERT_EQ(host.announcements.size(), 1u);
  EXPECT_EQ(host.announcements[0].kind, AnnouncementKind::kBonus);
  EXPECT_EQ(host.announcements[0].number, 500);
  EXPECT_EQ(host.Count("Quibo"), 1);
}

}  // namespace
}  // namespace tavik::test
