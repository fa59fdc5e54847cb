// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/zizadi95_access.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "engine/game.h"
#include "engine/key_tables.h"
#include "text/text_table.h"
#include "ui/accessibility.h"
#include "ui/panel3d.h"
#include "ui/zizadi95.h"
#include "windows/spoken.h"

namespace tavik::ui {
namespace {

QString S(Say id, bool english) {
  return Q(Spoken(id, english));
}

QString KeyText(int key) {
  return QKeySequence(key).toString(QKeySequence::NativeText);
}

// A caption on one line: the lines of a two-line message joined by a space.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  std::string out;
  for (char c : text) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Traits of a control that takes a press.
void Pressable(QWidget* widget, QAccessible::Role role, std::function<void()> press) {
  AccessibleTraits& t = Traits(widget);
  t.role = role;
  t.press = std::move(press);
}

}  // namespace

Zizadi95Access::Zizadi95Access(Zizadi95& window, Game& game, Dispatcher dispatch)
    : QObject(&window), window_(window), game_(game), dispatch_(std::move(dispatch)) {
  InstallAccessibility();
  setObjectName(QStringLiteral("Zizadi95Access"));

  // What only shows what a neighbour already tells: the captions over the
  // displays, the logo's letters and shapes, the letters inside the cells,
  // the input cells (the input row is told as one word), the cross over the
  // board, the second icon of each indicator pair.
  for (int i : {0, 2, 3, 4, 5, 6, 8}) HideFromTree(window_.titre_fond_[i]);
  for (Panel3D* logo : window.logo_) HideFromTree(logo);
  for (int i = 0; i < kReliefCells; ++i) {
    for (QObject* child : window_.relief_[i]->children()) {
      if (child->isWidgetType()) HideFromTree(static_cast<QWidget*>(child));
    }
    if (i >= kBoardCells) HideFromTree(window_.relief_[i]);
  }
  for (QWidget* w : {static_cast<QWidget*>(window.titre_saisie_), window.cache_,
                     static_cast<QWidget*>(window.info_timer_)}) {
    HideFromTree(w);
  }
  HideFromTree(window_.reg_[1]);
  HideFromTree(window_.reg_[3]);

  // Roles and presses.
  Traits(window_.fond_bout_).role = QAccessible::ToolBar;
  for (int i = 0; i < kCommandButtons; ++i) {
    Pressable(window_.bouton_[i], QAccessible::Button, [this, i] { RunCommand(i); });
    window_.bouton_[i]->setFocusPolicy(Qt::TabFocus);
    window_.bouton_[i]->installEventFilter(this);
  }
  for (int first : {0, 2}) {
    Pressable(window_.reg_[first], QAccessible::CheckBox, [this, first] { PressIndicator(first); });
    Traits(window_.reg_[first]).checkable = true;
    window_.reg_[first]->setFocusPolicy(Qt::TabFocus);
    window_.reg_[first]->installEventFilter(this);
  }
  Traits(window_.titre_fond_[1]).role = QAccessible::StaticText;
  Traits(window_.titre_fond_[7]).role = QAccessible::Grouping;
  Traits(window_.titre_fond_[9]).role = QAccessible::Grouping;
  Traits(window_.temps_).role = QAccessible::ProgressBar;
  Traits(window_.temps_).quiet_value = true;
  for (Panel3D* display : {window_.score_, window_.alerteur_, window_.boule_noire_,
                           window_.visu_mots_, window_.visu_erreurs_, window_.visu_poids_}) {
    Traits(display).role = QAccessible::StaticText;
  }
  for (int i = 0; i < kBoardCells; ++i) Traits(window_.relief_[i]).role = QAccessible::StaticText;
  for (int i = 0; i < kBallCells; ++i) Traits(window_.roue_[i]).role = QAccessible::StaticText;
  Traits(window_.bas_grille_).role = QAccessible::Grouping;
  // The game's own interface, so that its place is told in the screen's
  // pixels as every other control's.
  Pressable(window_.suivant_, QAccessible::Button, [this] {
    if (window_.suivant_->isVisible() && window_.suivant_->isEnabled()) {
      dispatch_([this] { game_.OnSuivantClick(); });
    }
  });
  for (int k = 1; k < kKeys; ++k) {
    Pressable(window_.key_[k], QAccessible::Button, [this, k] {
      dispatch_([this, k] { game_.OnKeyMouseDown(k, kLeftButton); });
      dispatch_([this, k] { game_.OnKeyMouseUp(k, kLeftButton); });
    });
  }

  // The input row: the control that takes the focus at each attempt lies
  // out of sight; it is told where the row is.
  AccessibleTraits& input = Traits(window_.game_titr_);
  input.role = QAccessible::EditableText;
  input.editable = true;
  input.screen_rect = [this] {
    const QWidget* first = window_.relief_[kBoardCells];
    const QWidget* last = window_.relief_[kReliefCells - 1];
    return QRect(first->mapToGlobal(QPoint(0, 0)),
                 last->mapToGlobal(QPoint(last->width() - 1, last->height() - 1)));
  };

  // The live region lies behind the result display.
  live_region_ = new QWidget(&window);
  live_region_->setObjectName(QStringLiteral("Annonces"));
  live_region_->setGeometry(window_.alerteur_->geometry().adjusted(2, 2, -2, -2));
  live_region_->setAttribute(Qt::WA_TransparentForMouseEvents);
  live_region_->setAttribute(Qt::WA_NoSystemBackground);
  live_region_->setFocusPolicy(Qt::NoFocus);
  live_region_->lower();
  MakeAnnouncer(live_region_);

  focus_mark_ = new FocusFrame(&window);
}

Zizadi95Access::~Zizadi95Access() = default;

bool Zizadi95Access::English() const {
  return game_.view().english;
}

bool Zizadi95Access::Typing() const {
  const GameState& s = game_.state();
  return s.InputOpen == 1 && s.CursorPos > 0;
}

void Zizadi95Access::Update() {
  const MainWindowModel& m = game_.model();
  const GameState& s = game_.state();
  const bool english = English();
  const int length = std::clamp(game_.WordLength(), 6, 7);

  // The command bar and the indicators.
  SetName(window_.fond_bout_, S(Say::kCommandBar, english));
  for (int i = 0; i < kCommandButtons; ++i) {
    const QString caption = Q(OneLine(m.Bouton[i].caption));
    SetName(window_.bouton_[i], caption);
    const QString key = KeyText(kCommandKeys[i]);
    SetDescription(window_.bouton_[i],
                   Q(LabelValue(Spoken(Say::kShortcut, english), key.toStdString(), english)));
    const QString tip = QStringLiteral("%1 (%2)").arg(caption, key);
    if (window_.bouton_[i]->toolTip() != tip) window_.bouton_[i]->setToolTip(tip);
    SetStates(window_.bouton_[i], false, !m.Bouton[i].enabled());
  }
  const bool check_on = !m.Reg[1];
  const bool sounds_on = !m.Reg[3];
  struct Indicator {
    Panel3D* panel;
    bool on;
    Say on_text, off_text;
    int key;
    bool available;
  };
  const Indicator indicators[2] = {
      {window_.reg_[0], check_on, Say::kWordCheckOn, Say::kWordCheckOff, kWordCheckKey,
       m.Bouton[1].enabled()},
      {window_.reg_[2], sounds_on, Say::kSoundsOn, Say::kSoundsOff, kSoundsKey, true},
  };
  for (const Indicator& ind : indicators) {
    const QString name = S(ind.on ? ind.on_text : ind.off_text, english);
    SetName(ind.panel, name);
    const QString key = KeyText(ind.key);
    SetDescription(ind.panel,
                   Q(LabelValue(Spoken(Say::kShortcut, english), key.toStdString(), english)));
    const QString tip = QStringLiteral("%1 (%2)").arg(name, key);
    for (Panel3D* shown :
         {ind.panel, ind.panel == window_.reg_[0] ? window_.reg_[1] : window_.reg_[3]}) {
      if (shown->toolTip() != tip) shown->setToolTip(tip);
    }
    SetStates(ind.panel, ind.on, !ind.available);
  }

  // The displays.
  int red = 0;
  for (LogoLook look : m.Fond) red += look == LogoLook::kRedSquare ? 1 : 0;
  SetName(window_.titre_fond_[1], Q(RankIndicatorName(red, english)));
  SetName(window_.titre_fond_[7], Q(m.TitreFond[6]));
  SetName(window_.titre_fond_[9], Q(m.TitreFond[8]));
  const std::string time_left = m.InfoTimer.empty()
                                    ? Spoken(Say::kNoCountdown, english)
                                    : m.InfoTimer + " " + Spoken(Say::kSecondsLeft, english);
  SetName(window_.temps_, Q(LabelValue(m.TitreFond[0], time_left, english)));
  {
    const double interval = game_.view().interval;
    const double left = game_.NumberOf(m.InfoTimer);
    SetValue(window_.temps_, m.InfoTimer.empty() ? std::nullopt : std::optional<double>(left),
             std::max(interval, left));
  }
  SetName(window_.score_, Q(LabelValue(m.TitreFond[2], m.Score.caption, english)));
  const std::string result = OneLine(m.Alerteur.caption);
  SetName(window_.alerteur_,
          Q(LabelValue(m.TitreFond[3], result.empty() ? Spoken(Say::kEmpty, english) : result,
                       english)));
  SetName(window_.boule_noire_, S(Say::kBlackBall, english));
  SetName(window_.visu_mots_, Q(LabelValue(m.TitreFond[4], m.VisuMots.caption, english)));
  SetName(window_.visu_erreurs_, Q(LabelValue(m.TitreFond[5], m.VisuErreurs.caption, english)));
  SetName(window_.visu_poids_,
          Q(LabelValue(Text(TextId::kScoreCoefficient, english), m.VisuPoids.caption, english)));

  SetName(window_.suivant_, Q(OneLine(m.Suivant.caption)));

  // The board: a row is marked once its attempt has been evaluated.
  for (int i = 0; i < kBoardCells; ++i) {
    const int row = i / 7;
    const int column = i % 7;
    const bool marked = RowState(row) == SpokenRow::State::kMarked;
    SetName(window_.relief_[i],
            Q(BoardCellName(row + 1, column + 1, m.Label1[i], m.Shape2[i], marked, english)));
    Traits(window_.relief_[i]).hidden = column >= length;
  }
  std::string typed;
  for (int k = 0; k < length; ++k) typed += m.Saisie1[k];
  SetName(window_.game_titr_,
          Q(LabelValue(m.TitreSaisie.empty() ? Spoken(Say::kYourWord, english) : m.TitreSaisie,
                       typed.empty() ? Spoken(Say::kEmpty, english) : typed, english)));
  SetDescription(window_.game_titr_, S(Say::kTypingHelp, english));

  // The ball grid.
  for (int i = 0; i < kBallCells; ++i) {
    SetName(window_.roue_[i], Q(BallCellName(i / 5 + 1, i % 5 + 1, m.RoueIco[i].picture, english)));
  }

  // The on-screen keyboard.
  SetName(window_.bas_grille_, S(Say::kOnScreenKeyboard, english));
  for (int k = 1; k < kKeys; ++k) {
    SetName(window_.key_[k], Q(KeyName(k, m.Key[k].caption, english)));
    Traits(window_.key_[k]).hidden = !m.Key[k].visible;
    SetStates(window_.key_[k], false, s.InputOpen == 0);
  }

  if (!named_once_ || language_english_ != english) {
    SetName(live_region_, S(Say::kAnnouncements, english));
    language_english_ = english;
    named_once_ = true;
  }

  // Letters typed while a command had the focus give it back to the input
  // row, where Enter submits them.
  QWidget* focused = window_.focusWidget();
  if (Typing() && focused != window_.game_titr_ && focused != nullptr &&
      focused != window_.suivant_) {
    FocusInput();
  } else if (window_.isActiveWindow() && (focused == nullptr || !focused->isVisible())) {
    // Focus never rests on nothing, nor on a command the player did not
    // choose (Enter and Space would run it): the input row holds it.
    FocusInput();
  }
}

std::vector<QWidget*> Zizadi95Access::TabRing() const {
  std::vector<QWidget*> ring(window_.bouton_.begin(), window_.bouton_.end());
  ring.push_back(window_.reg_[0]);
  ring.push_back(window_.reg_[2]);
  if (window_.suivant_ != nullptr && !window_.suivant_->isHidden())
    ring.push_back(window_.suivant_);
  if (game_.state().InputOpen == 1) ring.push_back(window_.game_titr_);
  return ring;
}

void Zizadi95Access::MoveFocus(int step) {
  const std::vector<QWidget*> ring = TabRing();
  QWidget* focused = window_.focusWidget();
  const auto at = std::find(ring.begin(), ring.end(), focused);
  int index;
  if (at == ring.end()) {
    index = step > 0 ? 0 : static_cast<int>(ring.size()) - 1;
  } else {
    const int n = static_cast<int>(ring.size());
    index = (static_cast<int>(at - ring.begin()) + step + n) % n;
  }
  moving_ = true;
  ring[static_cast<size_t>(index)]->setFocus(step > 0 ? Qt::TabFocusReason
                                                      : Qt::BacktabFocusReason);
  moving_ = false;
}

void Zizadi95Access::FocusInput() {
  placed_ = nullptr;
  if (game_.state().InputOpen == 1) {
    window_.game_titr_->setFocus(Qt::OtherFocusReason);
  } else if (window_.suivant_ != nullptr && !window_.suivant_->isHidden()) {
    window_.suivant_->setFocus(Qt::OtherFocusReason);
  } else {
    window_.game_titr_->setFocus(Qt::OtherFocusReason);
  }
}

void Zizadi95Access::RunCommand(int index) {
  if (!game_.model().Bouton[index].enabled()) {
    QApplication::beep();
    return;
  }
  dispatch_([this, index] { game_.RunCommand(index); });
}

void Zizadi95Access::PressIndicator(int first) {
  const MainWindowModel& m = game_.model();
  // The icon shown is the one a click would reach.
  const int shown = m.Reg[first + 1] ? first + 1 : first;
  if (first == 0 && !m.Bouton[1].enabled()) {
    QApplication::beep();
    return;
  }
  dispatch_([this, shown] { game_.OnRegClick(shown); });
}

bool Zizadi95Access::HandleKey(QKeyEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = event->key();
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier) {
    for (int i = 0; i < kCommandButtons; ++i) {
      if (key == kCommandKeys[i]) {
        if (!event->isAutoRepeat()) RunCommand(i);
        return true;
      }
    }
    if (key == kBoardKey) {
      if (!event->isAutoRepeat()) SayBoard();
      return true;
    }
    if (key == kWordCheckKey || key == kSoundsKey) {
      if (!event->isAutoRepeat()) PressIndicator(key == kWordCheckKey ? 0 : 2);
      return true;
    }
  }
  if (key == Qt::Key_Escape) {
    FocusInput();
    return true;
  }
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    // While a word is being typed the focus stays on the input row.
    if (!Typing()) {
      MoveFocus(key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier) ? -1 : 1);
    }
    return true;
  }
  QWidget* focused = window_.focusWidget();
  const std::vector<QWidget*> ring = TabRing();
  const bool on_bar = focused != nullptr && focused != window_.game_titr_ &&
                      focused != window_.suivant_ &&
                      std::find(ring.begin(), ring.end(), focused) != ring.end();
  if (!on_bar || modifiers != Qt::NoModifier) return false;
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      MoveFocus(-1);
      return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
      MoveFocus(1);
      return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!event->isAutoRepeat()) {
        const AccessibleTraits& t = Traits(focused);
        if (t.press) t.press();
      }
      return true;
    default:
      return false;
  }
}

