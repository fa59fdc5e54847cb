// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/zizadi95.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <string>

#include "engine/game.h"
#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/fonts.h"
#include "ui/game_pictures.h"
#include "ui/zizadi95_access.h"
#include "ui/panel3d.h"
#include "ui/qt_host.h"
#include "ui/shape.h"
#include "ui/twips.h"
#include "ui/wayland_sizes.h"

namespace tavik {
namespace {

using ui::Q;

// Left edges, in twips, of the command buttons inside the command bar; each button is 1044 twips
// wide, so with steps of 1068 or so they sit side by side with small gaps.
constexpr int kBoutonLefts[kCommandButtons] = {0, 1068, 2136, 3192, 4260, 5328, 6396};
// Tops, in twips, of the board's rows; a row index below kRows picks its top here, and any later
// row goes to kInputRowTop.
constexpr int kRowTops[kRows] = {876, 1476, 2052, 2652, 3252, 3840};
constexpr int kInputRowTop = 4728;
// More widgets than this changed at once are painted with the whole window.
constexpr size_t kMaxSeparateRepaints = 24;

// Key codes of the key-down and key-up handlers, as the game numbers them.
int KeyCodeOf(int key) {
  // Letters and digits map to their upper-case ASCII codes: Qt::Key_C gives 'A' + 2, that is 'C'.
  // F1 to F12 give 112 to 123.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
  // Any other key with no case below gives 0.
  switch (key) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return kCodeDelete;
    default:
      return 0;
  }
}

// The shift argument of the key handlers: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftOf(Qt::KeyboardModifiers modifiers) {
  // Modifiers combine bit by bit: Shift with Ctrl gives 1 | 2 = 3, and all three give 7.
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

// Any fill style other than the two named ones draws no fill.
Panel3D::Fill FillOf(int style) {
  switch (style) {
    case kFillLeftToRight:
      return Panel3D::Fill::LeftToRight;
    case kFillWideningCircle:
      return Panel3D::Fill::WideningCircle;
    default:
      return Panel3D::Fill::None;
  }
}

// Any bevel other than inset or raised draws none.
Panel3D::Bevel BevelOf(int bevel) {
  switch (bevel) {
    case kBevelInset:
      return Panel3D::Bevel::Inset;
    case kBevelRaised:
      return Panel3D::Bevel::Raised;
    default:
      return Panel3D::Bevel::None;
  }
}

// Panels are raised unless the caller asks otherwise; the object name is set so the panel can be
// found by name.
Panel3D* MakePanel(QWidget* parent, const QString& name, const QRect& geometry,
                   Panel3D::Bevel bevel = Panel3D::Bevel::Raised) {
  auto* panel = new Panel3D(parent);
  panel->setObjectName(name);
  panel->setGeometry(geometry);
  panel->setBevel(bevel);
  return panel;
}

// A label that only shows text, in black whatever the desktop's colours: the
// panel under it takes the mouse.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font,
                  QLabel* label = nullptr) {
  // An existing label, such as a subclass built by the caller, is set up in place instead of a new
  // plain one being made.
  if (label == nullptr) label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  // Mouse events pass through to the panel under the label.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

// Builds names such as "Bouton(3)", the form the controls are found by.
QString Indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// The panel lying over the board while the unknown-word question is open: a
// red cross over the whole board.
class CrossPanel : public QWidget {
 public:
  explicit CrossPanel(QWidget* parent) : QWidget(parent) {}
  // Setting the same colour again does nothing, so an unchanged model causes no repaint.
  void setBackColor(const QColor& color) {
    if (color == back_) return;
    back_ = color;
    update();
  }
  const QColor& backColor() const { return back_; }

 protected:
  // The cross's ends lie 90 twips inside the board's corners, the far corner at 4110 by 4380
  // twips, just inside the cache's 4212 by 4488 size.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ColorFromBgr(kRed), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPoint(TwipsToPixels(90), TwipsToPixels(90)),
                     QPoint(TwipsToPixels(4110), TwipsToPixels(4380)));
    painter.drawLine(QPoint(TwipsToPixels(4110), TwipsToPixels(90)),
                     QPoint(TwipsToPixels(90), TwipsToPixels(4380)));
  }

 private:
  // Until the model gives a colour, the cache shows the design's background colour.
  QColor back_{ColorFromBgr(kDesignBackColour)};
};

// Setters that say whether they changed anything.
bool SetCaption(Panel3D* panel, const QString& caption) {
  // Each setter below returns true only when the widget was changed, which Render passes to Touch
  // to decide what to repaint.
  if (panel->caption() == caption) return false;
  panel->setCaption(caption);
  return true;
}

bool SetText(QLabel* label, const QString& text) {
  if (label->text() == text) return false;
  label->setText(text);
  return true;
}

bool SetVisible(QWidget* widget, bool visible) {
  // Compares with isHidden, not isVisible, so the answer holds while the window or a parent is
  // itself hidden; hidden and asked to hide returns false at once.
  if (widget->isHidden() != visible) return false;
  widget->setVisible(visible);
  return true;
}

bool SetFore(Panel3D* panel, Colour colour) {
  const QColor c = ColorFromBgr(colour);
  if (panel->foreColor() == c) return false;
  panel->setForeColor(c);
  return true;
}

