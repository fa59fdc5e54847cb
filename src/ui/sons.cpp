// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "engine/game.h"
#include "ui/colors.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_keys.h"
#include "ui/dialogs.h"
#include "ui/dialogue.h"
#include "ui/fonts.h"
#include "ui/modal.h"
#include "ui/panel3d.h"
#include "ui/placement.h"
#include "ui/twips.h"

namespace tavik::ui {
namespace {

constexpr int kWidth = 7092;
constexpr int kHeight = 6696;
constexpr int kRowTop = 360;
constexpr int kRowStep = 360;

}  // namespace

FocusButton::FocusButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
}

void FocusButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    click();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

EventFileBox::EventFileBox(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  // Nothing to type in: no Tab stop, and read as a text, not as a field.
  setFocusPolicy(Qt::NoFocus);
  Traits(this).role = QAccessible::StaticText;
  setCursor(Qt::ArrowCursor);
  setContextMenuPolicy(Qt::NoContextMenu);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, ColorFromBgr(kSoundRowBack));
  setPalette(palette);
}

void EventFileBox::Show(const QString& text, const QColor& fore) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Text, ReadableInk(fore, palette.color(QPalette::Base)));
  setPalette(palette);
  setText(text);
  setCursorPosition(0);
}

QRect EventFileBox::TextArea() const {
  QStyleOptionFrame frame;
  initStyleOption(&frame);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this);
  // The line edit's own margin each side of its text.
  constexpr int kMargin = 2;
  return contents.marginsRemoved(textMargins()).adjusted(kMargin, 0, -kMargin, 0);
}

QString EventFileBox::ShownText() const {
  return ElidedPath(text(), font(), TextArea().width());
}

// The box draws its text itself, so that a long path keeps its file name
// (the line edit would cut it on the right); text() stays the whole path.
void EventFileBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionFrame frame;
  initStyleOption(&frame);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(TextArea(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   ShownText());
}

// Every key is discarded; Tab still moves the focus, as the window handles it
// before the box sees it.
void EventFileBox::keyPressEvent(QKeyEvent* event) {
  event->accept();
}
void EventFileBox::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
}
void EventFileBox::inputMethodEvent(QInputMethodEvent* event) {
  event->accept();
}

void EventFileBox::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) emit clicked();
}

void EventFileBox::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}

void EventFileBox::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
}
void EventFileBox::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}

Sons::Sons(Game& game, QWidget* main_window)
    : QDialog(main_window), form_(game), game_(game), main_window_(main_window) {
  SetUpDialogFrame(this, {.name = "Sons", .width = kWidth, .height = kHeight});
  setFont(SansFont(7.8, true));
  Build();
  Connect();
  form_.Open();
  Render();
  CentreOverMainWindow(this, main_window);
}

