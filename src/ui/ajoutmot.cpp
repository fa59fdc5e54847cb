// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ajoutmot.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "engine/game.h"
#include "ui/colors.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_keys.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/modal.h"
#include "ui/panel3d.h"
#include "ui/placement.h"
#include "ui/twips.h"
#include "ui/zizadi95.h"

namespace tavik::ui {
namespace {

constexpr int kWidth = 4728;
constexpr int kHeight = 2196;
// Right of and below the main window's centre, so that the board stays seen.
constexpr int kRightOfCentre = 350;
constexpr int kBelowCentre = 50;

}  // namespace

AjoutMot::AjoutMot(Game& game, QWidget* parent) : QDialog(parent), form_(game) {
  // A title and no buttons of its own: it closes only through Yes and No.
  SetUpDialogFrame(this, {"AjoutMot", kWidth, kHeight});
  english_ = SpeaksEnglish(game);
  setWindowTitle(Q(form_.Caption));
  setCursor(Qt::ArrowCursor);

  Fond_ = Place(new QGroupBox(Q(form_.Fond), this), QStringLiteral("Fond"), 120, 120, 4455, 1455);
  Fond_->setFont(SansFont(9.6));

  AddLetterCells(Fond_, 360, Relief_, Saisie1_);

  NbMots_ = Place(new Panel3D(Fond_), QStringLiteral("NbMots"), 120, 1080, 4212, 240);
  NbMots_->setBevel(Panel3D::Bevel::Inset);
  NbMots_->setFillColor(ColorFromBgr(form_.NbMots.fill_colour));
  // A bar that only moves while the word is written: nothing to read.
  HideFromTree(NbMots_);

  OKAY_ = Place(new QPushButton(Q(form_.OKAY), this), QStringLiteral("OKAY"), 720, 1680, 1215, 375);
  OKAY_->setDefault(true);
  Annuler_ = Place(new QPushButton(Q(form_.Annuler), this), QStringLiteral("Annuler"), 2760, 1680,
                   1215, 375);
  connect(OKAY_, &QPushButton::clicked, this, &AjoutMot::ClickYes);
  connect(Annuler_, &QPushButton::clicked, this, &AjoutMot::ClickNo);

  // A click on the frame, the bar or a letter cell gives the focus back to Yes.
  Fond_->installEventFilter(this);
  NbMots_->installEventFilter(this);
  for (int k = 0; k < 7; ++k) {
    Relief_[k]->installEventFilter(this);
    Saisie1_[k]->installEventFilter(this);
  }

  Render();
  OKAY_->setFocus(Qt::OtherFocusReason);
  CentreOverMainWindow(this, parent, kBelowCentre);
  move(x() + TwipsToPixels(kRightOfCentre), y());
}

void AjoutMot::Render() {
  for (int k = 0; k < 7; ++k) Saisie1_[k]->setText(Q(form_.Saisie1[k]));
  Relief_[6]->setVisible(form_.Relief6Visible);
  NameLetterCells(Relief_, Saisie1_, english_);
  NbMots_->setFill(form_.NbMots.fill_style == kFillNone ? Panel3D::Fill::None
                                                        : Panel3D::Fill::LeftToRight);
  NbMots_->setFillPercent(form_.NbMots.percent);
  FitCaptions(this);
}

void AjoutMot::ClickYes() {
  form_.Yes([this](int) {
    Render();
    NbMots_->repaintNow();
  });
  Render();
  answer_ = kAddWordYes;
  done(QDialog::Accepted);
}

void AjoutMot::ClickNo() {
  answer_ = form_.No();
  done(QDialog::Rejected);
}

bool AjoutMot::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) OKAY_->setFocus(Qt::MouseFocusReason);
  return QDialog::eventFilter(watched, event);
}

void AjoutMot::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    OKAY_->setFocus(Qt::ActiveWindowFocusReason);
  }
}

void AjoutMot::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  OKAY_->setFocus(Qt::OtherFocusReason);
}

void AjoutMot::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  PaintButtonGrooves(this, -120, 5880, 1800);
}

int16_t AskAddWord(Game& game, QWidget* parent) {
  // The board is covered and the message panel reads "Word unknown !" while
  // the question is open: show that before the nested loop starts.
  if (auto* main_window = qobject_cast<Zizadi95*>(parent)) {
    main_window->Render(Zizadi95::Paint::kNow);
  }
  ModalDialog<AjoutMot> dialog(game, parent);
  dialog.exec();
  return dialog ? dialog->answer() : kAddWordNo;
}

}  // namespace tavik::ui