bool SetBack(Panel3D* panel, Colour colour) {
  const QColor c = ColorFromBgr(colour);
  if (panel->backColor() == c) return false;
  panel->setBackColor(c);
  return true;
}

bool SetBevel(Panel3D* panel, int bevel) {
  const Panel3D::Bevel b = BevelOf(bevel);
  if (panel->bevel() == b) return false;
  panel->setBevel(b);
  return true;
}

// The fill style, colour and percentage are checked apart, and any change among them counts.
bool SetFill(Panel3D* panel, const Panel& model) {
  bool changed = false;
  const Panel3D::Fill fill = FillOf(model.fill_style);
  if (panel->fill() != fill) {
    panel->setFill(fill);
    changed = true;
  }
  const QColor colour = ColorFromBgr(model.fill_colour);
  if (panel->fillColor() != colour) {
    panel->setFillColor(colour);
    changed = true;
  }
  // A percentage outside 0 to 100 is clamped first, so 130 fills as 100 and a negative value as 0.
  const int percent = std::clamp(model.percent, 0, 100);
  if (panel->fillPercent() != percent) {
    panel->setFillPercent(percent);
    changed = true;
  }
  return changed;
}

// The picture of a panel, drawn at a place given in twips; a null picture
// removes it.
bool SetPicture(Panel3D* panel, const QPixmap& picture, int left, int top) {
  bool changed = false;
  // Pictures are compared by cache key, so a pixmap holding the same data is not set again each
  // Render.
  if (panel->picture().cacheKey() != picture.cacheKey()) {
    panel->setPicture(picture);
    changed = true;
  }
  // The place is stored in pixels, so the twips are converted before comparing.
  const QPoint place(TwipsToPixels(left), TwipsToPixels(top));
  if (panel->picturePosition() != place) {
    panel->setPicturePosition(place);
    changed = true;
  }
  return changed;
}

// The fill colour is only compared and set when the shape is filled; an unfilled shape keeps its
// previous fill colour.
bool SetShape(Shape* shape, Shape::Kind kind, bool filled, Colour colour) {
  bool changed = false;
  const QColor c = ColorFromBgr(colour);
  if (shape->kind() != kind) {
    shape->setKind(kind);
    changed = true;
  }
  if (shape->fillOpaque() != filled) {
    shape->setFillOpaque(filled);
    changed = true;
  }
  if (filled && shape->fillColor() != c) {
    shape->setFillColor(c);
    changed = true;
  }
  return changed;
}

// A well-placed letter gets a filled red square, a badly placed one a filled green circle; no
// marker keeps the current kind but leaves it unfilled.
bool SetMarker(Shape* shape, Marker marker) {
  bool changed = false;
  switch (marker) {
    case Marker::kNone:
      changed = SetShape(shape, shape->kind(), false, kBlack);
      break;
    case Marker::kWellPlaced:
      changed = SetShape(shape, Shape::Kind::Rectangle, true, kRed);
      break;
    case Marker::kBadlyPlaced:
      changed = SetShape(shape, Shape::Kind::Circle, true, kGreen);
      break;
  }
  // The border shows only with a marker, and then takes the fill colour, so the outline never
  // stands out from the shape.
  const bool border = marker != Marker::kNone;
  if (shape->borderVisible() != border) {
    shape->setBorderVisible(border);
    changed = true;
  }
  if (border && shape->borderColor() != shape->fillColor()) {
    shape->setBorderColor(shape->fillColor());
    changed = true;
  }
  return changed;
}

// The logo's looks reuse SetShape: transparent keeps the kind unfilled, the other two set kind,
// fill and colour together.
bool SetLogoLook(Shape* shape, LogoLook look) {
  switch (look) {
    case LogoLook::kTransparent:
      return SetShape(shape, shape->kind(), false, kBlack);
    case LogoLook::kGreenCircle:
      return SetShape(shape, Shape::Kind::Circle, true, kGreen);
    case LogoLook::kRedSquare:
      return SetShape(shape, Shape::Kind::Rectangle, true, kRed);
  }
  // Reached only for a value outside the three looks, which changes nothing.
  return false;
}

bool SetFont(QWidget* widget, const QFont& font) {
  if (widget->font() == font) return false;
  widget->setFont(font);
  return true;
}

}  // namespace

