// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window shows, held as plain data named after its controls.
// The window renders this model and forwards input; it holds no rule.
// Colours are the game's 24-bit values 0x00BBGGRR; sizes and places in twips.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace tavik {

using Colour = uint32_t;

inline constexpr Colour kBlack = 0x00000000;
inline constexpr Colour kWhite = 0x00FFFFFF;
inline constexpr Colour kLightGrey = 0x00C0C0C0;
inline constexpr Colour kDisabledGrey = 0x00808080;  // text colour of a disabled command
inline constexpr Colour kRed = 0x000000FF;
inline constexpr Colour kGreen = 0x0000FF00;
inline constexpr Colour kBlue = 0x00FF0000;
inline constexpr Colour kDesignBackColour = 0x008080FF;

// Outer bevel of a 3-D panel.
inline constexpr int kBevelNone = 0;
inline constexpr int kBevelInset = 1;
inline constexpr int kBevelRaised = 2;

// Progress fill styles of a 3-D panel.
inline constexpr int kFillNone = 0;
inline constexpr int kFillLeftToRight = 1;
inline constexpr int kFillWideningCircle = 5;

struct Panel {
  std::string caption;
  Colour fore = kBlack;
  Colour back = kLightGrey;
  int bevel = kBevelNone;
  bool visible = true;
  int fill_style = kFillNone;
  Colour fill_colour = kBlue;
  int percent = 0;  // 0 to 100
};

// The marker shape behind a board letter.
enum class Marker { kNone, kWellPlaced, kBadlyPlaced };

// The picture of a ball cell.
enum class BallPicture { kNone, kYellow, kGreen };

// The look of a logo shape of the rank indicator.
enum class LogoLook { kTransparent, kGreenCircle, kRedSquare };

// The three states of the command bar; the caption of Bouton(0) follows it.
enum class CommandBarState { kIdle, kWordInPlay, kBetweenWords };

// Which control holds the keyboard focus among those the engine moves it to.
enum class Focus { kNone, kGameTitr, kSuivant };

// A panel in its design state: hidden, or showing a caption in a colour.
inline Panel HiddenPanel() {
  Panel p;
  p.visible = false;
  return p;
}
inline Panel CaptionPanel(std::string caption, Colour fore = kBlack) {
  Panel p;
  p.caption = std::move(caption);
  p.fore = fore;
  return p;
}

struct Picture {
  bool visible = false;
  int left = 0;
  int top = 0;
};

struct BallIcon {
  BallPicture picture = BallPicture::kNone;
  int left = 0;
  int top = 0;
};

struct CommandButton {
  std::string caption;
  int icon = -1;         // index into Ico(0..8); -1 keeps the design picture
  Colour fore = kBlack;  // kBlack enabled, kDisabledGrey disabled
  int bevel = kBevelNone;
  bool enabled() const { return fore == kBlack; }
};

struct NextButton {
  std::string caption;
  bool visible = false;
};

struct KeyPanel {
  std::string caption;
  Colour back = kLightGrey;
  int bevel = kBevelRaised;  // kBevelInset while shown pressed
  bool visible = true;
  int font_size = 12;
};

inline constexpr int kBoardCells = 42;
inline constexpr int kReliefCells = 49;  // the board and the input row 42 to 48
inline constexpr int kBallCells = 25;
inline constexpr int kCommandButtons = 7;
inline constexpr int kKeys = 31;  // Key(1..30); index 0 unused
inline constexpr int kNoHoveredButton = 9;

inline constexpr int kRoueSize = 372;        // a ball cell
inline constexpr int kBouleNoireSize = 492;  // the black ball panel

// Interval of the attempt timer while an attempt runs, and of the one-shot
// timer that releases a flashed key.
inline constexpr int kTimer1Interval = 1000;
inline constexpr int kMontreInterval = 40;

struct MainWindowModel {
  // The window.
  std::string Caption;
  Colour BackColour = kDesignBackColour;
  int Left = 408;
  int Top = 336;
  int Width = 7500;
  int Height = 6936;

  // The board (0 to 41) and the input row (42 to 48).
  std::array<Panel, kReliefCells> Relief{};
  std::array<std::string, kBoardCells> Label1{};
  std::array<Marker, kBoardCells> Shape2{};
  std::array<std::string, 7> Saisie1{};
  std::string TitreSaisie;
  Panel Cache = HiddenPanel();

  // Hidden captions holding game data: the hidden word and the attempt.
  std::string Mot1 = "?";
  std::string Mot2;

  // Displays.
  std::array<std::string, 10> TitreFond{};
  Panel Temps;
  std::string InfoTimer;
  Panel Score = CaptionPanel("0");
  Panel Alerteur = CaptionPanel("", kBlue);
  Panel VisuMots = CaptionPanel("0");
  Panel VisuErreurs = CaptionPanel("0");
  Panel VisuPoids;
  NextButton Suivant;
  Focus FocusedControl = Focus::kNone;

  // The ball grid and the black ball.
  std::array<Panel, kBallCells> Roue{};
  std::array<BallIcon, kBallCells> RoueIco{};
  Panel BouleNoire = HiddenPanel();
  Picture BoulePict;
  // Sizes of the ball pictures, which CentreBall uses; the window sets them
  // from its own pictures.
  int BallPictureWidth = 240;
  int BallPictureHeight = 240;
  int BlackPictureWidth = 480;
  int BlackPictureHeight = 480;

  // The logo shapes of the rank indicator.
  std::array<LogoLook, 7> Fond{};

  // The command bar.
  CommandBarState BarState = CommandBarState::kIdle;
  std::array<CommandButton, kCommandButtons> Bouton{};
  int16_t HoveredButton = kNoHoveredButton;

  // The indicator icons: Reg(1) covers Reg(0) while visible, Reg(3) Reg(2).
  std::array<bool, 4> Reg{true, true, true, true};

  // The on-screen keyboard.
  std::array<KeyPanel, kKeys> Key{};
  bool BasGrilleVisible = true;
  Colour BasGrilleColour = kBlue;

  // Timers: the interval each wants, 0 when stopped.
  int Timer1Interval = 0;
  int MontreInterval = 0;
  // Counted up each time an attempt's countdown starts, and each time a key
  // not yet shown pressed is flashed: the window then starts that timer
  // afresh, a whole interval before its first tick.
  uint32_t CountdownsStarted = 0;
  uint32_t KeyFlashes = 0;

  // Hidden labels: paths and the score entry.
  std::string Repertoire;
  std::string NomFichier;       // the dictionary file of the current language and length
  std::string NomSCO;           // the score file of the current length
  std::string NomScore;         // the last name entered for a new score
  std::string NouvScore = "0";  // rank to frame in the scores window, "0" for none
};

}  // namespace tavik
