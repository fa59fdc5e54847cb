// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the game: the names of the controls the game
// paints itself (board cells, ball cells, on-screen keys, displays, palette
// cells) and the sentences that tell what just happened. French or English,
// as the game's own texts are. The words live here, beside the windows that
// use them, rather than among the game's numbered texts: none of them is
// shown on the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/announcement.h"
#include "engine/model.h"

namespace tavik {

enum class Say {
  kRow,     // "row"
  kLetter,  // "letter"
  kEmpty,   // an empty cell
  kToFind,  // a letter not found yet
  kWellPlaced,
  kBadlyPlaced,
  kAbsentOne,  // "absent"
  kAllWellPlaced,
  kYourWord,  // the input row
  kBallGrid,
  kColumn,
  kBall,
  kBallOfFullLine,
  kBlackBall,
  kSecondsLeft,
  kNoCountdown,
  kWordCheckOn,
  kWordCheckOff,
  kSoundsOn,
  kSoundsOff,
  kRankIndicator,
  kRankNone,
  kRankPlace,
  kKeyBackspace,
  kKeyEnter,
  kKeyClear,
  kKey,
  kHiddenKey,
  kAnnouncements,
  kUnknownWord,
  kTimeOut,
  kWordFound,
  kWordMissed,
  kBallDrawn,
  kBlackBallDrawn,
  kBonus,
  kGameOver,
  kShortcut,
  kPalette,
  kColour,
  kBackgroundChosen,
  kWhite,
  kVeryLightGrey,
  kLightGrey,
  kGrey,
  kDarkGrey,
  kBlack,
  kRed,
  kOrange,
  kYellow,
  kGreen,
  kCyan,
  kBlue,
  kPurple,
  kPink,
  kPale,
  kLight,
  kDeep,
  kDark,
  kVeryDark,
  kFrench,
  kEnglish,
  kFlag,
  kSoundFile,
  kPlayTheSound,
  kChooseTheFile,
  kSoundsSwitch,
  kTimeToThinkBar,
  kWordLengthBar,
  kTimeToThinkValue,
  kWordLengthValue,
  kScoresTable,
  kRank,
  kName,
  kScore,
  kWords,
  kDate,
  kLetterKey,
  kWordBeingTyped,
  kNoAction,
  kCommandBar,
  kOnScreenKeyboard,
  kTypingHelp,
  kDrive,
  kFolders,
  kSoundFiles,
  // The dialogs' groups and pictures without a caption.
  kAddOrDelete,
  kMarkedLettersAndBalls,
  kGameInMiniature,
  kLanguageChoice,
  kVerticalScrollBar,
  kHorizontalScrollBar,
  kBoard,
  kAttemptLost,
  kToPlay,
  kCount  // the number of texts, not a text
};

// The text in the game's language.
const std::string& Spoken(Say id, bool english);

// "label: value", with the space French puts before the colon.
std::string LabelValue(std::string_view label, std::string_view value, bool english);

// A board cell, row and column counted from 1: "row 2, letter 3: R, well
// placed". `marked` says whether the row has been evaluated; a letter of a
// row still to play is "R" alone, a dot is a letter to find.
std::string BoardCellName(int row, int column, std::string_view letter, Marker marker, bool marked,
                          bool english);

// The marks of an attempt in one sentence, each letter with its place and
// mark in order: "1 A absent, 2 C badly placed, 3 R badly placed, ...".
std::string AttemptSentence(const Announcement& attempt, bool english);

// A row of the board as the board key tells it.
struct SpokenRow {
  enum class State {
    kMarked,  // evaluated: each letter with its mark
    kLost,    // lost to the clock or an unknown word: no marks
    kToPlay,  // the row of the attempt running: the letters known
  };
  State state = State::kMarked;
  // The cells, one letter each ("." a letter to find); `marks` as in an
  // announcement.
  std::vector<std::string> letters;
  std::vector<int16_t> marks;
};

// The board row by row: "row 1: 1 E well placed, ... row 2: attempt lost.
// row 3, to play: 1 A, 5 O"; "Board: empty" before any row was played.
std::string BoardSentence(const std::vector<SpokenRow>& rows, bool english);

// Any announcement in one sentence.
std::string AnnouncementText(const Announcement& announcement, bool english);

// A ball cell, row and column counted from 1: "Ball grid, row 1, column 2: ball".
std::string BallCellName(int row, int column, BallPicture picture, bool english);

// The common name of a colour: "white", "light blue", "very dark green"...
std::string ColourName(Colour colour, bool english);

// A palette cell, counted from 1: "Colour 5: pale green".
std::string PaletteCellName(int number, Colour colour, bool english);

// An on-screen key by the letter it types or what it does.
std::string KeyName(int key, std::string_view caption, bool english);

// The name of the rank indicator from the number of red squares of the logo.
std::string RankIndicatorName(int red_squares, bool english);

}  // namespace tavik