// The window hints leave out the maximise button; the size is set fixed later in RenderWindow.
Zizadi95::Zizadi95(uint32_t seed, std::unique_ptr<SoundPlayer> player)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      host_(std::make_unique<QtHost>(*this, std::move(player))),
      game_(std::make_unique<Game>(*host_, seed)) {
  // The accessibility bridge is set up at the first question any control
  // asks of it, and then waits for the session bus (or, where none runs, for
  // the attempt to start one): asked here first, that wait is spent while the
  // preloader works instead of in the middle of the controls.
  QAccessible::isActive();
  // The host learns its game only after the game exists, since the game needs the host to be
  // built.
  host_->SetGame(game_.get());
  setObjectName(QStringLiteral("Zizadi95"));
  // Called before the window first shows, so under Wayland the size filter is already installed;
  // later calls do nothing more, since the filter is built once.
  ui::AcceptCompositorSizes();
  // From the picture itself: an icon given a file name reads the file again
  // to learn its format and sizes.
  setWindowIcon(QIcon(GamePicture(QStringLiteral("tavik98"))));
  // The window's default font is inherited by controls that set none of their own.
  setFont(SansFont(7.8, true));
  setMouseTracking(true);
  setAutoFillBackground(true);
  // Every text in the game's own colours, never the desktop theme's.
  setPalette(GamePalette());

  yellow_ball_ = GamePicture(QStringLiteral("face_yellow"));
  green_ball_ = GamePicture(QStringLiteral("face_green"));
  black_ball_ = GamePicture(QStringLiteral("face_black"));
  const char* const icons[] = {"ico0_traffic_green",           "ico1_traffic_red",
                               "ico2_traffic_red_diskette",    "ico3_stopwatch_notebook",
                               "ico4_stopwatch_notebook_grey", "ico5_card_index",
                               "ico6_card_index_grey",         "ico7_music_notes",
                               "ico8_music_notes_grey"};
  // One picture per icon index; ico_ must hold no more entries than the nine names listed here.
  for (size_t i = 0; i < ico_.size(); ++i) ico_[i] = GamePicture(QLatin1String(icons[i]));

  // The game centres the balls with the sizes of these pictures.
  MainWindowModel& m = game_->model();
  // Sizes are read device-independent, so high-density screens give the same twips as ordinary
  // ones.
  const QSize yellow = yellow_ball_.deviceIndependentSize().toSize();
  const QSize black = black_ball_.deviceIndependentSize().toSize();
  // These are written into the model before the first Render, so the ball pictures can be placed
  // from the start.
  m.BallPictureWidth = PixelsToTwips(yellow.width());
  m.BallPictureHeight = PixelsToTwips(yellow.height());
  m.BlackPictureWidth = PixelsToTwips(black.width());
  m.BlackPictureHeight = PixelsToTwips(black.height());

  // The controls must exist before Render runs, since Render writes straight into every one of
  // them.
  Build();
  // Names, roles, keyboard paths and announcements for assistive technology.
  access_ = new ui::Zizadi95Access(
      *this, *game_, [this](const std::function<void()>& handler) { Dispatch(handler); });
  // The announcer checks access_ because the destructor clears it while the host may still
  // announce.
  host_->SetAnnouncer([this](const Announcement& announcement) {
    if (access_ != nullptr) access_->Announce(announcement);
  });

  // Children of the window, so that they can be found by their names.
  timer1_.setParent(this);
  timer1_.setObjectName(QStringLiteral("Timer1"));
  // Ticks go through Dispatch like every other input, so the widgets follow each tick's changes to
  // the model.
  connect(&timer1_, &QTimer::timeout, this,
          [this] { Dispatch([this] { game_->OnTimer1Tick(); }); });
  montre_.setParent(this);
  montre_.setObjectName(QStringLiteral("Montre"));
  // Montre fires once per start; SyncTimers starts it again while the model still asks for it.
  montre_.setSingleShot(true);
  connect(&montre_, &QTimer::timeout, this,
          [this] { Dispatch([this] { game_->OnMontreTick(); }); });

  // The first Render also sizes and places the window, since placed_ is still false.
  Render();
}

Zizadi95::~Zizadi95() {
  // Before the game it reads goes.
  delete access_;
  access_ = nullptr;
  // Stopping both timers keeps any tick from reaching a game that is being torn down.
  timer1_.stop();
  montre_.stop();
  // The filter was installed on the window handle, which is not a child of this widget and may
  // outlive it.
  if (watched_window_) watched_window_->removeEventFilter(this);
}

void Zizadi95::Load() {
  // Renders right after the game's load handler, so its first state is shown.
  game_->OnLoad();
  Render();
}

QRect Zizadi95::FrameForDialogs() const {
  // While the window is hidden its real frame is not known yet, so the model's own place and size
  // in twips stand in.
  if (isVisible()) return frameGeometry();
  const MainWindowModel& m = game_->model();
  return QRect(TwipsToPixels(m.Left), TwipsToPixels(m.Top), TwipsToPixels(m.Width),
               TwipsToPixels(m.Height));
}

// ---------------------------------------------------------------------------
// The controls.

void Zizadi95::Build() {
  // The order sets the stacking: later siblings lie above earlier ones, so the board and keyboard
  // cover what was built before them where they overlap.
  BuildCommandBar();
  BuildDisplays();
  BuildBallGrid();
  BuildBoard();
  BuildKeyboard();

  // Never seen: it takes the focus at each attempt, so that Enter reaches the
  // window's handlers and no button.
  game_titr_ = new QLabel(this);
  game_titr_->setObjectName(QStringLiteral("GameTitr"));
  game_titr_->setPixmap(GamePicture(QStringLiteral("game_title")));
  // The top of -500 twips puts the title picture above the window's upper edge, out of sight.
  game_titr_->setGeometry(TwipsToPixels(7560), TwipsToPixels(-500),
                          game_titr_->pixmap().deviceIndependentSize().toSize().width(),
                          game_titr_->pixmap().deviceIndependentSize().toSize().height());
  // Click focus keeps Tab from landing on it while setFocus from Render still works.
  game_titr_->setFocusPolicy(Qt::ClickFocus);
}

