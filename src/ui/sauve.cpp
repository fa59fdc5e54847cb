// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sauve.h"

#include <QLabel>
#include <QPushButton>

#include "engine/game.h"
#include "ui/dialog_frame.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/game_pictures.h"
#include "ui/message_box.h"
#include "ui/modal.h"
#include "ui/placement.h"
#include "ui/twips.h"

namespace tavik::ui {
namespace {

// The window's size, handed to SetUpDialogFrame in the same units as the placements below.
constexpr int kWidth = 4956;
constexpr int kHeight = 2808;

// Places a label holding a game picture at a point given in twips and sizes it to the picture; the
// result goes to the caller's field.
QLabel* Picture(QWidget* parent, const char* name, const char* file, int left, int top) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setPixmap(GamePicture(QString::fromLatin1(file)));
  label->move(TwipsToPixels(left), TwipsToPixels(top));
  label->adjustSize();  // sized to its picture
  // The message tells all: the pictures only adorn it.
  HideFromTree(label);
  return label;
}

}  // namespace

// The mode goes to the model, which sets the message and, for each button, its caption, whether it
// shows and whether it is the default.
Sauve::Sauve(Game& game, int16_t save_prompt_mode, QWidget* parent)
    : QDialog(parent), form_(game, save_prompt_mode) {
  SetUpDialogFrame(this, {"Sauve", kWidth, kHeight});
  setWindowTitle(Q(form_.Caption));

  Picture1_ = Picture(this, "Picture1", "game_miniature", 240, 240);
  // A box of its own size, the icon in its top left corner.
  Picture2_ = Picture(this, "Picture2", "disc_drive", 3360, 240);
  // Resized after adjustSize, so the box has this fixed size whatever the picture's size.
  Picture2_->resize(TwipsToPixels(495), TwipsToPixels(495));
  Picture2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Message_ = Place(new QLabel(MessageBoxText(Q(form_.Message)), this), QStringLiteral("Message"),
                   2400, 1080, 2535, 855);
  Message_->setFont(SansFont(9.6));
  Message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // One entry per button: the field that receives it, the model button it shows, its object name
  // and its left edge; all three share the same top, width and height.
  const struct {
    QPushButton** button;
    const SauveButton* model;
    const char* name;
    int left;
  } buttons[3] = {{&Oui_, &form_.Oui, "Oui", 2280},
                  {&OK_, &form_.OK, "OK", 2880},
                  {&Non_, &form_.Non, "Non", 3720}};
  for (const auto& b : buttons) {
    auto* button = Place(new QPushButton(Q(b.model->caption), this), QString::fromLatin1(b.name),
                         b.left, 2280, 1095, 375);
    button->setVisible(b.model->visible);
    button->setDefault(b.model->is_default);
    *b.button = button;
  }
  // A click goes to the model first; the dialog closes only if the model has set Closed, so a
  // click may leave it open.
  connect(Oui_, &QPushButton::clicked, this, [this] {
    form_.ClickOui();
    if (form_.Closed) accept();
  });
  connect(Non_, &QPushButton::clicked, this, [this] {
    form_.ClickNon();
    if (form_.Closed) accept();
  });
  connect(OK_, &QPushButton::clicked, this, [this] {
    form_.ClickOK();
    if (form_.Closed) accept();
  });
  (form_.Oui.is_default ? Oui_ : OK_)->setFocus(Qt::OtherFocusReason);
  // Centred on the screen, not on the main window.
  CentreOnScreen(this, parent);
}

void Sauve::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // Drawn after the dialog's own painting, so the grooves lie over its background.
  PaintButtonGrooves(this, 0, 5120, 2400);
}

int16_t ShowSaveWindow(Game& game, int16_t save_prompt_mode, QWidget* parent) {
  RunModal<Sauve>(game, save_prompt_mode, parent);
  // RunModal gives back nothing that is used here: the answer goes through the game's state. Only
  // kSaveQuestion reads it, as RestoreChosen; every other mode returns 0.
  return save_prompt_mode == kSaveQuestion ? game.state().RestoreChosen : int16_t{0};
}

}  // namespace tavik::ui