void Zizadi95Access::Announce(const Announcement& announcement) {
  ui::Announce(live_region_, Q(AnnouncementText(announcement, English())));
}

std::optional<SpokenRow::State> Zizadi95Access::RowState(int row) const {
  const MainWindowModel& m = game_.model();
  const GameState& s = game_.state();
  const int length = std::clamp(game_.WordLength(), 6, 7);
  bool shown = false;
  bool to_find = false;
  for (int column = 0; column < length; ++column) {
    const std::string& letter = m.Label1[static_cast<size_t>(row * 7 + column)];
    shown = shown || !letter.empty();
    to_find = to_find || letter == ".";
  }
  if (!shown) return std::nullopt;
  const bool running = row == s.AttemptRow && s.InputOpen == 1;
  // A row that still shows letters to find was never evaluated: the letters
  // known at its start carry no mark.
  if (to_find || running) return running ? SpokenRow::State::kToPlay : SpokenRow::State::kLost;
  return row <= s.AttemptRow ? SpokenRow::State::kMarked : SpokenRow::State::kToPlay;
}

void Zizadi95Access::SayBoard() {
  const MainWindowModel& m = game_.model();
  const int length = std::clamp(game_.WordLength(), 6, 7);
  std::vector<SpokenRow> rows;
  for (int row = 0; row < kRows; ++row) {
    const std::optional<SpokenRow::State> state = RowState(row);
    if (!state) break;
    SpokenRow& said = rows.emplace_back();
    said.state = *state;
    for (int column = 0; column < length; ++column) {
      const size_t i = static_cast<size_t>(row * 7 + column);
      said.letters.push_back(m.Label1[i]);
      said.marks.push_back(m.Shape2[i] == Marker::kWellPlaced    ? 2
                           : m.Shape2[i] == Marker::kBadlyPlaced ? 1
                                                                 : 0);
    }
  }
  ui::Announce(live_region_, Q(BoardSentence(rows, English())));
}

