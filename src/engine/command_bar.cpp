// SPDX-License-Identifier: GPL-3.0-or-later
// The command bar: its three states, the hover effect, the commands, and the
// two indicator icons of the main window.
#include "engine/game.h"
#include "text/numbers.h"
#include "text/paths.h"
#include "text/text_table.h"

namespace tavik {
namespace {

// Changes only the text colour and the picture; the pairs used below are 3/4, 5/6 and 7/8, enabled
// then disabled.
void Enable(CommandButton& button, bool enabled, int icon) {
  button.fore = enabled ? kBlack : kDisabledGrey;
  button.icon = icon;
}

}  // namespace

void Game::SetCommandBarState(CommandBarState state) {
  model_.BarState = state;
  auto& b = model_.Bouton;
  switch (state) {
    // The idle bar offers a new game and enables settings, dictionary and sound commands.
    case CommandBarState::kIdle:
      b[0].caption = Local(TextId::kNewGame);
      b[0].icon = 0;
      Enable(b[1], true, 3);
      Enable(b[3], true, 5);
      Enable(b[4], true, 7);
      break;
    case CommandBarState::kWordInPlay:
      b[0].caption = Local(TextId::kStopGame);
      b[0].icon = 1;
      // While a word is played, settings, dictionary and sound commands are greyed out.
      Enable(b[1], false, 4);
      Enable(b[3], false, 6);
      Enable(b[4], false, 8);
      break;
    case CommandBarState::kBetweenWords:
      // The settings command stays as it was: disabled since the word start.
      b[0].caption = Local(TextId::kStopSave);
      b[0].icon = 2;
      Enable(b[3], true, 5);
      Enable(b[4], true, 7);
      break;
  }
}

void Game::HoverButton(int index) {
  // Out-of-range indexes, the button already raised and disabled buttons change nothing.
  if (index < 0 || index >= kCommandButtons) return;
  if (index == model_.HoveredButton || !model_.Bouton[index].enabled()) return;
  // The new button is raised before the previous one is flattened, so at most one button stays
  // raised.
  model_.Bouton[index].bevel = kBevelRaised;
  if (model_.HoveredButton != kNoHoveredButton) {
    model_.Bouton[model_.HoveredButton].bevel = kBevelNone;
  }
  model_.HoveredButton = static_cast<int16_t>(index);
}

void Game::UnhoverButtons() {
  // Returning here keeps kNoHoveredButton from being used as an index.
  if (model_.HoveredButton == kNoHoveredButton) return;
  model_.Bouton[model_.HoveredButton].bevel = kBevelNone;
  model_.HoveredButton = kNoHoveredButton;
}

void Game::RunCommand(int index) {
  if (index < 0 || index >= kCommandButtons || !model_.Bouton[index].enabled()) return;
  CommandButton& button = model_.Bouton[index];
  // The inset bevel is painted at once, so the press shows before a modal dialog or a long action
  // holds the window.
  button.bevel = kBevelInset;
  host_.Repaint();
  switch (index) {
    // Button 0 starts a game from the idle bar and stops it from either other state; it returns
    // before the common bevel reset.
    case 0:
      if (model_.BarState == CommandBarState::kIdle) {
        StartNewGame();
      } else {
        StopGame();
      }
      return;
    case 1: {
      // Nombre and Langage are read before the dialog, unreadable text counting as 0, so a change
      // can be seen after it; the word length is applied again only then, for example Nombre 6 to
      // 7.
      const int16_t nombre = ToInt16(view_.nombre).value_or(0);
      const int16_t langage = ToInt16(view_.langage).value_or(0);
      host_.OpenDialog(Dialog::kSettings);
      button.bevel = kBevelNone;
      // The language is applied after every settings dialog, changed or not.
      ApplyLanguage();
      if (ToInt16(view_.nombre).value_or(0) != nombre ||
          ToInt16(view_.langage).value_or(0) != langage) {
        ApplyWordLength(WordLength());
      }
      return;
    }
    case 2:
      // NouvScore is set to "0" before the score window opens, since that window frames NouvScore.
      model_.NouvScore = "0";
      host_.ShowScores();
      break;
    case 3:
      host_.OpenDialog(Dialog::kDictionaryManager);
      break;
    case 4:
      host_.OpenDialog(Dialog::kSoundSettings);
      break;
    case 5:
      host_.OpenDialog(Dialog::kAbout);
      break;
    case 6: {
      // The help file is picked by the English flag and sought in the data folder; when the viewer
      // cannot start, the reinstall message comes in the interface language.
      const std::string path = DataPath(
          model_.Repertoire, view_.english ? kHelpFileEnglish : kHelpFileFrench);
      if (!host_.StartHelpViewer(path)) {
        host_.ShowMessage(ReinstallMessage(TextId::kHelpFileMissing, settings_.Langage), "",
                          kStyleStop);
      }
      break;
    }
  }
  button.bevel = kBevelNone;
}

void Game::OnRegClick(int index) {
  // Reg 0 and 1 act only while button 1 is enabled, which SetCommandBarState denies while a word
  // is in play. Reg 0 writes MotExistant "0" and sets Reg[1]; Reg 1 writes "1" and clears it. The
  // coefficient is recomputed because it depends on the word check.
  if ((index == 0 || index == 1) && model_.Bouton[1].enabled()) {
    SetSetting(&GameSettings::MotExistant, index == 0 ? "0" : "1");
    model_.Reg[1] = index == 0;
    ComputeScoreCoefficient();
  } else if (index == 2 || index == 3) {
    // Reg 2 turns sounds on (ActivationSons 0) and sets Reg[3]; Reg 3 turns them off. These are
    // not tied to the bar state.
    model_.Reg[3] = index == 2;
    ChangeSettings([index](GameSettings& s) { s.ActivationSons = index == 2 ? 0 : 1; });
  }
  // The settings file is written after every click, even one that changed nothing.
  StoreSettings();
}

bool Game::StoreSettings(CheckBoxFields check_boxes) {
  if (SaveSettings(model_.Repertoire, settings_, check_boxes)) return true;
  // A full disk or a read-only folder: the next start would bring the old
  // settings back, so the player is told as for every other write.
  host_.ShowMessage(ReinstallMessage(TextId::kWriteFailure, settings_.Langage), "", kStyleStop);
  return false;
}

}  // namespace tavik
