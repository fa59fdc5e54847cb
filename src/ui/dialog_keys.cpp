// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_keys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdlib>

#include "engine/game.h"
#include "ui/accessibility.h"
#include "ui/panel3d.h"

namespace tavik::ui {
namespace {

// The next control Tab reaches after `from`, or before it.
void FocusBeyond(QWidget* from, bool forward) {
  QWidget* w = from;
  for (int guard = 0; guard < 1000; ++guard) {
    w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    if (w == nullptr || w == from) return;
    if (w->window() == from->window() && w->isVisible() && w->isEnabled() &&
        (w->focusPolicy() & Qt::TabFocus) != 0) {
      w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

class ArrowGroup : public QObject {
 public:
  ArrowGroup(QWidget* owner, std::vector<Panel3D*> cells, int columns)
      : QObject(owner), cells_(std::move(cells)), columns_(columns) {
    for (size_t i = 0; i < cells_.size(); ++i) {
      cells_[i]->setFocusPolicy(i == 0 ? Qt::TabFocus : Qt::NoFocus);
      cells_[i]->installEventFilter(this);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto at = std::find(cells_.begin(), cells_.end(), watched);
    if (at == cells_.end()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int n = static_cast<int>(cells_.size());
    int index = static_cast<int>(at - cells_.begin());
    switch (key->key()) {
      case Qt::Key_Left:
        index = std::max(0, index - 1);
        break;
      case Qt::Key_Right:
        index = std::min(n - 1, index + 1);
        break;
      case Qt::Key_Up:
        if (index >= columns_) index -= columns_;
        break;
      case Qt::Key_Down:
        if (index + columns_ < n) index += columns_;
        break;
      case Qt::Key_Home:
        index = 0;
        break;
      case Qt::Key_End:
        index = n - 1;
        break;
      case Qt::Key_Space:
        if (!key->isAutoRepeat()) PressPanel(cells_[static_cast<size_t>(index)]);
        return true;
      case Qt::Key_Tab:
        // The group is one stop of the chain, its first cell.
        FocusBeyond(cells_.front(), true);
        return true;
      case Qt::Key_Backtab:
        FocusBeyond(cells_.front(), false);
        return true;
      default:
        return false;
    }
    cells_[static_cast<size_t>(index)]->setFocus(Qt::OtherFocusReason);
    return true;
  }

 private:
  std::vector<Panel3D*> cells_;
  int columns_;
};

// (The toolkit's own arrows only move towards an option lying in the key's
// direction, so a column of options ignored Left and Right, a row Up and
// Down; and Tab stopped at every option of the group.)
class OptionArrows : public QObject {
 public:
  explicit OptionArrows(QButtonGroup* group) : QObject(group), group_(group) {
    for (QAbstractButton* option : group->buttons()) option->installEventFilter(this);
    // Told even when the option's own signals are blocked.
    connect(group, &QButtonGroup::buttonToggled, this, [this] { OneTabStop(); });
    OneTabStop();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    int step = 0;
    switch (key->key()) {
      case Qt::Key_Left:
      case Qt::Key_Up:
        step = -1;
        break;
      case Qt::Key_Right:
      case Qt::Key_Down:
        step = 1;
        break;
      default:
        return false;
    }
    const QList<QAbstractButton*> options = group_->buttons();
    const auto at = options.indexOf(qobject_cast<QAbstractButton*>(watched));
    if (at < 0) return false;
    for (auto i = at + step; i >= 0 && i < options.size(); i += step) {
      QAbstractButton* next = options[i];
      if (!next->isVisibleTo(next->window()) || !next->isEnabled()) continue;
      next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      next->click();
      break;
    }
    return true;
  }

 private:
  // Tab reaches the checked option only; the others keep the click.
  void OneTabStop() {
    const QList<QAbstractButton*> options = group_->buttons();
    QAbstractButton* stop = group_->checkedButton();
    if (stop == nullptr && !options.isEmpty()) stop = options.front();
    for (QAbstractButton* option : options) {
      option->setFocusPolicy(option == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
  }

  QButtonGroup* group_;
};

// A painted panel that takes Space as a press once it has the focus.
class SpacePress : public QObject {
 public:
  explicit SpacePress(Panel3D* panel) : QObject(panel), panel_(panel) {
    panel->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Space) return false;
    if (!key->isAutoRepeat()) PressPanel(panel_);
    return true;
  }

 private:
  Panel3D* panel_;
};

// The styles draw the focus of a control only once the window has seen the
// keyboard move it; a dialog is told so as it is shown.
class FocusShownFromStart : public QObject {
 public:
  explicit FocusShownFromStart(QWidget* dialog) : QObject(dialog) {
    dialog->setAttribute(Qt::WA_KeyboardFocusChange);
    dialog->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
    }
    return false;
  }
};

class CurrentWithFocus : public QObject {
 public:
  explicit CurrentWithFocus(QAbstractItemView* view) : QObject(view), view_(view) {
    view->installEventFilter(this);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now) {
              if (now.isValid() && !view_->hasFocus()) SetCurrent(QModelIndex());
            });
    SetCurrent(QModelIndex());
  }

 protected:
  // Before the view's own handlers: a view that finds no current item as it
  // gets the focus makes its first one current, which the windows take for
  // the player's choice.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      if (!view_->selectionModel()->currentIndex().isValid()) {
        const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
        SetCurrent(!selected.isEmpty() ? selected.front()
                                       : view_->model()->index(0, 0, view_->rootIndex()));
      }
    } else if (event->type() == QEvent::FocusOut) {
      SetCurrent(QModelIndex());
    }
    return false;
  }

 private:
  // Moves the current item without selecting anything and without the
  // view's own signals: nothing is chosen.
  void SetCurrent(const QModelIndex& index) {
    QItemSelectionModel* selection = view_->selectionModel();
    if (selection->currentIndex() == index) return;
    const QSignalBlocker block(view_);
    selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  }

  QAbstractItemView* view_;
};

}  // namespace

bool SpeaksEnglish(const Game& game) {
  return game.view().english;
}

QString Said(Say id, bool english) {
  return Q(Spoken(id, english));
}

QString Labelled(const QString& label, const QString& value, bool english) {
  return Q(LabelValue(label.toStdString(), value.toStdString(), english));
}

void PressPanel(Panel3D* panel) {
  const QPoint centre = panel->rect().center();
  QPointer<Panel3D> alive(panel);
  QMetaObject::invokeMethod(panel, "mouseDown", Q_ARG(int, 1), Q_ARG(QPoint, centre));
  if (alive) QMetaObject::invokeMethod(panel, "mouseUp", Q_ARG(int, 1), Q_ARG(QPoint, centre));
  if (alive) QMetaObject::invokeMethod(panel, "clicked");
}

void MakePanelButton(Panel3D* panel, QAccessible::Role role, bool space_presses) {
  AccessibleTraits& t = Traits(panel);
  t.role = role;
  QPointer<Panel3D> guarded(panel);
  t.press = [guarded] {
    if (guarded) PressPanel(guarded);
  };
  if (space_presses) {
    panel->setFocusPolicy(Qt::TabFocus);
    new SpacePress(panel);
  }
}

void MoveArrowsThrough(QWidget* owner, std::vector<Panel3D*> cells, int columns) {
  if (!cells.empty()) new ArrowGroup(owner, std::move(cells), columns);
}

void ChooseOptionsWithArrows(QButtonGroup* group) {
  new OptionArrows(group);
}

void TabInReadingOrder(QWidget* dialog) {
  struct Stop {
    QWidget* widget;
    QPoint group;
    QPoint place;
    qsizetype within;  // the order inside a group of options
  };
  std::vector<Stop> stops;
  const QList<QGroupBox*> boxes = dialog->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    if (w->focusPolicy() == Qt::NoFocus || w->window() != dialog) continue;
    // Out of sight: a control that only parks the focus.
    const QRect inside(w->mapTo(dialog, QPoint(0, 0)), w->size());
    if (!dialog->rect().intersects(inside)) continue;
    // The options of a group stand together, at the first one's place, in
    // the group's order: the group is one stop wherever its checked option
    // lies.
    QPoint place = inside.topLeft();
    qsizetype within = 0;
    if (auto* option = qobject_cast<QAbstractButton*>(w); option && option->group()) {
      const QList<QAbstractButton*> options = option->group()->buttons();
      place = options.front()->mapTo(dialog, QPoint(0, 0));
      within = options.indexOf(option);
    }
    const QPoint centre = QRect(place, w->size()).center();
    QPoint group = place;
    for (QGroupBox* box : boxes) {
      if (box->geometry().contains(centre)) {
        group = box->geometry().topLeft();
        break;
      }
    }
    stops.push_back({w, group, place, within});
  }
  const int line = 8;  // pixels: tops this close are one line
  auto before = [line](const QPoint& a, const QPoint& b) {
    if (std::abs(a.y() - b.y()) > line) return a.y() < b.y();
    return a.x() < b.x();
  };
  std::stable_sort(stops.begin(), stops.end(), [&](const Stop& a, const Stop& b) {
    if (a.group != b.group) return before(a.group, b.group);
    if (a.place != b.place) return before(a.place, b.place);
    return a.within < b.within;
  });
  for (size_t i = 1; i < stops.size(); ++i) {
    QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
  }
}

void ShowFocusMarks(QWidget* dialog) {
  new FocusShownFromStart(dialog);
  auto* mark = new FocusFrame(dialog);
  QObject::connect(qApp, &QApplication::focusChanged, mark, [mark](QWidget*, QWidget* now) {
    const bool draws_none = qobject_cast<Panel3D*>(now) != nullptr ||
                            qobject_cast<QScrollBar*>(now) != nullptr;
    mark->Follow(draws_none ? now : nullptr);
  });
}

void CurrentItemOnlyWithFocus(QAbstractItemView* view) {
  new CurrentWithFocus(view);
}

void NameLetterCells(std::span<Panel3D* const> cells, std::span<QLabel* const> letters,
                     bool english) {
  for (size_t i = 0; i < cells.size() && i < letters.size(); ++i) {
    Traits(cells[i]).role = QAccessible::StaticText;
    const QString text = letters[i]->text().trimmed();
    SetName(cells[i], Labelled(Said(Say::kLetter, english) + QStringLiteral(" %1").arg(i + 1),
                               text.isEmpty() ? Said(Say::kEmpty, english) : text, english));
    HideFromTree(letters[i]);
  }
}

}  // namespace tavik::ui
