// SPDX-License-Identifier: GPL-3.0-or-later
// The main window for a player without a mouse or without sight: the name,
// role and state of each control, kept to the model after every render; the
// keyboard paths (a function key for each command and indicator, Tab through
// the command bar and indicators while no word is being typed, Escape back
// to the input row); the announcements spoken from a live region.
#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/announcement.h"
#include "engine/model.h"
#include "windows/spoken.h"

class QKeyEvent;
class QWidget;

namespace tavik {

class Game;
class Panel3D;
class Zizadi95;

namespace ui {

class FocusFrame;

class Zizadi95Access : public QObject {
  Q_OBJECT

 public:
  using Dispatcher = std::function<void(const std::function<void()>&)>;

  // The shortcut of each command of the bar, Bouton(0) to Bouton(6), and of
  // the two indicators.
  static constexpr std::array<int, kCommandButtons> kCommandKeys = {
      Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F1};
  static constexpr int kWordCheckKey = Qt::Key_F8;
  static constexpr int kSoundsKey = Qt::Key_F9;
  // Says the board, row by row.
  static constexpr int kBoardKey = Qt::Key_F10;

  // `dispatch` runs a handler of the game as the window's own input does.
  Zizadi95Access(Zizadi95& window, Game& game, Dispatcher dispatch);
  ~Zizadi95Access() override;

  // Brings names, states and values to the model.
  void Update();
  // A key the window sees before the game does; true when it was a key of
  // the keyboard paths, which the game then does not see.
  bool HandleKey(QKeyEvent* event);
  // Speaks what just happened.
  void Announce(const Announcement& announcement);

  QWidget* liveRegion() const { return live_region_; }
  // The controls Tab goes through, in order, as they stand now.
  std::vector<QWidget*> TabRing() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool English() const;
  bool Typing() const;
  void RunCommand(int index);
  void PressIndicator(int first);
  void MoveFocus(int step);
  void FocusInput();
  void ShowFocusMark(QWidget* focused);
  // What a row of the board shows: none for a row not reached yet.
  std::optional<SpokenRow::State> RowState(int row) const;
  void SayBoard();

  // The window whose controls are described.
  Zizadi95& window_;
  Game& game_;
  Dispatcher dispatch_;
  QWidget* live_region_ = nullptr;
  FocusFrame* focus_mark_ = nullptr;
  bool language_english_ = false;
  bool named_once_ = false;
  int keyboard_hover_ = -1;  // the command raised by the keyboard focus, -1 none
  // A command takes the focus only from the player: `moving_` while Tab or
  // an arrow moves it, `placed_` the control it was moved to last (given
  // back to it when a dialog closes).
  bool moving_ = false;
  QPointer<QWidget> placed_;
};

}  // namespace ui
}  // namespace tavik