void Zizadi95::BuildCommandBar() {
  fond_bout_ = MakePanel(this, QStringLiteral("FondBout"), TwipsRect(0, 0, 9720, 780));
  // Only these three buttons get a picture at build time; the others receive one from ico_ during
  // Render when the model names an icon.
  const char* const design[] = {nullptr,
                                nullptr,
                                "bouton2_mortarboard_diploma",
                                nullptr,
                                nullptr,
                                "bouton5_scroll_quill",
                                "bouton6_book_question"};
  for (int i = 0; i < kCommandButtons; ++i) {
    // The button number i is captured by value, so each button reports its own index to the game.
    Panel3D* button = MakePanel(fond_bout_, Indexed("Bouton", i),
                                TwipsRect(kBoutonLefts[i], 0, 1044, 768), Panel3D::Bevel::None);
    button->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    button->setFont(SansFont(7.8));
    if (design[i] != nullptr) {
      button->setPicture(GamePicture(QLatin1String(design[i])));
      button->setPicturePosition(QPoint(TwipsToPixels(300), TwipsToPixels(48)));
    }
    connect(button, &Panel3D::mouseMoved, this,
            [this, i] { Dispatch([this, i] { game_->HoverButton(i); }); });
    connect(button, &Panel3D::clicked, this,
            [this, i] { Dispatch([this, i] { game_->RunCommand(i); }); });
    bouton_[i] = button;
  }
}

void Zizadi95::BuildDisplays() {
  // Moving over a display or title clears any highlighted command button.
  auto unhover = [this] { Dispatch([this] { game_->UnhoverButtons(); }); };
  struct Titre {
    int left, top, width, height;
  };
  // Ten title strips, in twips; TitreFond(7) and TitreFond(9) also act as frames for VisuPoids and
  // the Reg pictures built below.
  constexpr Titre kTitres[10] = {
      {120, 1200, 1812, 252},  {120, 876, 1812, 252},    {120, 1908, 1812, 252},
      {120, 4488, 1812, 252},  {6360, 876, 1008, 252},   {6360, 1668, 1008, 252},
      {6360, 2448, 1008, 300}, {6360, 2748, 1008, 1392}, {6360, 4308, 1008, 300},
      {6360, 4608, 1008, 732},
  };
  for (int i = 0; i < 10; ++i) {
    const Titre& t = kTitres[i];
    Panel3D* titre =
        MakePanel(this, Indexed("TitreFond", i), TwipsRect(t.left, t.top, t.width, t.height));
    titre->setFont(SansFont(9.6));
    connect(titre, &Panel3D::mouseMoved, this, unhover);
    titre_fond_[i] = titre;
  }

  // The logo lies in front of its strip, TitreFond(1).
  const QString title = QStringLiteral("TAVIK98");
  // Seven letter tiles 240 twips apart and 252 wide, overlapping by 12; tile 3, for example,
  // starts at 120 + 720 = 840 twips and shows the letter 'I'.
  for (int k = 0; k < 7; ++k) {
    Panel3D* logo = MakePanel(this, Indexed("logo", k), TwipsRect(120 + 240 * k, 876, 252, 252));
    // Each tile holds a shape behind its letter, which SetLogoLook later colours.
    fond_[k] = new Shape(logo);
    fond_[k]->setObjectName(Indexed("Fond", k));
    fond_[k]->setGeometry(TwipsRect(10, 10, 230, 230));
    let_[k] = MakeLabel(logo, Indexed("Let", k), logo->rect(), SansFont(9.6, true));
    let_[k]->setText(title.mid(k, 1));
    logo_[k] = logo;
  }

  temps_ = MakePanel(this, QStringLiteral("Temps"), TwipsRect(120, 1452, 1812, 360),
                     Panel3D::Bevel::Inset);
  // The seconds read on both parts of the bar.
  info_timer_ = MakeLabel(temps_, QStringLiteral("InfoTimer"), temps_->rect(), SansFont(12, true),
                          new FillOverLabel(temps_));
  score_ = MakePanel(this, QStringLiteral("Score"), TwipsRect(120, 2160, 1812, 360),
                     Panel3D::Bevel::Inset);
  score_->setFont(SansFont(12, true));
  alerteur_ = MakePanel(this, QStringLiteral("Alerteur"), TwipsRect(120, 4740, 1812, 600),
                        Panel3D::Bevel::Inset);
  alerteur_->setFont(SansFont(9.6, true));
  alerteur_->setWordWrap(true);
  // The black ball sits inside the alert display and stays hidden until the model shows it.
  boule_noire_ = MakePanel(alerteur_, QStringLiteral("BouleNoire"), TwipsRect(660, 60, 492, 492));
  boule_noire_->hide();

  visu_mots_ = MakePanel(this, QStringLiteral("VisuMots"), TwipsRect(6360, 1128, 1008, 360),
                         Panel3D::Bevel::Inset);
  visu_erreurs_ = MakePanel(this, QStringLiteral("VisuErreurs"), TwipsRect(6360, 1920, 1008, 360),
                            Panel3D::Bevel::Inset);
  visu_poids_ = MakePanel(titre_fond_[7], QStringLiteral("VisuPoids"), TwipsRect(12, 48, 972, 612),
                          Panel3D::Bevel::Inset);
  // Every display, like the titles, clears the command bar's highlight when the mouse moves over
  // it.
  for (Panel3D* display : {temps_, score_, alerteur_, visu_mots_, visu_erreurs_, visu_poids_}) {
    connect(display, &Panel3D::mouseMoved, this, unhover);
  }
  for (Panel3D* display : {visu_mots_, visu_erreurs_, visu_poids_}) {
    display->setFont(SansFont(12, true));
  }

  // Each pair lies at one place: the second covers the first while shown.
  const char* const reg_pictures[4] = {"reg0_book_magnifier", "reg1_book_magnifier_crossed",
                                       "reg2_music_notes", "reg3_music_notes_crossed"};
  // Reg(0) and Reg(1) go into TitreFond(7), Reg(2) and Reg(3) into TitreFond(9), each pair at the
  // same place.
  for (int i = 0; i < 4; ++i) {
    QWidget* frame = i < 2 ? titre_fond_[7] : titre_fond_[9];
    const QRect place = i < 2 ? TwipsRect(276, 696, 384, 384) : TwipsRect(276, 132, 384, 384);
    Panel3D* reg = MakePanel(frame, Indexed("Reg", i), place, Panel3D::Bevel::None);
    reg->setPicture(GamePicture(QLatin1String(reg_pictures[i])));
    // Clicks report the Reg index, 0 to 3, to the game.
    connect(reg, &Panel3D::clicked, this,
            [this, i] { Dispatch([this, i] { game_->OnRegClick(i); }); });
    reg_[i] = reg;
  }

  titre_saisie_ = MakePanel(this, QStringLiteral("TitreSaisie"), TwipsRect(2040, 4500, 4212, 252),
                            Panel3D::Bevel::None);
  titre_saisie_->setFont(SansFont(9.6));
  connect(titre_saisie_, &Panel3D::mouseMoved, this, unhover);
}

