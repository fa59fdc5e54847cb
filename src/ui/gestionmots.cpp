// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gestionmots.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <optional>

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
#include "ui/twips.h"
#include "ui/typed_key.h"

namespace tavik::ui {
namespace {

// The window's width and height, in the same twips that Place and TwipsRect take for the controls.
constexpr int kWidth = 5988;
constexpr int kHeight = 6432;
// The list's background, written in the blue-green-red order that ColorFromBgr reads.
constexpr Colour kListBack = 0x00C0FFFF;
constexpr int kBelowCentre = 50;

// The letter keys' grid in twips: key i sits at column i % 4 and row i / 4, so 'Z' (i = 25) lands
// at column 720, row 2736, and the last row holds only Y and Z.
constexpr std::array<int, 4> kKeyColumns = {240, 720, 1200, 1680};
constexpr std::array<int, 7> kKeyRows = {120, 552, 996, 1428, 1860, 2292, 2736};

}  // namespace

// The model reports its beeps and its stop messages through these two calls, so beeps_ counts
// every beep the model asks for.
GestionMots::GestionMots(Game& game, QWidget* parent)
    : QDialog(parent),
      form_(game, GestionMotsModel::Calls{[this] { Beep(); },
                                          [this](const std::string& text) {
                                            ShowMessage(this, Q(text), MessageStyle::Stop);
                                          }}) {
  SetUpDialogFrame(this, {"GestionMots", kWidth, kHeight});
  setWindowTitle(Q(form_.Caption));
  setCursor(Qt::ArrowCursor);

  Scan_ = Place(new QListWidget(this), QStringLiteral("Scan"), 2400, 120, 3372, 2748);
  Scan_->setFont(SansFont(12, true));
  Scan_->setSelectionMode(QAbstractItemView::SingleSelection);
  Scan_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  Scan_->setUniformItemSizes(true);
  QPalette list_palette = Scan_->palette();
  list_palette.setColor(QPalette::Base, ColorFromBgr(kListBack));
  list_palette.setColor(QPalette::Text, Qt::black);
  Scan_->setPalette(list_palette);
  // The player's own picks; the highlight the window puts there is not one.
  connect(Scan_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Render moves the current row itself, which emits this signal; the guard keeps the model from
    // taking that highlight for a pick. A row of -1 comes from Render clearing the list's current
    // row.
    if (rendering_ || row < 0) return;
    form_.PickWord(row);
    Render();
    FocusOkay();
  });
  // A click on the row that is already current changes no row, so only this signal carries it to
  // the model.
  connect(Scan_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (rendering_) return;
    form_.PickWord(Scan_->row(item));
    Render();
    FocusOkay();
  });

  // letter is the character code, 65 for 'A' to 90 for 'Z', which also names each key Key(65) to
  // Key(90).
  for (int i = 0; i < 26; ++i) {
    const int letter = 'A' + i;
    auto* key = new Panel3D(this);
    key->setObjectName(QStringLiteral("Key(%1)").arg(letter));
    key->setCaption(QString(QChar(letter)));
    key->setGeometry(TwipsRect(kKeyColumns[i % 4], kKeyRows[i / 4], 492, 456));
    key->setBackColor(ColorFromBgr(kDialogGrey));
    key->setForeColor(Qt::black);
    key->setFont(SansFont(12, true));
    key->setBevelWidth(5);
    key->setBorderWidth(3);
    connect(key, &Panel3D::mouseDown, this, [this, letter](int, QPoint) {
      form_.ChooseLetter(letter);
      Render();
      // Paints the key now, so its new bevel shows without waiting for the event loop.
      Key_[letter - 'A']->repaintNow();
      FocusOkay();
    });
    Key_[i] = key;
  }

  Fond0_ = Place(new QGroupBox(this), QStringLiteral("Fond(0)"), 240, 3240, 5535, 615);
  Fond0_->setFont(SansFont(7.8, true));
  Ajouter_ = Place(new QRadioButton(Q(form_.Ajouter), Fond0_), QStringLiteral("Ajouter"), 240, 240,
                   1695, 255);
  Ajouter_->setFont(SansFont(9.6));
  Supprimer_ = Place(new QRadioButton(Q(form_.Supprimer), Fond0_), QStringLiteral("Supprimer"),
                     3360, 240, 2055, 255);
  Supprimer_->setFont(SansFont(9.6));
  // Switching the mode toggles both buttons, and each writes the same InsertMode from Ajouter_.
  // The rendering_ guard stops Render's own setChecked calls from writing back.
  for (QRadioButton* mode : {Ajouter_, Supprimer_}) {
    connect(mode, &QRadioButton::toggled, this, [this] {
      if (rendering_) return;
      form_.InsertMode = Ajouter_->isChecked();
    });
    connect(mode, &QRadioButton::clicked, this, &GestionMots::FocusOkay);
  }

  Fond1_ =
      Place(new QGroupBox(Q(form_.Fond1), this), QStringLiteral("Fond(1)"), 240, 3960, 5535, 1935);
  Fond1_->setFont(SansFont(9.6));
  // Builds the seven cells of the typed word into Relief_ and Saisie1_, which Render fills and
  // NameLetterCells names.
  AddLetterCells(Fond1_, 360, Relief_, Saisie1_);

  OKAY_ = Place(new QPushButton(QStringLiteral("OK"), Fond1_), QStringLiteral("OKAY"), 4560, 360,
                855, 615);
  // OKAY_ is the default button, the one the window hands the focus back to after each pick, key
  // or mode click.
  OKAY_->setDefault(true);
  connect(OKAY_, &QPushButton::clicked, this, &GestionMots::ClickOkay);

  Etat_ = Place(new Panel3D(Fond1_), QStringLiteral("Etat"), 120, 1200, 2412, 492);
  Etat_->setForeColor(ColorFromBgr(0x00FF0000));
  Etat_->setFont(SansFont(9.6));
  NbMots_ = Place(new Panel3D(Fond1_), QStringLiteral("NbMots"), 3000, 1200, 2412, 492);
  NbMots_->setForeColor(Qt::black);
  NbMots_->setFont(SansFont(9.6));
  NbMots_->setFillColor(ColorFromBgr(form_.NbMots.fill_colour));

  OK_ = Place(new QPushButton(Q(form_.OK), this), QStringLiteral("OK"), 2400, 6000, 1215, 375);
  OK_->setFont(SansFont(9.6));
  // OK_ never becomes the default button by taking the focus; Quit runs only from its own click.
  OK_->setAutoDefault(false);
  connect(OK_, &QPushButton::clicked, this, &GestionMots::ClickQuit);

  // Key preview, and the clicks that hand the focus back to OKAY.
  installEventFilter(this);
  // Only the children that exist now get the filter, so this must come after every control above
  // is built.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

  // For the keyboard and the screen reader: the letter keys are one Tab
  // stop moved through by the arrows, the list shows its highlight without
  // taking the focus it reports, Tab follows the reading order.
  english_ = SpeaksEnglish(game);
  for (int i = 0; i < 26; ++i) {
    MakePanelButton(Key_[i]);
    SetName(Key_[i], Said(Say::kLetterKey, english_) + QLatin1Char(' ') + QChar('A' + i));
  }
  MoveArrowsThrough(this, {Key_.begin(), Key_.end()}, 4);
  SetName(Scan_, Said(Say::kWords, english_));
  CurrentItemOnlyWithFocus(Scan_);
  SetName(Fond0_, Said(Say::kAddOrDelete, english_));
  for (Panel3D* panel : {Etat_, NbMots_}) Traits(panel).role = QAccessible::StaticText;
  TabInReadingOrder(this);

  // The first Render fills the list and the cells before the window is centred and shown.
  Render();
  FocusOkay();
  CentreOverMainWindow(this, parent, kBelowCentre);
}

