// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/version.h"

#include <QPushButton>

#include "engine/game.h"
#include "windows/version.h"
#include "ui/colors.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_keys.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/game_pictures.h"
#include "ui/modal.h"
#include "ui/panel3d.h"
#include "ui/placement.h"
#include "ui/twips.h"

namespace tavik::ui {
namespace {

constexpr int kWidth = 7008;
constexpr int kHeight = 2568;
constexpr Colour kYellow = 0x0080FFFF;

}  // namespace

Version::Version(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
  // A fixed border without a title bar.
  SetUpDialogFrame(this, {.name = "Version",
                          .width = kWidth,
                          .height = kHeight,
                          .flags = Qt::Dialog | Qt::CustomizeWindowHint});

  Intro_ = Place(new Panel3D(this), QStringLiteral("Intro"), 240, 120, 6516, 612);
  Intro_->setBevel(Panel3D::Bevel::Inset);
  Intro_->setBevelWidth(2);
  Intro_->setFont(SansFont(24, true));
  Intro_->setCaption(Q(kVersionIntro));

  const struct { int left, width; } columns[3] = {{240, 1965}, {2520, 1995}, {4800, 1965}};
  const char* flags[2] = {"flag_fr_large", "flag_uk_large"};
  for (int i = 0; i < 2; ++i) {
    auto* flag = Place(new Panel3D(this), QStringLiteral("Drapeaux(%1)").arg(i), columns[i].left,
                       840, columns[i].width, 1110);
    flag->setBevel(Panel3D::Bevel::None);
    flag->setPicture(GamePicture(QString::fromLatin1(flags[i])));
    connect(flag, &Panel3D::clicked, this, [this, i] { Choose(i); });
    Drapeaux_[i] = flag;
  }
  Fond2_ = Place(new Panel3D(this), QStringLiteral("Fond(2)"), columns[2].left, 840,
                 columns[2].width, 1110);
  Fond2_->setBevel(Panel3D::Bevel::None);
  Fond2_->setBackColor(ColorFromBgr(kYellow));
  connect(Fond2_, &Panel3D::clicked, this, [this] { Choose(2); });
  auto* globe = new Panel3D(Fond2_);
  globe->setObjectName(QStringLiteral("Drapeaux(2)"));
  globe->resize(TwipsToPixels(1524), TwipsToPixels(888));
  globe->setBevel(Panel3D::Bevel::None);
  globe->setBackColor(ColorFromBgr(kYellow));
  globe->setPicture(GamePicture(QStringLiteral("globe")));
  // Centred in its yellow box.
  globe->move((Fond2_->width() - globe->width()) / 2, (Fond2_->height() - globe->height()) / 2);
  connect(globe, &Panel3D::clicked, this, [this] { Choose(2); });
  Drapeaux_[2] = globe;

  for (int i = 0; i < 3; ++i) {
    auto* button =
        Place(new QPushButton(Q(kVersionChoix[i]), this), QStringLiteral("Choix(%1)").arg(i),
              columns[i].left, 2040, columns[i].width, 375);
    button->setFont(SansFont(9.6, true));
    connect(button, &QPushButton::clicked, this, [this, i] { Choose(i); });
    Choix_[i] = button;
  }

  // Asked before the game has a language: its name is said in both. The
  // title is read by a screen reader and a task bar, though no title bar
  // shows it.
  const QString name = Said(Say::kLanguageChoice, false) + QStringLiteral(" / ") +
                       Said(Say::kLanguageChoice, true);
  setWindowTitle(name);
  setAccessibleName(name);
  // The flags and the yellow box are pressed as their buttons are, and
  // named by them; the globe lies inside its box.
  for (int i = 0; i < 2; ++i) MakePanelButton(Drapeaux_[i]);
  MakePanelButton(Fond2_);
  const std::array<Panel3D*, 3> pictures = {Drapeaux_[0], Drapeaux_[1], Fond2_};
  for (int i = 0; i < 3; ++i) {
    SetName(pictures[i], Labelled(Said(Say::kFlag, i == 1), Choix_[i]->text(), i == 1));
  }
  HideFromTree(globe);
  CentreOverMainWindow(this, parent);
}

void Version::Choose(int choice) {
  if (ChooseLanguage(game_, choice)) accept();
}

void Version::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // Behind the buttons, across the whole width.
  PaintButtonGrooves(this, 0, kWidth, 2160);
}

void ShowLanguageChoice(Game& game, QWidget* parent) {
  RunModal<Version>(game, parent);
}

}  // namespace tavik::ui