void Zizadi95::BuildBallGrid() {
  // Five columns, 360 twips apart: cell 7 is row 1, column 2, at 120 + 720 = 840 by 2592 + 360 =
  // 2952 twips.
  for (int i = 0; i < kBallCells; ++i) {
    const int row = i / 5;
    const int column = i % 5;
    Panel3D* cell = MakePanel(this, Indexed("Roue", i),
                              TwipsRect(120 + 360 * column, 2592 + 360 * row, 372, 372));
    cell->setFont(SymbolFont(13.8));
    cell->setCaption(WingdingsText('w'));
    connect(cell, &Panel3D::mouseMoved, this,
            [this] { Dispatch([this] { game_->UnhoverButtons(); }); });
    roue_[i] = cell;
  }
}

void Zizadi95::BuildBoard() {
  // Seven columns of 600 twips; cell 9, for instance, is row 1, column 2, at 3240 by 1476 twips,
  // while any row at or past kRows lies on the input row.
  for (int i = 0; i < kReliefCells; ++i) {
    const int row = i / 7;
    const int column = i % 7;
    const int top = row < kRows ? kRowTops[row] : kInputRowTop;
    Panel3D* cell =
        MakePanel(this, Indexed("Relief", i), TwipsRect(2040 + 600 * column, top, 612, 612));
    cell->setBevelWidth(2);
    // Board cells get a marker shape and a letter; the cells after kBoardCells are the input row,
    // whose letters are numbered from 0 again.
    if (i < kBoardCells) {
      shape2_[i] = new Shape(cell);
      shape2_[i]->setObjectName(Indexed("Shape2", i));
      shape2_[i]->setGeometry(TwipsRect(60, 60, 495, 495));
      label1_[i] =
          MakeLabel(cell, Indexed("Label1", i), TwipsRect(120, 90, 375, 375), SansFont(18));
    } else {
      // An input letter keeps the mouse to itself: a move over it leaves the
      // command bar as it is, a move over the rest of the cell flattens it.
      QLabel* letter = MakeLabel(cell, Indexed("Saisie1", i - kBoardCells),
                                 TwipsRect(120, 90, 375, 375), SansFont(18));
      // Unlike other labels this one takes the mouse and keeps its moves from reaching the cell,
      // so the cell's unhover handler does not fire over the letter.
      letter->setAttribute(Qt::WA_TransparentForMouseEvents, false);
      letter->setAttribute(Qt::WA_NoMousePropagation);
      saisie1_[i - kBoardCells] = letter;
    }
    connect(cell, &Panel3D::mouseMoved, this,
            [this] { Dispatch([this] { game_->UnhoverButtons(); }); });
    relief_[i] = cell;
  }

  // The cache covers the board from its top-left cell to past its lowest row; it stays hidden
  // until the model shows it.
  auto* cache = new CrossPanel(this);
  cache->setObjectName(QStringLiteral("Cache"));
  cache->setGeometry(TwipsRect(2040, 876, 4212, 4488));
  cache->hide();
  cache_ = cache;

  suivant_ = new QPushButton(this);
  suivant_->setObjectName(QStringLiteral("Suivant"));
  suivant_->setGeometry(TwipsRect(2040, 4740, 4215, 615));
  suivant_->setFont(SansFont(12, true));
  // A focused button is pressed by Enter as well as by the space bar.
  suivant_->setAutoDefault(true);
  // Strong focus lets both Tab and the game put the focus here.
  suivant_->setFocusPolicy(Qt::StrongFocus);
  // Mouse events stop at the button instead of reaching the window's move handler.
  suivant_->setAttribute(Qt::WA_NoMousePropagation);
  suivant_->hide();
  connect(suivant_, &QPushButton::clicked, this,
          [this] { Dispatch([this] { game_->OnSuivantClick(); }); });
}

