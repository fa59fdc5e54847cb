// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/regles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

#include "engine/game.h"
#include "ui/colors.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_keys.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/game_pictures.h"
#include "ui/grooves.h"
#include "ui/modal.h"
#include "ui/panel3d.h"
#include "ui/placement.h"
#include "ui/twips.h"

namespace tavik::ui {
namespace {

// Size of the dialog, handed to SetUpDialogFrame; kWidth is also the span of the grooves painted
// in paintEvent.
constexpr int kWidth = 5796;
constexpr int kHeight = 5976;
// Read through ColorFromBgr like every colour here, so its bytes are in blue-green-red order; the
// grooves of frames 0 and 6 use it.
constexpr Colour kGrooveGrey = 0x00808080;

// Borderless label, 252 wide and 360 high, with a large caption set beside a scroll bar arrow;
// callers pass "--" for the upper arrow and "+" for the lower one.
Panel3D* ArrowMark(QWidget* parent, const char* name, const char* caption, int left, int top) {
  auto* panel = Place(new Panel3D(parent), name, left, top, 252, 360);
  panel->setBevel(Panel3D::Bevel::None);
  panel->setFont(SansFont(13.8));
  panel->setCaption(QString::fromLatin1(caption));
  return panel;
}

// Raised square panel whose caption Render fills with the value that the neighbouring scroll bar
// sets.
Panel3D* ValuePanel(QWidget* parent, const char* name, int left, int top) {
  auto* panel = Place(new Panel3D(parent), name, left, top, 492, 492);
  panel->setBevel(Panel3D::Bevel::Raised);
  panel->setFont(SansFont(9.6));
  return panel;
}

// Single and page steps are both 1, so an arrow click, a click in the trough or an arrow key each
// move the value by exactly one within low..high.
QScrollBar* VerticalBar(QWidget* parent, const char* name, int left, int top, int low, int high) {
  auto* bar = Place(new QScrollBar(Qt::Vertical, parent), name, left, top, 255, 505);
  bar->setRange(low, high);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  return bar;
}

}  // namespace

// Order matters: Build creates every widget the later steps touch, Connect wires them to form_,
// DescribeOnce sets focus and accessibility that never change, and Render fills captions and
// states from form_ before the dialog is centred. Render's signal blockers keep this first fill
// from calling back into form_.
regles::regles(Game& game, QWidget* parent) : QDialog(parent), form_(game), game_(game) {
  // Frames, options and check boxes write in black whatever the desktop.
  SetUpDialogFrame(this, {"regles", kWidth, kHeight});
  setFont(SansFont(7.8));
  Build();
  Connect();
  DescribeOnce();
  Render();
  CentreOverMainWindow(this, parent, 120);
}

void regles::Build() {
  const QFont frame_font = SansFont(7.8, true);
  const QFont control_font = SansFont(7.8);
  const struct {
    int left, top, width, height;
  } frames[8] = {
      {120, 120, 3495, 1695},   {3720, 840, 1935, 975},  {3720, 120, 1935, 615},
      {120, 1920, 3495, 975},   {3720, 1920, 1935, 975}, {120, 4200, 5535, 1095},
      {3720, 3000, 1935, 1095}, {135, 3000, 3495, 1095},
  };
  // Fon_[i] keeps the index of frames[i], and later code relies on it: 0 difficulty, 1 and 4 the
  // two scroll bars, 2 Bouton2, 3 the frame AffPoids lies over and is named after, 5 colours, 6
  // keyboard, 7 languages.
  for (int i = 0; i < 8; ++i) {
    auto* frame = Place(new QGroupBox(this), QStringLiteral("Fon(%1)").arg(i), frames[i].left,
                        frames[i].top, frames[i].width, frames[i].height);
    frame->setFont(frame_font);
    Fon_[i] = frame;
  }

  // Initial difficulty: the three options lie over the frame, the check box
  // inside it, with a groove between them.
  Place(new Groove(Fon_[0], ColorFromBgr(kGrooveGrey)), "Fon(0).groove", 0, 825, 3495, 30);
  // The ids 0 to 2 given to the buttons are the values form_.Lettre takes, and Render checks the
  // button whose id equals it.
  auto* letters = new QButtonGroup(this);
  options_[0] = letters;
  const int lettre_tops[3] = {480, 1080, 1440};
  for (int i = 0; i < 3; ++i) {
    auto* option = Place(new QRadioButton(this), QStringLiteral("Lettre(%1)").arg(i), 600,
                         lettre_tops[i], 1575, 255);
    option->setFont(control_font);
    letters->addButton(option, i);
    Lettre_[i] = option;
  }
  Bouton_ = Place(new QCheckBox(Fon_[0]), "Bouton", 2040, 1080, 1215, 255);
  Bouton_->setFont(control_font);

  Bouton2_ = Place(new QCheckBox(Fon_[2]), "Bouton2", 480, 240, 1335, 255);
  Bouton2_->setFont(control_font);

  // Fon_[1] starts at 3720,840, so this bar sits at 4680,1190 in the dialog and ends at x 4935;
  // the ScrollingMarks at x 5040 stand just to its right.
  Scrolling_ = VerticalBar(Fon_[1], "Scrolling", 960, 350, kScrollingMin, kScrollingMax);
  InterTemps_ = ValuePanel(Fon_[1], "InterTemps", 480, 360);

  VScroll1_ = VerticalBar(Fon_[4], "VScroll1", 960, 325, kVScroll1Min, kVScroll1Max);
  Nombre_ = ValuePanel(Fon_[4], "Nombre", 480, 348);
  ArrowMarks_[0] = ArrowMark(Fon_[4], "SSPanel2", "--", 1320, 240);
  ArrowMarks_[1] = ArrowMark(Fon_[4], "SSPanel3", "+", 1320, 516);

  // Parented to the dialog, not to Fon_[3], though it lies inside that frame's area (120,1920 to
  // 3615,2895); NameControls names it with Fon_[3]'s title.
  AffPoids_ = Place(new Panel3D(this), "AffPoids", 600, 2280, 2532, 492);
  AffPoids_->setBevel(Panel3D::Bevel::Inset);
  AffPoids_->setForeColor(ColorFromBgr(0x00FF0000));
  AffPoids_->setFont(SansFont(12, true));

  auto* languages = new QButtonGroup(this);
  options_[1] = languages;
  const int langue_lefts[2] = {600, 2040};
  const int drapeau_lefts[2] = {960, 2400};
  const char* flags[2] = {"flag_fr_small", "flag_uk_small"};
  for (int i = 0; i < 2; ++i) {
    auto* option = Place(new QRadioButton(Fon_[7]), QStringLiteral("Langue(%1)").arg(i),
                         langue_lefts[i], 480, 855, 255);
    languages->addButton(option, i);
    Langue_[i] = option;
    // Each flag covers part of its option: Langue(0) spans x 600 to 1455 and Drapeau(0) spans 960
    // to 1344; raise keeps the flag on top, so a click there reaches the flag's own handler.
    auto* flag = Place(new Panel3D(Fon_[7]), QStringLiteral("Drapeau(%1)").arg(i), drapeau_lefts[i],
                       360, 384, 384);
    flag->setBevel(Panel3D::Bevel::None);
    flag->setPicture(GamePicture(QString::fromLatin1(flags[i])));
    flag->raise();
    Drapeau_[i] = flag;
  }

  Place(new Groove(Fon_[6], ColorFromBgr(kGrooveGrey)), "Fon(6).groove", 0, 600, 1935, 30);
  Bouton3_ = Place(new QCheckBox(Fon_[6]), "Bouton3", 600, 240, 855, 255);
  Bouton3_->setFont(control_font);
  Bouton3_->setText(QStringLiteral("Visible"));
  auto* layouts = new QButtonGroup(this);
  options_[2] = layouts;
  const struct {
    int left, width;
    const char* caption;
  } clavier[2] = {{120, 735, "azerty"}, {960, 855, "qwerty"}};
  for (int i = 0; i < 2; ++i) {
    auto* option = Place(new QRadioButton(Fon_[6]), QStringLiteral("Clavier(%1)").arg(i),
                         clavier[i].left, 720, clavier[i].width, 255);
    option->setFont(control_font);
    option->setText(QString::fromLatin1(clavier[i].caption));
    layouts->addButton(option, i);
    Clavier_[i] = option;
  }

  // Ncouleur(0) and Ncouleur(1) sit level with ChoixFond1 and ChoixFond2 and show the colour
  // form_.Ncouleur holds for each.
  for (int i = 0; i < 2; ++i) {
    auto* box = Place(new Panel3D(Fon_[5]), QStringLiteral("Ncouleur(%1)").arg(i), 120,
                      i == 0 ? 240 : 615, 375, 375);
    box->setBevel(Panel3D::Bevel::Inset);
    Ncouleur_[i] = box;
  }
  ChoixFond1_ = Place(new Panel3D(Fon_[5]), "ChoixFond1", 480, 240, 972, 396);
  ChoixFond2_ = Place(new Panel3D(Fon_[5]), "ChoixFond2", 480, 600, 972, 396);
  for (Panel3D* choice : {ChoixFond1_, ChoixFond2_}) {
    choice->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    choice->setFont(control_font);
  }
  // Sixteen cells to a row at a 240 pitch, starting one row down: cell 17 lands at x 1800, y 480.
  // DescribeOnce passes the same 16 to MoveArrowsThrough.
  for (int i = 0; i < kPaletteCells; ++i) {
    auto* cell = Place(new Panel3D(Fon_[5]), QStringLiteral("Nc(%1)").arg(i), 1560 + 240 * (i % 16),
                       240 * (i / 16 + 1), 255, 255);
    cell->setBevel(Panel3D::Bevel::Inset);
    cell->setBackColor(ColorFromBgr(kPalette[i]));
    Nc_[i] = cell;
  }

  // The marks beside the arrows of Scrolling lie over its frame.
  ScrollingMarks_[0] = ArrowMark(this, "Panel3D2", "--", 5040, 1116);
  ScrollingMarks_[1] = ArrowMark(this, "Panel3D1", "+", 5040, 1392);

  OK_ = Place(new QPushButton(QStringLiteral("OK"), this), "OK", 2250, 5520, 1335, 375);
  OK_->setFont(control_font);
  // Outside the visible area: the default button, which only takes the focus
  // so that Enter does nothing.
  Bidon_ = Place(new QPushButton(this), "Bidon", 6240, 720, 615, 375);
  // The focus policy set here is replaced in DescribeOnce, which runs after Build.
  Bidon_->setDefault(true);
  Bidon_->setFocusPolicy(Qt::StrongFocus);
}

void regles::Connect() {
  for (int i = 0; i < 3; ++i) {
    // A radio button also emits toggled(false) when it loses the check, including while Render
    // checks a sibling; only the button turning on updates the form.
    connect(Lettre_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      form_.SelectLettre(i);
      Render();
    });
  }
  // clicked, unlike toggled, fires only on a user action, so the setChecked calls in Render never
  // reach the form through this handler.
  connect(Bouton_, &QCheckBox::clicked, this, [this](bool on) {
    form_.ClickBouton(on);
    Render();
  });
  connect(Bouton2_, &QCheckBox::clicked, this, [this](bool on) {
    form_.ClickBouton2(on);
    Render();
  });
  // valueChanged also fires for setValue, which is why Render blocks the bar's signals; without
  // the blocker, Render would call ChangeScrolling and then Render again.
  connect(Scrolling_, &QScrollBar::valueChanged, this, [this](int value) {
    form_.ChangeScrolling(value);
    Render();
  });
  connect(VScroll1_, &QScrollBar::valueChanged, this, [this](int value) {
    form_.ChangeVScroll1(value);
    Render();
  });
  for (int i = 0; i < 2; ++i) {
    connect(Langue_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      form_.SelectLangue(i);
      Render();
    });
    connect(Drapeau_[i], &Panel3D::clicked, this, [this, i] {
      form_.ClickDrapeau(i);
      Render();
    });
    connect(Clavier_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      form_.SelectClavier(i);
      Render();
    });
  }
  connect(Bouton3_, &QCheckBox::clicked, this, [this](bool on) {
    form_.ClickBouton3(on);
    Render();
  });
  connect(ChoixFond1_, &Panel3D::clicked, this, [this] {
    form_.ClickChoixFond(0);
    Render();
  });
  connect(ChoixFond2_, &Panel3D::clicked, this, [this] {
    form_.ClickChoixFond(1);
    Render();
  });
  for (int i = 0; i < kPaletteCells; ++i) {
    connect(Nc_[i], &Panel3D::clicked, this, [this, i] {
      form_.ClickNc(i);
      Render();
    });
  }
  // The form is told before accept closes the dialog.
  connect(OK_, &QPushButton::clicked, this, [this] {
    form_.ClickOK();
    accept();
  });
  // Scroll bars keep the focus, their arrow keys set them; Enter there goes
  // to the idle default button Bidon as anywhere else.
}

