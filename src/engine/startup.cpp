// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, activation and close of the main window, and what the settings,
// the language and the word length change on it.
#include <iostream>

#include "engine/game.h"
#include "text/numbers.h"
#include "text/paths.h"
#include "text/text_table.h"

namespace tavik {
namespace {

constexpr int kWindowWidth = 7560;
// Window heights over the frame's minimum, with and without the keyboard.
constexpr int kHeightWithKeyboard = 7150;
constexpr int kHeightWithoutKeyboard = 5740;
// Taken off the host's minimum window height before a keyboard height is added.
constexpr int kFrameAllowance = 384;

// The captions ApplyLanguage sets.
struct Caption {
  int button;  // Bouton index, or -1
  int titre;   // TitreFond index, or -1
  TextId text;
};
// Each entry sets a Bouton caption, a TitreFond caption, or both; an index of -1 skips that side.
constexpr Caption kCaptions[] = {
    {1, -1, TextId::kAdjustments}, {2, -1, TextId::kScores}, {3, -1, TextId::kDictionary},
    {4, -1, TextId::kSounds},      {5, -1, TextId::kAbout},  {6, -1, TextId::kHelp},
    {-1, 0, TextId::kTime},        {-1, 3, TextId::kResult}, {-1, 4, TextId::kWords},
    {-1, 5, TextId::kFailures},    {-1, 6, TextId::kRules},  {-1, 8, TextId::kSoundsTitle},
};

}  // namespace

// Key tables come before the layout, and settings are installed and applied before the layout,
// language and length read view_. A failed settings load goes to host_.Fatal. The window is
// centred: a 15360-twip screen and a 7560 width give Left 3900. Langage 5 opens the language
// dialog with the busy pointer lifted. The word length loads its dictionary and score table last.
void Game::OnLoad() {
  state_.StartSoundPlayed = 0;
  state_.KeyGuard = 0;
  model_.Repertoire = host_.WorkingDirectory();
  state_.WindowNormal = 1;
  state_.ScoreEntryPending = 0;
  host_.SetBusyPointer(true);
  BuildKeyTables();

  auto loaded = LoadSettings(model_.Repertoire, model_.Repertoire, host_.DecimalSeparator());
  if (!loaded) host_.Fatal(SettingsFatalMessage());
  ChangeSettings([&](GameSettings& s) { s = std::move(*loaded); });
  ApplySettings();

  ApplyKeyboardLayout();
  if (!host_.IsMaximized()) model_.Width = kWindowWidth;
  const ScreenSize screen = host_.Screen();
  model_.Left = (screen.width - model_.Width) / 2;
  model_.Top = (screen.height - model_.Height) / 2;

  if (view_.langage == 5) {
    host_.SetBusyPointer(false);
    host_.OpenDialog(Dialog::kLanguageChoice);
    host_.SetBusyPointer(true);
  }
  ApplyLanguage();
  ApplyWordLength(WordLength());
  BuildBoardTables();
}

// The start sound plays only at the first activation, guarded by StartSoundPlayed. KeyGuard and
// the key font sizes are reset at each activation.
void Game::OnActivate() {
  state_.KeyGuard = 0;
  if (state_.StartSoundPlayed == 0) {
    PlayEventSound(kSoundBeginning);
    state_.StartSoundPlayed = 1;
  }
  for (int key = 1; key <= 27; ++key) model_.Key[key].font_size = 12;
  model_.Key[kKeyBackspace].font_size = 14;
  model_.Key[kKeyEnter].font_size = 16;
  model_.Key[kKeyClear].font_size = 22;
}

void Game::OnCloseRequest() {
  PlayEventSound(kSoundEnd);
}

// WindowNormal drops to 0 only when the window is minimized during an attempt. A game ended
// meanwhile sets ScoreEntryPending, and the score entry then runs at the restore. Other resizes
// change nothing.
void Game::OnResize() {
  if (state_.WindowNormal == 1 && state_.InputOpen == 1) {
    state_.WindowNormal = 0;  // minimized during an attempt
  } else if (state_.WindowNormal == 0) {
    state_.WindowNormal = 1;  // restored
    if (state_.ScoreEntryPending == 1) {
      state_.ScoreEntryPending = 0;
      RecordNewScore();
    }
  }
}

// Colours left unset fall back to the design colours. Reg(1) covers Reg(0) when word check is off,
// and Reg(3) shows unless sounds are on (ActivationSons 1).
void Game::ApplySettings() {
  model_.Reg[1] = !view_.word_check;
  model_.BackColour = static_cast<Colour>(view_.back_colour.value_or(kDesignBackColour));
  ComputeScoreCoefficient();
  ApplyKeyboardVisibility();
  model_.BasGrilleColour = static_cast<Colour>(view_.keyboard_colour.value_or(kBlue));
  model_.Reg[3] = settings_.ActivationSons != 1;
}

// A maximized window keeps its height. A minimum of 500 gives 116 + 7150 = 7266 with the keyboard;
// a difference outside int16 counts as 0.
void Game::ApplyKeyboardVisibility() {
  if (host_.IsMaximized()) return;
  const int h = ToInt16(host_.MinimumWindowHeight() - kFrameAllowance).value_or(0);
  const bool shown = view_.keyboard_shown;
  model_.Height = h + (shown ? kHeightWithKeyboard : kHeightWithoutKeyboard);
  model_.BasGrilleVisible = shown;
}

void Game::ApplyLanguage() {
  auto& b = model_.Bouton;
  b[0].icon = 0;
  b[1].icon = 3;
  b[3].icon = 5;
  b[4].icon = 7;
  for (const Caption& c : kCaptions) {
    const std::string& text = Text(c.text, view_.english);
    if (c.button >= 0) b[c.button].caption = text;
    if (c.titre >= 0) model_.TitreFond[c.titre] = text;
  }
  model_.TitreSaisie = Text(TextId::kYourWord, view_.english);
  // Bouton(0) follows the state of the bar, which is idle whenever this runs.
  SetCommandBarState(model_.BarState);
  model_.Caption = std::string("Tavik 98 - ") + " 3.0 -";
}

void Game::ApplyWordLength(int length) {
  host_.SetBusyPointer(true);
  ResetBoard();
  const Colour seventh = length == 7 ? kLightGrey : kBlack;
  for (int row = 0; row <= kRows; ++row) model_.Relief[7 * row + 6].back = seventh;

  model_.NomFichier = DataPath(model_.Repertoire, DictionaryFileName(settings_.Langage, length));
  model_.NomSCO = DataPath(model_.Repertoire, ScoreFileName(length));

  auto table = LoadScoreTable(model_.NomSCO);
  if (!table) host_.Fatal(ReinstallMessage(TextId::kScoreFileMissing, settings_.Langage));
  scores_ = *table;

  LoadResult result = LoadResult::kMissing;
  WordList list;
  list.length = length;
  const std::string attempts_name = AttemptListFileName(settings_.Langage, length);
  AttemptListRead attempts_read = AttemptListRead::kMissing;
  const std::string title = Local(TextId::kLoadingDictionary) + (length == 6 ? " 6" : " 7");
  // The attempt list is read only after the dictionary loads. words_ is replaced only after both
  // fatal checks pass.
  host_.RunLoadingWindow(title, [&](const Progress& progress) {
    result = LoadDictionary(model_.NomFichier, length, list, progress);
    if (result == LoadResult::kLoaded) {
      attempts_read =
          LoadAttemptList(DataPath(model_.Repertoire, attempts_name), length, attempts_);
    }
  });
  if (result == LoadResult::kMissing)
    host_.Fatal(ReinstallMessage(TextId::kDictionaryFileMissing, settings_.Langage));
  if (result == LoadResult::kIncorrect)
    host_.Fatal(ReinstallMessage(TextId::kDictionaryFileIncorrect, settings_.Langage));
  words_ = std::move(list);
  // Without its attempt list the game checks attempts against the
  // dictionary alone; the player is not stopped for it.
  if (attempts_read != AttemptListRead::kRead && !attempt_list_reported_) {
    attempt_list_reported_ = true;
    std::cerr << "tavik98: " << attempts_name
              << (attempts_read == AttemptListRead::kMissing ? " is missing" : " is damaged")
              << "; attempts are checked against the dictionary alone\n";
  }

  // Index of each board row's last letter cell: length 6, row 2 gives 7 × 2 + 5 = 19.
  for (int row = 0; row < kRows; ++row) {
    state_.RowLast[row] = static_cast<int16_t>(7 * row + length - 1);
  }
  host_.SetBusyPointer(false);
}

}  // namespace tavik