void GestionMots::Beep() {
  ++beeps_;
  QApplication::beep();
}

void GestionMots::FocusOkay() {
  OKAY_->setFocus(Qt::OtherFocusReason);
}

// While rendering_ is set, the signals that Render's own changes emit are ignored. FitCaptions
// runs after the flag drops, once every caption holds its new text.
void GestionMots::Render() {
  rendering_ = true;
  // The list is rebuilt only when the model's fill count moves, so the same words keep their
  // scroll position across renders.
  if (shown_fills_ != form_.ScanFills) {
    Scan_->clear();
    for (const std::string& word : form_.Scan) Scan_->addItem(Q(word));
    shown_fills_ = form_.ScanFills;
  }
  // A SelectedItem outside the list, such as -1, leaves no row current or selected.
  if (form_.SelectedItem >= 0 && form_.SelectedItem < Scan_->count()) {
    Scan_->setCurrentRow(form_.SelectedItem, QItemSelectionModel::ClearAndSelect);
  } else {
    Scan_->setCurrentRow(-1);
    Scan_->clearSelection();
  }
  // The list scrolls only when the model asks for it anew; a player's own scrolling stays
  // otherwise.
  if (shown_scrolls_ != form_.ScanScrolls) {
    shown_scrolls_ = form_.ScanScrolls;
    if (QListWidgetItem* top = Scan_->item(form_.ScanTop)) {
      Scan_->scrollToItem(top, QAbstractItemView::PositionAtTop);
    }
  }
  for (int i = 0; i < 26; ++i) {
    Key_[i]->setBevel(form_.KeyPressed('A' + i) ? Panel3D::Bevel::Inset : Panel3D::Bevel::Raised);
  }
  Ajouter_->setChecked(form_.InsertMode);
  Supprimer_->setChecked(!form_.InsertMode);
  for (int k = 0; k < 7; ++k) Saisie1_[k]->setText(Q(form_.Saisie1[k]));
  Relief_[6]->setVisible(form_.Relief6Visible);
  Etat_->setCaption(Q(form_.Etat));
  NbMots_->setCaption(Q(form_.NbMots.caption));
  NbMots_->setFill(form_.NbMots.fill_style == kFillNone ? Panel3D::Fill::None
                                                        : Panel3D::Fill::LeftToRight);
  NbMots_->setFillPercent(form_.NbMots.percent);
  // Each panel's accessible name follows its caption, and a blank panel is hidden from the screen
  // reader.
  for (Panel3D* panel : {Etat_, NbMots_}) {
    SetName(panel, panel->caption().simplified());
    Traits(panel).hidden = panel->caption().trimmed().isEmpty();
  }
  NameLetterCells(Relief_, Saisie1_, english_);
  rendering_ = false;
  FitCaptions(this);
}