void Zizadi95::BuildKeyboard() {
  // The keyboard strip starts left of the window's edge and is wider than the window, so its ends
  // lie out of sight.
  bas_grille_ = MakePanel(this, QStringLiteral("BasGrille"), TwipsRect(-756, 5400, 10500, 1692));
  connect(bas_grille_, &Panel3D::mouseMoved, this,
          [this] { Dispatch([this] { game_->UnhoverButtons(); }); });
  // Keys are numbered from 1, so key_[0] is never set here; keys 1 to 10, 11 to 20 and 21 to 27
  // form three staggered rows, key 12 for example starting at 2316 + 480 = 2796 twips.
  for (int k = 1; k < kKeys; ++k) {
    QRect place;
    if (k <= 10) {
      place = TwipsRect(2208 + 480 * (k - 1), 36, 492, 456);
    } else if (k <= 20) {
      place = TwipsRect(2316 + 480 * (k - 11), 480, 492, 456);
    } else if (k <= 27) {
      place = TwipsRect(2460 + 480 * (k - 21), 936, 492, 456);
    } else if (k == kKeyBackspace) {
      place = TwipsRect(5820, 936, 732, 456);
    } else if (k == kKeyEnter) {
      place = TwipsRect(6540, 936, 732, 456);
    } else {
      place = TwipsRect(1200, 396, 612, 612);
    }
    Panel3D* key = MakePanel(bas_grille_, Indexed("Key", k), place);
    key->setBevelWidth(5);
    key->setBorderWidth(3);
    // Presses and releases are sent separately with the mouse button, so the game can tell a held
    // key from a click.
    connect(key, &Panel3D::mouseDown, this, [this, k](int button, QPoint) {
      Dispatch([this, k, button] { game_->OnKeyMouseDown(k, button); });
    });
    connect(key, &Panel3D::mouseUp, this, [this, k](int button, QPoint) {
      Dispatch([this, k, button] { game_->OnKeyMouseUp(k, button); });
    });
    key_[k] = key;
  }
}

// ---------------------------------------------------------------------------
// Input.

void Zizadi95::Dispatch(const std::function<void()>& handler) {
  // Every input runs its game handler and then Render, so the widgets never lag behind the model
  // between events.
  handler();
  Render();
}

void Zizadi95::SyncTimers() {
  const MainWindowModel& m = game_->model();

  // A new attempt starts its countdown afresh, a full second before the
  // first tick.
  const bool countdown_started = m.CountdownsStarted != followed_countdowns_;
  followed_countdowns_ = m.CountdownsStarted;
  // An interval of zero or less stops the timer; a new interval or a new countdown restarts it,
  // since start() always begins a fresh interval.
  if (m.Timer1Interval <= 0) {
    timer1_.stop();
  } else if (!timer1_.isActive() || timer1_.interval() != m.Timer1Interval || countdown_started) {
    timer1_.start(m.Timer1Interval);
  }

  // A key flashed again re-arms the release.
  const bool flashed = m.KeyFlashes != followed_flashes_;
  followed_flashes_ = m.KeyFlashes;
  // Because Montre is single-shot, it starts again after each tick while the interval stays
  // positive, so the game sets the interval to zero to end it.
  if (m.MontreInterval <= 0) {
    montre_.stop();
  } else if (!montre_.isActive() || flashed) {
    montre_.start(m.MontreInterval);
  }
}

void Zizadi95::HandleKey(QKeyEvent* event) {
  // A press the repeat tracker rejects reaches the game neither as key-down nor as a typed
  // character.
  if (key_repeats_.IsRepeatedPress(event)) return;
  const int code = KeyCodeOf(event->key());
  const int shift = ShiftOf(event->modifiers());
  if (event->type() == QEvent::KeyRelease) {
    // A held key repeats its presses but is released only once, when let go.
    if (event->isAutoRepeat()) return;
    Dispatch([this, code, shift] { game_->OnKeyUp(code, shift); });
    return;
  }
  // A negative result means the key typed no character, and then only key-down is sent.
  const int character = ui::TypedCode(event, ui::ControlCharacters::kEditingOnly);
  // Key-down and the typed character go through one Dispatch, so the game sees both before the
  // single Render.
  Dispatch([this, code, shift, character] {
    game_->OnKeyDown(code, shift);
    if (character >= 0) game_->OnKeyPress(character);
  });
}

