// SPDX-License-Identifier: GPL-3.0-or-later
// The word check with an attempt list beside the dictionary: every form in
// either counts, only an attempt in neither raises the unknown-word
// question, and the game plays on without the list, saying so once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "dictionary/attempt_list.h"
#include "scripted_host.h"
#include "text/file_io.h"

namespace tavik::test {
namespace {

// Forms in the attempt lists only, not in the dictionaries.
const char* const kForm7 = "GIRAFON";
const char* const kForm6 = "CERISA";

std::string ListBytes(std::vector<std::string> words) {
  std::sort(words.begin(), words.end());
  std::string bytes;
  for (const auto& w : words) bytes += w + '\n';
  return bytes;
}

class EngineWordCheckTest : public EngineTest {
 protected:
  EngineWordCheckTest() { initial.MotExistant = "1"; }

  // The data files, and attempt lists of English and French that hold
  // different words, so that a list read for the wrong language shows.
  void WriteLists() {
    WriteFiles();
    WriteBytes(dir.File("tavik98.tk7"), ListBytes({kForm7, "HORLOGE", "PLAYING"}));
    WriteBytes(dir.File("tavik98.tk6"), ListBytes({kForm6, "HOUSES"}));
    WriteBytes(dir.File("tavik98.ta7"), ListBytes({"MANGEAS", "HORLOGE"}));
    WriteBytes(dir.File("tavik98.ta6"), ListBytes({"CHIENS"}));
  }

  // Starts with the standard error captured; what it held.
  std::string LoadCapturingErrors(bool with_lists) {
    if (with_lists) WriteLists();
    ::testing::internal::CaptureStderr();
    Load(1, !with_lists);
    return ::testing::internal::GetCapturedStderr();
  }
};

// The three paths of an attempt through the check, with the attempt list
// present and absent: a word found in either is marked without a question; a
// word in neither is questioned, and lost on No or added to the dictionary
// (never to the attempt list) on Yes.
TEST_F(EngineWordCheckTest, AttemptsTakeTheirPathWithAndWithoutTheList) {
  struct Case {
    bool with_list;
    const char* attempt;
    int16_t answer;     // -1: no question expected
    const char* alert;  // after the attempt
    int attempt_row;
    int words;  // in the dictionary afterwards
  };
  const Case cases[] = {
      {true, "DOMAINE", -1, "", 1, 8},               // in the dictionary
      {true, kForm7, -1, "", 1, 8},                  // in the attempt list only
      {true, "QQQQQQQ", 1, "Word unknown !", 1, 8},  // in neither, refused
      {true, "QQQQQQQ", 0, "Word added !", 1, 9},    // in neither, added
      {false, "DOMAINE", -1, "", 1, 8},
      {false, kForm7, 1, "Word unknown !", 1, 8},
      {false, kForm7, 0, "Word added !", 1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.with_list ? "with" : "without") + " the list: " + c.attempt);
    host.log.clear();
    for (const char* name : {"tavik98.tk7", "tavik98.tk6", "tavik98.ta7", "tavik98.ta6"}) {
      RemoveFile(dir.File(name));
    }
    LoadCapturingErrors(c.with_list);
    const std::string list_before = ReadBytes(dir.File("tavik98.tk7"));
    NewGameWith("BALLONS");
    if (c.answer >= 0) host.add_word_answers = {c.answer};
    Submit(c.attempt);
    EXPECT_EQ(host.Count("AjoutMot"), c.answer >= 0 ? 1 : 0);
    EXPECT_EQ(m().Alerteur.caption, c.alert);
    EXPECT_EQ(s().AttemptRow, c.attempt_row);
    const bool marked = c.answer != 1;
    EXPECT_EQ(Row(0), marked ? std::string(c.attempt) : std::string("......."));
    EXPECT_EQ(g().word_list().WordCount(), c.words);
    // The attempt list is read, never written.
    EXPECT_EQ(ReadBytes(dir.File("tavik98.tk7")), list_before);
    if (c.answer == 0) {
      // Added to the dictionary, which then knows it without a question.
      Submit(c.attempt);
      EXPECT_EQ(host.Count("AjoutMot"), 1);
      EXPECT_EQ(Row(1), c.attempt);
    }
  }
}

// The list of the language and length is the one read, at the start and
// again when the settings change the language or the length.
TEST_F(EngineWordCheckTest, ListFollowsTheLanguageAndLength) {
  struct Case {
    const char* langage;
    const char* nombre;
    const char* hidden;
    const char* known;    // only in that language's list
    const char* unknown;  // only in the other's
  };
  const Case cases[] = {
      {"1", "7", "BALLONS", "PLAYING", "MANGEAS"},
      {"0", "7", "BALLONS", "MANGEAS", "PLAYING"},
      {"1", "6", "BALLON ", "HOUSES", "CHIENS"},
      {"0", "6", "BALLON ", "CHIENS", "HOUSES"},
  };
  LoadCapturingErrors(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.langage) + c.nombre);
    g().StopGame();
    g().SetSetting(&GameSettings::Langage, c.langage);
    g().SetSetting(&GameSettings::Nombre, c.nombre);
    g().ApplyWordLength(g().WordLength());
    host.log.clear();
    NewGameWith(c.hidden);
    Submit(c.known);
    EXPECT_EQ(host.Count("AjoutMot"), 0);
    host.add_word_answers = {1};
    Submit(c.unknown);
    EXPECT_EQ(host.Count("AjoutMot"), 1);
  }
}

// The hidden word still comes from the dictionary alone.
TEST_F(EngineWordCheckTest, HiddenWordsComeFromTheDictionaryAlone) {
  LoadCapturingErrors(true);
  const std::set<std::string> dictionary(words7.begin(), words7.end());
  for (int i = 0; i < 100; ++i) {
    g().StartWord();
    ASSERT_EQ(dictionary.count(m().Mot1), 1u) << m().Mot1;
  }
}

// A list that cannot be used leaves the game to the dictionary alone: no
// message box, one line on the standard error for the whole run, however
// often the dictionary is read again.
TEST_F(EngineWordCheckTest, UnusableListIsToldOnceAndTheGamePlaysOn) {
  struct Case {
    const char* what;
    std::string bytes;  // empty: no file at all
    const char* told;
  };
  const Case cases[] = {
      {"missing", "",
       "tavik98: tavik98.tk7 is missing; attempts are checked against the "
       "dictionary alone\n"},
      {"damaged", "PLAYING\nGIRAFON\n",
       "tavik98: tavik98.tk7 is damaged; attempts are "
       "checked against the dictionary alone\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteLists();
    RemoveFile(dir.File("tavik98.tk7"));
    if (!c.bytes.empty()) WriteBytes(dir.File("tavik98.tk7"), c.bytes);
    ::testing::internal::CaptureStderr();
    Load(1, false);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.told);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.fatal, std::nullopt);
    EXPECT_TRUE(g().attempt_list().empty());

    // Read again with the dictionary: nothing more is said.
    ::testing::internal::CaptureStderr();
    g().ApplyWordLength(7);
    g().ApplyWordLength(7);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    host.log.clear();
    NewGameWith("BALLONS");
    Submit("DOMAINE");
    EXPECT_EQ(host.Count("AjoutMot"), 0);
    Submit(kForm7);
    EXPECT_EQ(host.Count("AjoutMot"), 1);
  }
  // A list that is there says nothing.
  EXPECT_EQ(LoadCapturingErrors(true), "");
}

}  // namespace
}  // namespace tavik::test