void Zizadi95Access::ShowFocusMark(QWidget* focused) {
  const bool marked =
      focused != nullptr && (std::find(window_.bouton_.begin(), window_.bouton_.end(), focused) !=
                                 window_.bouton_.end() ||
                             focused == window_.reg_[0] || focused == window_.reg_[2]);
  focus_mark_->Follow(marked ? focused : nullptr);
}

bool Zizadi95Access::eventFilter(QObject* watched, QEvent* event) {
  // A command or an indicator holds the focus only where the player moved
  // it (Tab, Shift+Tab, the arrows), and shows it whenever it does: a dotted
  // frame, and a command raised as under the mouse. The focus the toolkit
  // hands on by itself (to the first control when the window opens, to the
  // next one when "<< Game over >>" hides) goes back to the input row, where
  // Enter and Space start nothing.
  if (event->type() == QEvent::FocusIn) {
    auto* widget = static_cast<QWidget*>(watched);
    if (moving_) {
      placed_ = widget;
    } else if (widget != placed_) {
      QTimer::singleShot(0, this, [this, widget] {
        if (window_.focusWidget() == widget && widget != placed_) FocusInput();
      });
      return false;
    }
    ShowFocusMark(widget);
    for (int i = 0; i < kCommandButtons; ++i) {
      if (watched != window_.bouton_[i]) continue;
      QTimer::singleShot(0, this, [this, i] {
        if (window_.focusWidget() != window_.bouton_[i]) return;
        keyboard_hover_ = i;
        dispatch_([this, i] { game_.HoverButton(i); });
      });
    }
  } else if (event->type() == QEvent::FocusOut) {
    ShowFocusMark(nullptr);
    // Focus given to another control of the window leaves the command for
    // good; a dialog or another window only borrows it.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (watched == placed_ && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason) {
      placed_ = nullptr;
    }
    for (int i = 0; i < kCommandButtons; ++i) {
      if (watched != window_.bouton_[i]) continue;
      // Only the raise the keyboard made is undone; the game's own stays.
      QTimer::singleShot(0, this, [this, i] {
        if (keyboard_hover_ != i || window_.focusWidget() == window_.bouton_[i]) return;
        keyboard_hover_ = -1;
        if (game_.model().HoveredButton == i) dispatch_([this] { game_.UnhoverButtons(); });
      });
    }
  }
  return false;
}

}  // namespace tavik::ui
