// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scores.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "engine/game.h"
#include "ui/colors.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_keys.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/message_box.h"
#include "ui/modal.h"
#include "ui/panel3d.h"
#include "ui/placement.h"
#include "ui/scores_access.h"
#include "ui/twips.h"

namespace tavik::ui {
namespace {

// The window's size, handed to SetUpDialogFrame in the same units as the placements below.
constexpr int kWidth = 7236;
constexpr int kHeight = 4332;
// Colours in the order ColorFromBgr reads them: the background shared by the titles and the
// columns, and the colour of the titles' text and of the new score's frame.
constexpr Colour kTableBack = 0x00C0FFFF;
constexpr Colour kBlueText = 0x00FF0000;
// Handed to CentreOverMainWindow as the offset from the main window's centre.
constexpr int kBelowCentre = 500;
// In twips: the frame's left edge inside its column and the offset added to each row's top in
// paintEvent, so that row text and frame share one origin.
constexpr int kFrameLeft = 30;
constexpr int kFrameHeight = 255;
constexpr int kFrameBorder = 2;  // pixels of the blue frame's line

// Places in twips for one column of the table: its title, its painted rows, and the width of the
// frame drawn over a new score.
struct ColumnPlace {
  int titre_left;
  int titre_width;
  int column_left;
  int column_width;
  int frame_width;
};
constexpr std::array<ColumnPlace, kScoreColumns> kColumns = {{
    {120, 1932, 120, 1932, 1890},
    {2160, 1452, 2160, 1452, 1410},
    {3720, 852, 3708, 852, 810},
    {4680, 852, 4680, 852, 810},
    {5640, 1452, 5640, 1452, 1410},
}};

}  // namespace

ScoreColumn::ScoreColumn(QWidget* parent) : QWidget(parent) {
  setFont(SansFont(12, true));
}

void ScoreColumn::setCaption(const QString& caption) {
  // An unchanged caption causes no repaint.
  if (caption == caption_) return;
  caption_ = caption;
  update();
}

QStringList ScoreColumn::rows() const {
  // Each row ends with a carriage return, so the split leaves an empty last piece, which is
  // dropped: "A\rB\r" gives A and B, and an empty caption gives no rows at all.
  QStringList rows = caption_.split(QLatin1Char('\r'));
  if (!rows.isEmpty() && rows.last().isEmpty()) rows.removeLast();
  return rows;
}

void ScoreColumn::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ColorFromBgr(kTableBack));
  qDrawShadePanel(&painter, rect(), palette(), true, 1);
  painter.setPen(Qt::black);
  painter.setFont(rowFont());
  const QStringList lines = rows();
  for (int row = 0; row < lines.size(); ++row) {
    // Row r is laid out from twips alone, with its top at r * kScoreRowTwips + kFrameLeft and a
    // height of kFrameHeight, so that it matches the frame Render places at FrameTop.
    const QRect line(0, TwipsToPixels(row * kScoreRowTwips + kFrameLeft), width(),
                     TwipsToPixels(kFrameHeight));
    painter.drawText(line, Qt::AlignCenter, lines[row]);
  }
}

QFont ScoreColumn::rowFont() const {
  // The widest row sets the size for the whole column.
  QFont fitted = font();
  // Each fit starts from the font of the rows before it, so the size only shrinks and the widest
  // row decides it for the whole column.
  for (const QString& row : rows()) fitted = FittingFont(fitted, row, rowRoom());
  return fitted;
}

void ScoreColumn::setRowRoom(int pixels) {
  if (pixels == row_room_) return;
  row_room_ = pixels;
  update();
}

int ScoreColumn::rowRoom() const {
  // A negative room means setRowRoom was never called.
  return row_room_ >= 0 ? row_room_ : width() - 2;  // a pixel of bevel each side
}