// Every control is refreshed after each change, not only the one touched. Each blocker stops its
// setter from firing the handlers of Connect.
void regles::Render() {
  setWindowTitle(Q(form_.Caption));
  for (int i = 0; i < 8; ++i) Fon_[i]->setTitle(Q(form_.Fon[i]));
  for (int i = 0; i < 3; ++i) {
    const QSignalBlocker block(Lettre_[i]);
    Lettre_[i]->setText(Q(form_.LettreCaption[i]));
    Lettre_[i]->setChecked(form_.Lettre == i);
  }
  {
    const QSignalBlocker block(Bouton_);
    Bouton_->setText(Q(form_.BoutonCaption));
    Bouton_->setChecked(form_.Bouton);
  }
  {
    const QSignalBlocker block(Bouton2_);
    Bouton2_->setText(Q(form_.Bouton2Caption));
    Bouton2_->setChecked(form_.Bouton2);
  }
  {
    const QSignalBlocker block(Scrolling_);
    Scrolling_->setValue(form_.Scrolling);
  }
  InterTemps_->setCaption(Q(form_.InterTemps));
  {
    const QSignalBlocker block(VScroll1_);
    VScroll1_->setValue(form_.VScroll1);
  }
  Nombre_->setCaption(Q(form_.Nombre));
  AffPoids_->setCaption(Q(form_.AffPoids));
  for (int i = 0; i < 2; ++i) {
    {
      const QSignalBlocker block(Langue_[i]);
      Langue_[i]->setChecked(form_.Langue == i);
    }
    {
      const QSignalBlocker block(Clavier_[i]);
      Clavier_[i]->setChecked(form_.Clavier == i);
    }
    Ncouleur_[i]->setBackColor(ColorFromBgr(form_.Ncouleur[i]));
  }
  {
    const QSignalBlocker block(Bouton3_);
    Bouton3_->setChecked(form_.Bouton3);
  }
  ChoixFond1_->setCaption(Q(form_.ChoixFond1Caption));
  ChoixFond2_->setCaption(Q(form_.ChoixFond2Caption));
  // One flag drives both bevels, so exactly one background choice looks pressed; NameControls
  // reads that bevel as the checked state, so it has to run after this.
  ChoixFond1_->setBevel(form_.ChoixFond1Inset ? Panel3D::Bevel::Inset : Panel3D::Bevel::Raised);
  ChoixFond2_->setBevel(form_.ChoixFond1Inset ? Panel3D::Bevel::Raised : Panel3D::Bevel::Inset);
  NameControls();
  // FitCaptions runs last, once every caption holds its new text.
  FitCaptions(this);
}