bool Zizadi95::eventFilter(QObject* watched, QEvent* event) {
  // Key preview: the window's own window system handle sees every key before
  // the focused control does; the key then goes on to that control.
  if (watched == watched_window_ &&
      (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    // The key belongs to the control that had the focus when it was typed:
    // the game may move the focus meanwhile (onto Suivant after the Enter
    // that ends a word), and that control must not take the same key.
    // The keys of the keyboard paths (commands, Tab, Escape) are not the game's.
    if (access_ != nullptr && access_->HandleKey(static_cast<QKeyEvent*>(event))) return true;
    // A guarded pointer, since the game's handler may destroy the control that had the focus.
    QPointer<QWidget> target = focusWidget() != nullptr ? focusWidget() : this;
    HandleKey(static_cast<QKeyEvent*>(event));
    QWidget* now = focusWidget() != nullptr ? focusWidget() : this;
    // When the focus stayed put, the key carries on through the normal path to the focused
    // control; when it moved, it is sent only to the old control and stopped here.
    if (target != now) {
      if (target) QCoreApplication::sendEvent(target, event);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool Zizadi95::event(QEvent* event) {
  // The base handling runs first and its result is returned unchanged; activation is told to the
  // game afterwards.
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate) Dispatch([this] { game_->OnActivate(); });
  return handled;
}

void Zizadi95::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window handle may only exist once shown and can change, so the filter is moved to
  // whichever handle is current.
  if (watched_window_ != windowHandle()) {
    if (watched_window_) watched_window_->removeEventFilter(this);
    watched_window_ = windowHandle();
    if (watched_window_) watched_window_->installEventFilter(this);
  }
}

void Zizadi95::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // Only a change between minimised and not minimised reaches the game; other state changes are
  // ignored.
  const bool minimized = isMinimized();
  if (minimized == minimized_) return;
  minimized_ = minimized;
  Dispatch([this] { game_->OnResize(); });
}

void Zizadi95::closeEvent(QCloseEvent* event) {
  // The closing sound plays to its end; the close is never refused.
  Dispatch([this] { game_->OnCloseRequest(); });
  // Stopped after the game's handler, whose own Render may have started them again.
  timer1_.stop();
  montre_.stop();
  event->accept();
}

void Zizadi95::mouseMoveEvent(QMouseEvent* event) {
  // Mouse tracking is on, so moves over bare window area arrive here with no button held.
  QWidget::mouseMoveEvent(event);
  Dispatch([this] { game_->UnhoverButtons(); });
}

// ---------------------------------------------------------------------------
// Rendering.

void Zizadi95::Touch(QWidget* widget, bool changed) {
  // Unchanged widgets and null pointers are left out, so only real changes are repainted.
  if (changed && widget != nullptr) touched_.emplace_back(widget);
}

void Zizadi95::RenderWindow() {
  const MainWindowModel& m = game_->model();
  const QString title = Q(m.Caption);
  // Only a changed title is set, so an unchanged model costs nothing here.
  if (windowTitle() != title) setWindowTitle(title);

  const QColor back = ColorFromBgr(m.BackColour);
  if (palette().color(QPalette::Window) != back) {
    QPalette p = palette();
    p.setColor(QPalette::Window, back);
    setPalette(p);
    // The window itself is touched, so a new background repaints the whole window.
    Touch(this, true);
  }

  // placed_ forces the first Render to size the window even when the model's size matches the
  // applied values' initial state.
  if (!placed_ || m.Width != applied_width_ || m.Height != applied_height_) {
    // The model gives the outer size in twips; the frame is taken off and at least one pixel kept,
    // so a model size equal to the frame gives a 1 by 1 client area.
    setFixedSize(std::max(1, TwipsToPixels(m.Width - kFrameWidthTwips)),
                 std::max(1, TwipsToPixels(m.Height - kFrameHeightTwips)));
    applied_width_ = m.Width;
    applied_height_ = m.Height;
  }
  // The game places the window at start-up only; the player may move it.
  if (!placed_ || m.Left != applied_left_ || m.Top != applied_top_) {
    move(TwipsToPixels(m.Left), TwipsToPixels(m.Top));
    applied_left_ = m.Left;
    applied_top_ = m.Top;
  }
  placed_ = true;
}

void Zizadi95::Render(Paint paint) {
  const MainWindowModel& m = game_->model();
  RenderWindow();

  // The command bar.
  for (int i = 0; i < kCommandButtons; ++i) {
    Panel3D* button = bouton_[i];
    const CommandButton& b = m.Bouton[i];
    bool changed = SetCaption(button, Q(b.caption));
    changed |= SetFore(button, b.fore);
    changed |= SetBevel(button, b.bevel);
    // An icon index outside ico_ leaves the button's current picture as it is.
    if (b.icon >= 0 && b.icon < static_cast<int>(ico_.size())) {
      changed |= SetPicture(button, ico_[b.icon], 300, 45);
    }
    Touch(button, changed);
  }

  // The logo and the titles.
  for (int k = 0; k < 7; ++k) Touch(fond_[k], SetLogoLook(fond_[k], m.Fond[k]));
  for (int i = 0; i < 10; ++i) Touch(titre_fond_[i], SetCaption(titre_fond_[i], Q(m.TitreFond[i])));
  Touch(titre_saisie_, SetCaption(titre_saisie_, Q(m.TitreSaisie)));

  // The displays.
  Touch(temps_, SetFill(temps_, m.Temps));
  Touch(info_timer_, SetText(info_timer_, Q(m.InfoTimer)));
  Touch(score_, SetCaption(score_, Q(m.Score.caption)));
  {
    bool changed = SetCaption(alerteur_, Q(m.Alerteur.caption));
    changed |= SetFore(alerteur_, m.Alerteur.fore);
    Touch(alerteur_, changed);
  }
  // Showing or hiding the ball repaints the alert display under it, not only the ball.
  if (SetVisible(boule_noire_, m.BouleNoire.visible)) Touch(alerteur_, true);
  {
    bool changed = SetFill(boule_noire_, m.BouleNoire);
    changed |= SetPicture(boule_noire_, m.BoulePict.visible ? black_ball_ : QPixmap(),
                          m.BoulePict.left, m.BoulePict.top);
    Touch(boule_noire_, changed);
  }
  Touch(visu_mots_, SetCaption(visu_mots_, Q(m.VisuMots.caption)));
  Touch(visu_erreurs_, SetCaption(visu_erreurs_, Q(m.VisuErreurs.caption)));
  Touch(visu_poids_, SetCaption(visu_poids_, Q(m.VisuPoids.caption)));
  for (int i = 0; i < 4; ++i) {
    // The parent strip is touched, since the area a hidden picture leaves must be painted by the
    // strip behind it.
    if (SetVisible(reg_[i], m.Reg[i])) Touch(reg_[i]->parentWidget(), true);
  }

  // The board and the input row.
  for (int i = 0; i < kReliefCells; ++i) Touch(relief_[i], SetBack(relief_[i], m.Relief[i].back));
  for (int i = 0; i < kBoardCells; ++i) {
    Touch(label1_[i], SetText(label1_[i], Q(m.Label1[i])));
    Touch(shape2_[i], SetMarker(shape2_[i], m.Shape2[i]));
  }
  for (int k = 0; k < 7; ++k) Touch(saisie1_[k], SetText(saisie1_[k], Q(m.Saisie1[k])));
  {
    auto* cache = static_cast<CrossPanel*>(cache_);
    const QColor back = ColorFromBgr(m.Cache.back);
    if (cache->backColor() != back) {
      cache->setBackColor(back);
      Touch(cache, true);
    }
    if (SetVisible(cache, m.Cache.visible)) {
      // Raised when shown so the cross lies above the board cells built before it; the whole
      // window is touched since the cells under it show again when it hides.
      if (m.Cache.visible) cache->raise();
      Touch(this, true);
    }
  }
  {
    bool changed = false;
    if (suivant_->text() != Q(m.Suivant.caption)) {
      suivant_->setText(Q(m.Suivant.caption));
      changed = true;
    }
    // Suivant is raised on every visibility change so it covers the input row it overlaps.
    if (SetVisible(suivant_, m.Suivant.visible)) {
      suivant_->raise();
      Touch(this, true);
    }
    Touch(suivant_, changed);
  }

  // The ball grid.
  for (int i = 0; i < kBallCells; ++i) {
    Panel3D* cell = roue_[i];
    bool changed = SetBack(cell, m.Roue[i].back);
    changed |= SetFill(cell, m.Roue[i]);
    const BallIcon& icon = m.RoueIco[i];
    // Any picture other than yellow or green gives a null pixmap, which clears the cell's picture.
    const QPixmap& picture = icon.picture == BallPicture::kYellow  ? yellow_ball_
                             : icon.picture == BallPicture::kGreen ? green_ball_
                                                                   : QPixmap();
    changed |= SetPicture(cell, picture, icon.left, icon.top);
    Touch(cell, changed);
  }

  // The on-screen keyboard.
  if (SetVisible(bas_grille_, m.BasGrilleVisible)) Touch(this, true);
  Touch(bas_grille_, SetBack(bas_grille_, m.BasGrilleColour));
  for (int k = 1; k < kKeys; ++k) {
    Panel3D* key = key_[k];
    const KeyPanel& model = m.Key[k];
    bool changed = SetCaption(key, Q(model.caption));
    changed |= SetBack(key, model.back);
    changed |= SetBevel(key, model.bevel);
    // Letter keys, up to 27, use the bold sans font; the others use the symbol font, bold only for
    // Backspace.
    const QFont font =
        k <= 27 ? SansFont(model.font_size, true) : SymbolFont(model.font_size, k == kKeyBackspace);
    changed |= SetFont(key, font);
    // A key's visibility change repaints the strip under it, while its own look changes repaint
    // only the key.
    if (SetVisible(key, model.visible)) Touch(bas_grille_, true);
    Touch(key, changed);
  }

  // The focus, where the game moved it last.
  if (m.FocusedControl != applied_focus_) {
    applied_focus_ = m.FocusedControl;
    if (m.FocusedControl == Focus::kGameTitr) {
      game_titr_->setFocus(Qt::OtherFocusReason);
    } else if (m.FocusedControl == Focus::kSuivant && !suivant_->isHidden()) {
      suivant_->setFocus(Qt::OtherFocusReason);
    }
  }
  // Timers and the access layer follow the model after all widgets are updated.
  SyncTimers();
  if (access_ != nullptr) access_->Update();

  if (paint == Paint::kNow && isVisible()) {
    // Past 24 changed widgets one repaint of the window, which covers its children, replaces the
    // many separate ones.
    if (touched_.size() > kMaxSeparateRepaints) {
      repaint();
    } else {
      for (const QPointer<QWidget>& widget : touched_) {
        // Touched widgets deleted since, or not visible, are skipped.
        if (widget && widget->isVisible()) widget->repaint();
      }
    }
  }
  // The list is cleared whatever the paint mode, so changes never carry over to the next Render.
  touched_.clear();
}

}  // namespace tavik
