// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the command bar, the board and input row, the displays,
// the ball grid and the on-screen keyboard. It renders the game's model and
// forwards the player's input and the ticks of its two timers to the game.
#pragma once

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/model.h"
#include "sound/sound_player.h"
#include "ui/preloader.h"
#include "ui/typed_key.h"

class QLabel;
class QPushButton;

namespace tavik {

class Game;
class Panel3D;
class QtHost;
class Shape;
namespace ui {
class Zizadi95Access;
}

class Zizadi95 : public QWidget {
  Q_OBJECT

 public:
  // The height of the window's frame as the game reckons with it: the window
  // asked for a height of 0 takes this much, and the client area is the
  // height less this.
  static constexpr int kFrameHeightTwips = 384;
  // The frame on the left and right together.
  static constexpr int kFrameWidthTwips = 120;

  // Paint::kNow paints what changed before returning, for the engine's
  // repaints in the middle of a long step (reveals, draws, flashes).
  enum class Paint { kLater, kNow };

  // The player plays every sound of the game: the game's own main hands in
  // the SDL one, tests a silent or a recording one.
  Zizadi95(uint32_t seed, std::unique_ptr<SoundPlayer> player);
  ~Zizadi95() override;

  // The load handler: takes the working directory, reads the settings, asks
  // for the language on a first start, sets the captions and loads the score
  // table and the dictionary. Runs once, before the window is first shown.
  void Load();

  Game& game() { return *game_; }
  QtHost& host() { return *host_; }

  // Brings every control to the state of the model.
  void Render(Paint paint = Paint::kLater);

  // Where the dialogs centre themselves: the window's frame, or before it is
  // shown the place the game gives it.
  QRect FrameForDialogs() const;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Names and keyboard paths for the window's own controls.
  friend class ui::Zizadi95Access;

  ui::KeyRepeats key_repeats_;
  void Build();
  void BuildCommandBar();
  void BuildDisplays();
  void BuildBoard();
  void BuildBallGrid();
  void BuildKeyboard();

  // Runs one handler of the game, then re-arms the timers and renders.
  void Dispatch(const std::function<void()>& handler);
  // Starts and stops the timers as the model asks.
  void SyncTimers();
  void HandleKey(QKeyEvent* event);

  void RenderWindow();
  void Touch(QWidget* widget, bool changed);

  // First of all: pictures and fonts are made ready while the rest is built.
  StartupPreloader preloader_;
  std::unique_ptr<QtHost> host_;
  std::unique_ptr<Game> game_;

  // Controls, named as the game names them.
  Panel3D* fond_bout_ = nullptr;
  std::array<Panel3D*, kCommandButtons> bouton_{};
  std::array<Panel3D*, 7> logo_{};
  std::array<QLabel*, 7> let_{};
  std::array<Shape*, 7> fond_{};
  std::array<Panel3D*, 10> titre_fond_{};
  Panel3D* titre_saisie_ = nullptr;
  Panel3D* temps_ = nullptr;
  QLabel* info_timer_ = nullptr;
  Panel3D* score_ = nullptr;
  Panel3D* alerteur_ = nullptr;
  Panel3D* boule_noire_ = nullptr;
  Panel3D* visu_mots_ = nullptr;
  Panel3D* visu_erreurs_ = nullptr;
  Panel3D* visu_poids_ = nullptr;
  std::array<Panel3D*, 4> reg_{};
  std::array<Panel3D*, kReliefCells> relief_{};
  std::array<QLabel*, kBoardCells> label1_{};
  std::array<Shape*, kBoardCells> shape2_{};
  std::array<QLabel*, 7> saisie1_{};
  QWidget* cache_ = nullptr;
  QPushButton* suivant_ = nullptr;
  std::array<Panel3D*, kBallCells> roue_{};
  Panel3D* bas_grille_ = nullptr;
  std::array<Panel3D*, kKeys> key_{};
  QLabel* game_titr_ = nullptr;
  ui::Zizadi95Access* access_ = nullptr;  // a child of the window

  QTimer timer1_;
  QTimer montre_;
  // The model's counts of countdowns started and keys flashed that the
  // timers have followed.
  uint32_t followed_countdowns_ = 0;
  uint32_t followed_flashes_ = 0;

  QPixmap yellow_ball_;
  QPixmap green_ball_;
  QPixmap black_ball_;
  std::array<QPixmap, 9> ico_;

  // What was last put on the window itself.
  int applied_left_ = 0;
  int applied_top_ = 0;
  int applied_width_ = 0;
  int applied_height_ = 0;
  bool placed_ = false;
  Focus applied_focus_ = Focus::kNone;
  bool minimized_ = false;
  QPointer<QWindow> watched_window_;
  std::vector<QPointer<QWidget>> touched_;
};

}  // namespace tavik
