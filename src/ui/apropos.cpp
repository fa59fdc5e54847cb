// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/apropos.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "engine/game.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_keys.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/game_pictures.h"
#include "ui/modal.h"
#include "ui/placement.h"
#include "ui/twips.h"

namespace tavik::ui {
namespace {

// The dialog's size, in the units its control positions use: Picture4 ends at 2280 + 1905 = 4185
// across, leaving 207 to the right edge.
constexpr int kWidth = 4392;
// The lowest control, the frame Picture4, ends at 2925.
constexpr int kHeight = 3045;

// The label takes its size from the picture through adjustSize, so the caller must place it
// afterwards; centring relies on that size.
QLabel* PictureLabel(QWidget* parent, const char* name, const char* file) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setPixmap(GamePicture(QString::fromLatin1(file)));
  label->adjustSize();  // sized to its picture
  return label;
}

// Returns a sunken frame at a fixed place; pictures made with it as parent are then centred inside
// its border by CentreIn.
QFrame* FramedBox(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setGeometry(TwipsRect(left, top, width, height));
  return frame;
}

// Centres a picture inside its frame's border.
void CentreIn(QLabel* picture, const QFrame* frame) {
  // contentsRect leaves out the border. For a 100-pixel inside starting at x 2 and a 60-pixel
  // picture, x = 2 + (100 - 60) / 2 = 22.
  const QRect inside = frame->contentsRect();
  picture->move(inside.x() + (inside.width() - picture->width()) / 2,
                inside.y() + (inside.height() - picture->height()) / 2);
}

}  // namespace

// SetUpDialogFrame must run first: the title picture and Label2 are centred on width(), which
// holds the final size only after it.
Apropos::Apropos(const Game& game, QWidget* parent) : QDialog(parent), form_(game) {
  SetUpDialogFrame(this, {"Apropos", kWidth, kHeight});
  setFont(SansFont(7.8, true));
  setWindowTitle(Q(form_.Caption));

  Picture1_ = PictureLabel(this, "Picture1", "game_title");
  Picture1_->move(width() / 2 - Picture1_->width() / 2, TwipsToPixels(120));

  Label2_ = new QLabel(Q(form_.Label2), this);
  Label2_->setObjectName(QStringLiteral("Label2"));
  Label2_->setAlignment(Qt::AlignCenter);
  // Sizing must come before the move, since centring subtracts half of the label's own width.
  Label2_->adjustSize();  // sized to its text
  Label2_->move(width() / 2 - Label2_->width() / 2, TwipsToPixels(720));

  Picture2_ = FramedBox(this, "Picture2", 120, 1080, 2055, 1050);
  Picture5_ = PictureLabel(Picture2_, "Picture5", "about_picture5");
  CentreIn(Picture5_, Picture2_);
  Picture4_ = FramedBox(this, "Picture4", 2280, 1080, 1905, 1845);
  Picture3_ = PictureLabel(Picture4_, "Picture3", "game_miniature");
  CentreIn(Picture3_, Picture4_);

  OK_ = Place(new QPushButton(Q(form_.OK), this), QStringLiteral("OK"), 120, 2280, 2055, 615);
  OK_->setFont(SansFont(9.6));
  // Enter presses OK, whose click accepts; reject does nothing, so this button is the only way
  // out.
  OK_->setDefault(true);
  OK_->setFocus(Qt::OtherFocusReason);
  connect(OK_, &QPushButton::clicked, this, &QDialog::accept);

  // The pictures as a screen reader reads them; their frames only hold them.
  const bool english = SpeaksEnglish(game);
  // Only the three pictures get the Graphic role; their frames get none.
  for (QLabel* picture : {Picture1_, Picture5_, Picture3_}) {
    Traits(picture).role = QAccessible::Graphic;
  }
  SetName(Picture1_, QStringLiteral("Tavik 98"));
  SetName(Picture5_, Said(Say::kMarkedLettersAndBalls, english));
  SetName(Picture3_, Said(Say::kGameInMiniature, english));

  // Placed last, once every child exists and the size is final.
  CentreOverMainWindow(this, parent);
}

void ShowAbout(Game& game, QWidget* parent) {
  RunModal<Apropos>(game, parent);
}

}  // namespace tavik::ui