void GestionMots::ClickOkay() {
  {
    // The busy cursor lasts only for the model's work and is gone before Render redraws.
    BusyCursor busy;
    form_.OkayPressed();
  }
  Render();
  FocusOkay();
}

void GestionMots::ClickQuit() {
  {
    BusyCursor busy;
    // The model calls back during its work, and each call redraws the two status panels at once so
    // that progress shows while the window waits.
    form_.Quit([this](int) {
      Render();
      Etat_->repaintNow();
      NbMots_->repaintNow();
    });
  }
  Render();
  // Quit is the only way out, since reject does nothing.
  done(QDialog::Accepted);
}

bool GestionMots::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      // Tab and Shift+Tab move the focus, as in every window.
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Tab and Shift+Tab must pass before TypedCode, or they would count as typed keys.
      if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
      const int code = TypedCode(static_cast<QKeyEvent*>(event), ControlCharacters::kAll);
      // Keys that type nothing (Tab, the arrows, Shift) go to the controls.
      if (code < 0) return false;
      // A held key's repeats are swallowed, so one stroke types one letter.
      if (key_repeats_.IsRepeatedPress(static_cast<QKeyEvent*>(event))) return true;
      // Read before KeyPress, which changes TypedCount: Enter on a complete word, such as 5 of 5
      // letters typed, is the long insert or delete that earns the busy cursor.
      const bool complete_word = form_.TypedCount == form_.WordLength();
      {
        std::optional<BusyCursor> busy;
        if (code == 13 && complete_word) busy.emplace();
        form_.KeyPress(code);
      }
      Render();
      // Space still presses the focused button, as on the platform; every
      // other character is the manager's alone, Enter included, so that one
      // Enter applies the mode once.
      if (code == ' ' && watched->isWidgetType()) static_cast<QObject*>(watched)->event(event);
      return true;
    }
    case QEvent::KeyRelease:
      // The release must reach key_repeats_ even for auto-repeats, so its next press counts as
      // new.
      key_repeats_.IsRepeatedPress(static_cast<QKeyEvent*>(event));  // notes the release
      // Auto-repeat sends a release before each repeated press; only the real release reaches the
      // model.
      if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) form_.KeyRelease();
      return false;
    case QEvent::MouseButtonPress:
      // Clicks on frames, status panels or letter cells take no focus of their own; OKAY_ gets it
      // back, and the click still goes on.
      if (watched == Fond0_ || watched == Fond1_ || watched == Etat_ || watched == NbMots_ ||
          std::find(Relief_.begin(), Relief_.end(), watched) != Relief_.end() ||
          std::find(Saisie1_.begin(), Saisie1_.end(), watched) != Saisie1_.end()) {
        FocusOkay();
      }
      return false;
    default:
      return false;
  }
}

void GestionMots::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Coming back to the window returns the focus to OKAY_, wherever it was left.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FocusOkay();
}

void GestionMots::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FocusOkay();
}

void GestionMots::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  PaintButtonGrooves(this, 0, 6000, 6120);
}

void ShowDictionaryManager(Game& game, QWidget* parent) {
  RunModal<GestionMots>(game, parent);
}

}  // namespace tavik::ui
