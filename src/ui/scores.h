// SPDX-License-Identifier: GPL-3.0-or-later
// The scores window: the high-score table of the current word length in five
// columns, the new row framed in blue, and "Delete scores".
#pragma once

#include <QDialog>
#include <array>

#include "windows/scores.h"

class QPushButton;

namespace tavik {

class Game;
class Panel3D;

namespace ui {

// A column of the table: one row per 300 twips from the top, centred, over a
// sunk light-yellow panel, so that the blue frame of a rank lines up with its
// row whatever the font's own line spacing.
class ScoreColumn : public QWidget {
  Q_OBJECT

 public:
  explicit ScoreColumn(QWidget* parent = nullptr);

  // The rows, each ended by a carriage return.
  void setCaption(const QString& caption);
  const QString& caption() const { return caption_; }
  // The rows as shown, top first.
  QStringList rows() const;
  // The font the rows are drawn in: the column's, smaller where a row would
  // not fit otherwise.
  QFont rowFont() const;
  // The width a row may take, centred in the column: inside the frame of a
  // new score with a pixel of air each side; the column less its bevel
  // until set.
  void setRowRoom(int pixels);
  int rowRoom() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  int row_room_ = -1;
};

// The blue frame over one row of a column.
class RowFrame : public QWidget {
  Q_OBJECT

 public:
  explicit RowFrame(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class Scores : public QDialog {
  Q_OBJECT

 public:
  Scores(Game& game, QWidget* parent = nullptr);

  const ScoresModel& form() const { return form_; }

  // No cancel key: the window closes through OK, not through Escape or
  // the close request.
  void reject() override {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Render();
  void ClickDelete();

  ScoresModel form_;
  std::array<Panel3D*, kScoreColumns> Titre_{};
  std::array<ScoreColumn*, kScoreColumns> Label1_{};
  std::array<RowFrame*, kScoreColumns> Shape1_{};
  QPushButton* Command1_ = nullptr;
  QPushButton* OK_ = nullptr;
};

}  // namespace ui
}  // namespace tavik
