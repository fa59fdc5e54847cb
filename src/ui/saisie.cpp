// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/saisie.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

#include "engine/game.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_keys.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/modal.h"
#include "ui/placement.h"
#include "ui/typed_key.h"

namespace tavik::ui {
namespace {

// The window's size, handed to SetUpDialogFrame in the same units as the placements below.
constexpr int kWidth = 4128;
constexpr int kHeight = 1656;

}  // namespace

// The model is given a callback for a key it refuses: each call adds one to beeps_, which beeps()
// reports, and sounds the system bell.
Saisie::Saisie(Game& game, QWidget* parent)
    : QDialog(parent), form_(game, [this] {
        ++beeps_;
        QApplication::beep();
      }) {
  SetUpDialogFrame(this, {"Saisie", kWidth, kHeight});
  // Read once here; each Render names the letter cells in this language.
  english_ = SpeaksEnglish(game);
  setFont(SansFont(7.8, true));
  setWindowTitle(Q(form_.Caption));
  // The window itself takes every key: none of its controls takes the focus.
  setFocusPolicy(Qt::StrongFocus);

  Fond_ = Place(new QGroupBox(Q(form_.Fond), this), QStringLiteral("Fond"), 120, 120, 3855, 1335);
  Fond_->setFont(SansFont(9.6));
  Fond_->setFocusPolicy(Qt::NoFocus);
  // Fills Relief_ and Saisie1_ with one cell per possible letter, which Render then indexes up to
  // kMaxLetters.
  AddLetterCells(Fond_, 480, Relief_, Saisie1_);

  Render();
  setFocus(Qt::OtherFocusReason);
  CentreOverMainWindow(this, parent);
}

void Saisie::Render() {
  for (int i = 0; i < SaisieModel::kMaxLetters; ++i) Saisie1_[i]->setText(Q(form_.Saisie1[i]));
  NameLetterCells(Relief_, Saisie1_, english_);
  FitCaptions(this);
}

void Saisie::keyPressEvent(QKeyEvent* event) {
  // A held key repeats its press; only the first press of a stroke goes on, so one stroke gives
  // one letter at most.
  if (key_repeats_.IsRepeatedPress(event)) return;
  const int code = TypedCode(event, ControlCharacters::kAll);
  if (code < 0) return;  // a key that types nothing
  // KeyPress returns true once the name is accepted; the cells are shown anew first, so the last
  // letter is drawn before the dialog closes.
  const bool accepted = form_.KeyPress(code);
  Render();
  if (accepted) done(QDialog::Accepted);
}

void Saisie::keyReleaseEvent(QKeyEvent* event) {
  key_repeats_.IsRepeatedPress(event);  // notes the release
  // Only a real release reaches the model; the releases of auto-repeat do not.
  if (!event->isAutoRepeat()) form_.KeyRelease();
}

std::string AskPlayerName(Game& game, QWidget* parent) {
  ModalDialog<Saisie> dialog(game, parent);
  dialog.exec();
  // When the dialog no longer exists after exec, the name returned is empty.
  return dialog ? dialog->form().Name : std::string();
}

}  // namespace tavik::ui