void Sons::Build() {
  Fond_[0] = Place(new QGroupBox(this), Indexed("Fond", 0), 120, 120, 3255, 5295);
  Fond_[1] = Place(new QGroupBox(this), Indexed("Fond", 1), 3480, 120, 3495, 5295);

  auto* options = new QButtonGroup(this);
  options_ = options;
  for (int i = 0; i < kSoundEventCount; ++i) {
    const int top = kRowTop + kRowStep * i;
    NumEvent_[i] = Place(new QRadioButton(Fond_[0]), Indexed("NumEvent", i), 240, top, 255, 315);
    options->addButton(NumEvent_[i], i);

    Event_[i] = Place(new Panel3D(Fond_[0]), Indexed("Event", i), 600, top, 2508, 372);
    Event_[i]->setBevel(Panel3D::Bevel::Inset);
    Event_[i]->setBevelWidth(3);
    Event_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    EventFic_[i] = Place(new EventFileBox(Fond_[1]), Indexed("EventFic", i), 120, top, 3255, 360);
  }

  // The captions of the bottom panels begin where the control lying over
  // the panel ends: their leading spaces stood for that room.
  const struct {
    int left, width, control_right;
  } labels[3] = {
      {120, 2052, 240 + 255}, {2280, 2292, 2400 + 495 - 2280}, {4680, 2292, 4800 + 495 - 4680}};
  for (int i = 0; i < 3; ++i) {
    // "Libellé": the panels under the switch and the two buttons.
    Libelle_[i] = Place(new Panel3D(this), Indexed("Libell\u00e9", i), labels[i].left, 5520,
                        labels[i].width, 612);
    const int left = TwipsToPixels(labels[i].control_right) + 4;
    LibelleText_[i] = new QLabel(Libelle_[i]);
    LibelleText_[i]->setObjectName(Indexed("Libell\u00e9", i) + QStringLiteral(".text"));
    LibelleText_[i]->setGeometry(left, 0, Libelle_[i]->width() - left - 2, Libelle_[i]->height());
    LibelleText_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  ActivationWav_ =
      Place(new QCheckBox(Libelle_[0]), QStringLiteral("ActivationWav"), 240, 160, 255, 255);

  PlayFic_ = Place(new FocusButton(this), QStringLiteral("PlayFic"), 2400, 5640, 495, 405);
  PlayFic_->setFont(SymbolFont(18));
  PlayFic_->setText(WingdingsText('>'));
  // The open-folder symbol is in no font the desktop is sure to have: the
  // style's own open-folder picture stands for it.
  OpenFic_ = Place(new FocusButton(this), QStringLiteral("OpenFic"), 4800, 5640, 495, 405);
  OpenFic_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  OpenFic_->setIconSize(QSize(TwipsToPixels(300), TwipsToPixels(300)));
  PlayFic_->raise();
  OpenFic_->raise();

  OK_ = Place(new FocusButton(this), QStringLiteral("OK"), 2760, 6240, 1335, 375);
  OK_->setText(QStringLiteral("OK"));
  // Outside the visible area: it only takes the focus from the file boxes.
  Bid_ = Place(new FocusButton(this), QStringLiteral("Bid"), 8520, 240, 135, 195);
  Bid_->setFocusPolicy(Qt::StrongFocus);
  DescribeOnce();
}

void Sons::DescribeOnce() {
  english_ = SpeaksEnglish(game_);
  // The event's own panel tells what its option says; the option is read.
  for (Panel3D* event : Event_) HideFromTree(event);
  // The captions under the switch and the two buttons are their names.
  for (QLabel* label : LibelleText_) HideFromTree(label);
  HideFromTree(Libelle_[1]);
  HideFromTree(Libelle_[2]);
  Traits(Libelle_[0]).role = QAccessible::Pane;
  ChooseOptionsWithArrows(options_);
  // Out of sight, and never needed by Tab: the file boxes take no focus.
  HideFromTree(Bid_);
  Bid_->setFocusPolicy(Qt::NoFocus);
  TabInReadingOrder(this);
}

void Sons::NameControls() {
  for (int i = 0; i < kSoundEventCount; ++i) {
    const QString event = Event_[i]->caption().trimmed();
    SetName(NumEvent_[i], event);
    SetName(EventFic_[i], Labelled(Said(Say::kSoundFile, english_) + QLatin1Char(' ') + event,
                                   EventFic_[i]->text().trimmed(), english_));
  }
  const std::array<QWidget*, 3> controls = {ActivationWav_, PlayFic_, OpenFic_};
  for (int i = 0; i < 3; ++i) SetName(controls[i], LibelleText_[i]->text().trimmed());
  SetName(Libelle_[0], LibelleText_[0]->text().trimmed());
}

void Sons::Connect() {
  for (int i = 0; i < kSoundEventCount; ++i) {
    // Arrow keys among the option buttons set them too.
    connect(NumEvent_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      form_.SelectEvent(i);
      Render();
    });
    connect(Event_[i], &Panel3D::clicked, this, [this, i] {
      form_.SelectEvent(i);
      Render();
    });
    connect(EventFic_[i], &EventFileBox::clicked, this, [this, i] {
      form_.SelectEvent(i);
      Render();
      ParkFocus();
    });
    connect(EventFic_[i], &EventFileBox::doubleClicked, this, [this] {
      QPointer<Sons> self(this);
      OpenChooser();
      if (self) ParkFocus();
    });
  }
  connect(PlayFic_, &QPushButton::clicked, this, [this] { form_.OnPlayFicClick(); });
  connect(OpenFic_, &QPushButton::clicked, this, [this] { OpenChooser(); });
  connect(ActivationWav_, &QCheckBox::clicked, this, [this](bool on) {
    form_.OnActivationWavClick(on);
    Render();
  });
  connect(OK_, &QPushButton::clicked, this, [this] {
    // A failed write is not reported: the settings stay live for this run.
    form_.OnOkClick();
    accept();
  });
}

void Sons::OpenChooser() {
  QPointer<Sons> self(this);
  {
    ModalDialog<Dialogue> chooser(form_, this, main_window_, [this] { Render(); });
    chooser.exec();
  }
  if (self) Render();
}

void Sons::Render() {
  const SonsModel& m = form_.model();
  setWindowTitle(Q(m.Caption));
  for (int i = 0; i < 2; ++i) Fond_[i]->setTitle(Q(m.Fond[i]));
  for (int i = 0; i < kSoundEventCount; ++i) {
    if (m.NumEvent[i]) {
      const QSignalBlocker block(NumEvent_[i]);
      NumEvent_[i]->setChecked(true);
    }
    Event_[i]->setCaption(Q(m.Event[i].caption));
    Event_[i]->setForeColor(ColorFromBgr(m.Event[i].fore));
    Event_[i]->setBackColor(ColorFromBgr(m.Event[i].back));
    EventFic_[i]->Show(Q(m.EventFic[i].text), ColorFromBgr(m.EventFic[i].fore));
  }
  for (int i = 0; i < 3; ++i) LibelleText_[i]->setText(Q(m.Libelle[i]).trimmed());
  const QSignalBlocker block(ActivationWav_);
  ActivationWav_->setChecked(m.ActivationWav);
  NameControls();
  FitCaptions(this);
}

void Sons::ParkFocus() {
  // The focus leaves the file box for the event it belongs to, a control
  // with a name inside the window; Enter there does nothing either.
  const int selected = std::clamp<int>(form_.SelectedSoundEvent(), 0, kSoundEventCount - 1);
  NumEvent_[static_cast<size_t>(selected)]->setFocus(Qt::OtherFocusReason);
}

void Sons::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  PaintButtonGrooves(this, 0, 7200, 6360);
}

void ShowSoundSettings(Game& game, QWidget* parent) {
  RunModal<Sons>(game, parent);
}

}  // namespace tavik::ui