void regles::DescribeOnce() {
  // The arrows are reached by Tab and set by their arrow keys; the dotted
  // frame shows which one has the focus.
  for (QScrollBar* bar : {Scrolling_, VScroll1_}) bar->setFocusPolicy(Qt::StrongFocus);
  // The marks beside the arrows and the colour boxes say nothing the
  // arrows' values and the background choices do not.
  for (Panel3D* mark : {ArrowMarks_[0], ArrowMarks_[1], ScrollingMarks_[0], ScrollingMarks_[1]}) {
    HideFromTree(mark);
  }
  for (Panel3D* box : Ncouleur_) HideFromTree(box);
  for (Panel3D* flag : Drapeau_) MakePanelButton(flag);
  for (Panel3D* choice : {ChoixFond1_, ChoixFond2_}) {
    // The two background choices act as a radio pair for screen readers; their checked state is
    // set in NameControls from the bevel.
    MakePanelButton(choice, QAccessible::RadioButton, true);
    Traits(choice).checkable = true;
  }
  MoveArrowsThrough(this, {Nc_.begin(), Nc_.end()}, 16);
  for (Panel3D* cell : Nc_) MakePanelButton(cell);
  // Arrow keys move the choice within each of the three groups: difficulty, language and keyboard.
  for (QButtonGroup* group : options_) ChooseOptionsWithArrows(group);
  // Outside the window: it takes Enter as the default button, never the
  // focus of Tab.
  HideFromTree(Bidon_);
  Bidon_->setFocusPolicy(Qt::NoFocus);
  TabInReadingOrder(this);
}