RowFrame::RowFrame(QWidget* parent) : QWidget(parent) {
  // Clicks pass through to the column beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RowFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A border of two pixels, kept inside the control; no fill.
  painter.setPen(
      QPen(ColorFromBgr(kBlueText), kFrameBorder, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  // A pen two pixels wide is centred on the rectangle's edge; pulling the rectangle in by one
  // pixel keeps the whole line inside the widget.
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

Scores::Scores(Game& game, QWidget* parent) : QDialog(parent), form_(game) {
  SetUpDialogFrame(this, {"Scores", kWidth, kHeight});
  setWindowTitle(Q(form_.Caption));

  // Each column gets a title, a painted column and a frame that starts hidden.
  for (int k = 0; k < kScoreColumns; ++k) {
    const ColumnPlace& place = kColumns[k];
    auto* title = Place(new Panel3D(this), QStringLiteral("Titre(%1)").arg(k), place.titre_left,
                        120, place.titre_width, 372);
    title->setForeColor(ColorFromBgr(kBlueText));
    title->setBackColor(ColorFromBgr(kTableBack));
    title->setBevel(Panel3D::Bevel::Inset);
    title->setBevelWidth(1);
    title->setFont(SansFont(7.8, true));
    title->setCaption(Q(form_.Titre[k]));
    Titre_[k] = title;

    auto* column = Place(new ScoreColumn(this), QStringLiteral("Label1(%1)").arg(k),
                         place.column_left, 600, place.column_width, 3012);
    Label1_[k] = column;

    // A row is centred in its column; the frame of a new score lies a
    // little in from the column's left and ends short of its right.
    const double centre = TwipsToPixels(place.column_width) / 2.0;
    const double inner_left = TwipsToPixels(kFrameLeft) + kFrameBorder + 1;
    const double inner_right =
        TwipsToPixels(kFrameLeft + place.frame_width) - kFrameBorder - 1;
    column->setRowRoom(static_cast<int>(
        std::floor(2 * std::min(centre - inner_left, inner_right - centre))));

    // The frame is a child of its column, so its geometry is in the column's coordinates; Render
    // places it and shows it.
    auto* frame = new RowFrame(column);
    frame->setObjectName(QStringLiteral("Shape1(%1)").arg(k));
    frame->hide();
    Shape1_[k] = frame;
  }

  Command1_ = Place(new QPushButton(Q(form_.Command1), this), QStringLiteral("Command1"), 840, 3840,
                    1935, 375);
  Command1_->setFont(SansFont(7.8));
  OK_ = Place(new QPushButton(Q(form_.OK), this), QStringLiteral("OK"), 3720, 3840, 2775, 375);
  OK_->setFont(SansFont(7.8));
  OK_->setDefault(true);
  connect(Command1_, &QPushButton::clicked, this, &Scores::ClickDelete);
  connect(OK_, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

  // Built once the titles and columns exist, since the table reads its geometry and content from
  // them.
  ShowScoresAsTable(this, Titre_, Label1_, SpeaksEnglish(game));

  Render();
  OK_->setFocus(Qt::OtherFocusReason);
  CentreOverMainWindow(this, parent, kBelowCentre);
}

void Scores::Render() {
  for (int k = 0; k < kScoreColumns; ++k) {
    Label1_[k]->setCaption(Q(form_.Label1[k]));
    Shape1_[k]->setGeometry(
        TwipsRect(kFrameLeft, form_.FrameTop, kColumns[k].frame_width, kFrameHeight));
    Shape1_[k]->setVisible(form_.FramesVisible);
  }
  FitCaptions(this);
}

void Scores::ClickDelete() {
  const MessageAnswer answer =
      ShowMessage(this, Q(form_.DeleteQuestion()), MessageStyle::Question, QString(),
                  {Q(form_.YesCaption()), Q(form_.NoCaption())});
  // Scores are deleted only on Yes; a failed write shows a stop message. Render then runs either
  // way, so the table shows what the model now holds.
  if (answer == MessageAnswer::Yes && !form_.DeleteScores()) {
    ShowMessage(this, Q(form_.WriteFailure()), MessageStyle::Stop);
  }
  Render();
  OK_->setFocus(Qt::OtherFocusReason);
}

void Scores::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // Drawn after the dialog's own painting, so the grooves lie over its background.
  PaintButtonGrooves(this, -120, 7300, 3960);
}

void ShowScores(Game& game, QWidget* parent) {
  RunModal<Scores>(game, parent);
}

}  // namespace tavik::ui