void regles::NameControls() {
  // Runs from every Render, so each name follows the current captions; for example, InterTemps is
  // named with its label plus the value just written.
  const bool english = SpeaksEnglish(game_);
  SetName(Scrolling_, Said(Say::kTimeToThinkBar, english));
  SetName(VScroll1_, Said(Say::kWordLengthBar, english));
  SetName(InterTemps_, Labelled(Said(Say::kTimeToThinkValue, english), InterTemps_->caption(), english));
  SetName(Nombre_, Labelled(Said(Say::kWordLengthValue, english), Nombre_->caption(), english));
  SetName(AffPoids_, Labelled(Fon_[3]->title(), AffPoids_->caption(), english));
  const Say languages[2] = {Say::kFrench, Say::kEnglish};
  for (int i = 0; i < 2; ++i) {
    SetName(Langue_[i], Said(languages[i], english));
    SetName(Drapeau_[i], Labelled(Said(Say::kFlag, english), Said(languages[i], english), english));
  }
  for (int i = 0; i < 2; ++i) {
    Panel3D* choice = i == 0 ? ChoixFond1_ : ChoixFond2_;
    SetName(choice, Labelled(choice->caption().trimmed(),
                             Q(ColourName(form_.Ncouleur[i], english)), english));
    SetDescription(choice, Said(Say::kBackgroundChosen, english));
    SetStates(choice, choice->bevel() == Panel3D::Bevel::Inset, false);
  }
  for (int i = 0; i < kPaletteCells; ++i) {
    // Cells are numbered from 1 in their spoken names, so Nc(0) is read as cell 1.
    SetName(Nc_[i], Q(PaletteCellName(i + 1, kPalette[static_cast<size_t>(i)], english)));
  }
}

void regles::ParkFocus() {
  // The focus rests on the chosen difficulty, the first control in reading
  // order; Enter there still finds the idle default button Bidon.
  QWidget* focused = focusWidget();
  // Leaves the focus alone when the user has put it on a real control, so coming back to the
  // window does not move it.
  if (focused != nullptr && focused != Bidon_) return;
  // The clamp keeps an out-of-range form_.Lettre on a button: -1 picks Lettre(0) and 5 picks
  // Lettre(2).
  Lettre_[static_cast<size_t>(std::clamp(form_.Lettre, 0, 2))]->setFocus(Qt::OtherFocusReason);
}

void regles::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // Drawn after the base painting, so the grooves lie over the dialog background.
  PaintButtonGrooves(this, 0, kWidth, 5640);
}

void regles::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Parks the focus again each time the dialog becomes the active window, as showEvent does on
  // first display.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ParkFocus();
}

void regles::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ParkFocus();
}

// Opened by QtHost::OpenDialog for Dialog::kSettings; builds regles over parent and runs it
// through RunModal.
void ShowSettingsDialog(Game& game, QWidget* parent) {
  RunModal<regles>(game, parent);
}

}  // namespace tavik::ui
