// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_access.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "engine/model.h"
#include "settings/game_settings.h"
#include "ui/accessibility.h"
#include "ui/lecture.h"
#include "ui/panel3d.h"
#include "ui/scores.h"
#include "windows/regles.h"
#include "windows/spoken.h"

namespace tavik::ui {
namespace {

// A function-local static holds the language callback set by DescribeDialogs; it stays empty until
// that first call.
std::function<bool()>& EnglishSource() {
  static std::function<bool()> english;
  return english;
}

// With no callback set, texts default to English.
bool English() {
  return EnglishSource() ? EnglishSource()() : true;
}

// The explicit size keeps any embedded null bytes instead of stopping at the first one.
QString Q(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString S(Say id) {
  return Q(Spoken(id, English()));
}

// Joins a label and a value in the chosen language through LabelValue, as in "letter 2: A", going
// through std::string on the way.
QString Label(const QString& label, const QString& value) {
  return Q(LabelValue(label.toStdString(), value.toStdString(), English()));
}

// findChild searches all descendants, not only direct children, and gives nullptr when no widget
// of that type has the name.
template <typename W = QWidget>
W* Child(QWidget* dialog, const QString& name) {
  return dialog->findChild<W*>(name);
}

// Builds indexed object names: "Relief" and 3 give "Relief(3)".
QString Indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// The reverse of ColorFromBgr: red in the low byte, so QColor(0x12, 0x34, 0x56) gives 0x563412.
Colour BgrOf(const QColor& colour) {
  return static_cast<Colour>(colour.red()) | (static_cast<Colour>(colour.green()) << 8) |
         (static_cast<Colour>(colour.blue()) << 16);
}

// A press that reaches the panel's own handlers as a click of the mouse.
void PressPanel(Panel3D* panel) {
  // The three slots are invoked by name. A handler may destroy the panel, for instance by closing
  // its dialog, so the QPointer is checked before each later call.
  const QPoint centre = panel->rect().center();
  QMetaObject::invokeMethod(panel, "mouseDown", Q_ARG(int, 1), Q_ARG(QPoint, centre));
  QPointer<Panel3D> alive(panel);
  if (alive) QMetaObject::invokeMethod(panel, "mouseUp", Q_ARG(int, 1), Q_ARG(QPoint, centre));
  if (alive) QMetaObject::invokeMethod(panel, "clicked");
}

// Gives the panel a role and a press action; the action holds a QPointer, so pressing after the
// panel is gone does nothing.
void PanelButton(Panel3D* panel, QAccessible::Role role = QAccessible::Button) {
  AccessibleTraits& t = Traits(panel);
  t.role = role;
  QPointer<Panel3D> guarded(panel);
  t.press = [guarded] {
    if (guarded) PressPanel(guarded);
  };
}

// The next control Tab reaches after `from`, or before it.
void FocusBeyond(QWidget* from, bool forward) {
  // Walks the focus chain until it finds a visible, enabled control of the same window that takes
  // Tab. It gives up on a null link, on a full circle back to `from`, or after 1000 steps.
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

// Painted cells moved through with the arrow keys: one Tab stop, the first
// cell; Space presses the cell with the focus.
class ArrowGroup : public QObject {
 public:
  // Only the first cell takes Tab, so the group is a single Tab stop. The filter is parented to
  // the owner and goes with it.
  ArrowGroup(QWidget* owner, std::vector<Panel3D*> cells, int columns)
      : QObject(owner), cells_(std::move(cells)), columns_(columns) {
    for (size_t i = 0; i < cells_.size(); ++i) {
      cells_[i]->setFocusPolicy(i == 0 ? Qt::TabFocus : Qt::NoFocus);
      cells_[i]->installEventFilter(this);
    }
  }

 protected:
  // Left and Right stop at the ends rather than wrapping. Up and Down move a whole row only when
  // the target exists: with 26 cells in 4 columns, Down from 23 stays put, since 27 is past the
  // end.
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
      // Auto-repeat is ignored, so holding Space presses once; the key is consumed either way.
      case Qt::Key_Space:
        if (!key->isAutoRepeat()) PressPanel(cells_[static_cast<size_t>(index)]);
        return true;
      // Starting from the first cell whichever cell has the focus, the other cells, which take no
      // Tab, are passed over.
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
    // The key is consumed even when the index did not change, so an arrow at an edge does not leak
    // to the toolkit.
    cells_[static_cast<size_t>(index)]->setFocus(Qt::OtherFocusReason);
    return true;
  }

 private:
  std::vector<Panel3D*> cells_;
  int columns_;
};

// The options of one group, chosen with the arrow keys whichever way the
// group is laid out: Left and Up choose the one before, Right and Down the
// one after, in the group's order; the ends hold. (The toolkit's own arrows
// only move towards an option lying in the key's direction, so a column of
// options ignored Left and Right, a row Up and Down.)
class OptionArrows : public QObject {
 public:
  // Only buttons already in the group get the filter; it is parented to the group and goes with
  // it.
  explicit OptionArrows(QButtonGroup* group) : QObject(group), group_(group) {
    for (QAbstractButton* option : group->buttons()) option->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // A key with any modifier but the keypad one, such as Shift+Right, is left to the toolkit.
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
    // A watched object that is not in the group is passed on.
    if (at < 0) return false;
    // Hidden and disabled options are skipped. Clicking selects the option the focus lands on.
    // When nothing lies beyond, the key is still consumed, so the end holds.
    for (auto i = at + step; i >= 0 && i < options.size(); i += step) {
      QAbstractButton* next = options[i];
      if (!next->isVisible() || !next->isEnabled()) continue;
      next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      next->click();
      break;
    }
    return true;
  }

 private:
  QButtonGroup* group_;
};

// A painted panel that takes Space as a press once it has the focus.
class SpacePress : public QObject {
 public:
  // The filter is parented to the panel and is destroyed with it.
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

// The scores as a table: ten rows of five columns, the column titles as
// headers. The painted columns it stands for are left out of the tree.
class ScoreTableArea : public QWidget {
 public:
  // An invisible area that only carries the accessible table. It ignores the mouse, takes no
  // focus, and is lowered beneath its siblings; its geometry is the union of the title and column
  // rectangles.
  ScoreTableArea(QWidget* dialog, std::vector<Panel3D*> titles, std::vector<QWidget*> columns)
      : QWidget(dialog), titles_(std::move(titles)), columns_(std::move(columns)) {
    setObjectName(QStringLiteral("TableauScores"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    QRect area;
    for (Panel3D* t : titles_) area = area.united(t->geometry());
    for (QWidget* c : columns_) area = area.united(c->geometry());
    setGeometry(area);
    lower();
  }

  // The longest column sets the count; a column that is not a ScoreColumn counts as empty.
  int rowCount() const {
    int rows = 0;
    for (int c = 0; c < columnCount(); ++c) rows = std::max(rows, static_cast<int>(Rows(c).size()));
    return rows;
  }
  int columnCount() const { return static_cast<int>(columns_.size()); }
  QString header(int column) const { return titles_[static_cast<size_t>(column)]->caption(); }
  QString cell(int row, int column) const {
    const QStringList rows = Rows(column);
    // Rows past a column's end read as an empty string, which ScoreCell then names as kEmpty.
    return row < rows.size() ? rows[row].trimmed() : QString();
  }
  // Splits each column into ten equal rows in screen coordinates, the coordinates accessible
  // rectangles use: a column 200 pixels high gives 20-pixel rows, so row 3 starts 60 down. With no
  // rows at all, the cell spans the whole column.
  QRect cellRect(int row, int column) const {
    const QWidget* c = columns_[static_cast<size_t>(column)];
    const int height = rowCount() > 0 ? c->height() / 10 : c->height();
    return QRect(c->mapToGlobal(QPoint(0, row * height)), QSize(c->width(), height));
  }

 private:
  // Only a ScoreColumn supplies rows; any other widget gives none.
  QStringList Rows(int column) const {
    const auto* painted = qobject_cast<const ScoreColumn*>(columns_[static_cast<size_t>(column)]);
    return painted != nullptr ? painted->rows() : QStringList();
  }

  std::vector<Panel3D*> titles_;
  std::vector<QWidget*> columns_;
};

class ScoreCell;

// The accessible table for a ScoreTableArea. Its cells are made on demand and kept by id in
// cells_, in row-major order.
class ScoreTable : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit ScoreTable(ScoreTableArea* area) : QAccessibleWidget(area, QAccessible::Table) {}
  // Unregisters every cell interface this table registered.
  ~ScoreTable() override { DropCells(); }

  ScoreTableArea* area() const { return static_cast<ScoreTableArea*>(widget()); }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return S(Say::kScoresTable);
    return QAccessibleWidget::text(kind);
  }
  // Children are the cells in row-major order.
  int childCount() const override { return area()->rowCount() * area()->columnCount(); }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The table interface.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int columnCount() const override { return area()->columnCount(); }
  int rowCount() const override { return area()->rowCount(); }
  int selectedCellCount() const override { return 0; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QString columnDescription(int column) const override { return area()->header(column); }
  QString rowDescription(int row) const override { return QString::number(row + 1); }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // const because cellAt, a const method, rebuilds the cache; cells_ is mutable for that.
  void DropCells() const {
    for (QAccessible::Id id : cells_) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
    cells_.clear();
  }

  // One id per cell, in row-major order; 0 means the cell has not been made yet.
  mutable std::vector<QAccessible::Id> cells_;
};

// A cell with no QObject of its own; it reads its text live from the area and becomes invalid once
// the area is destroyed.
class ScoreCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  ScoreCell(ScoreTableArea* area, int row, int column) : area_(area), row_(row), column_(column) {}

  bool isValid() const override { return !area_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return area_ && area_->window()->windowHandle() ? area_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    // The parent is whatever the factory gives for the area, which is the ScoreTable.
    return QAccessible::queryAccessibleInterface(area_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override {
    if (!area_) return {};
    if (kind == QAccessible::Name) {
      const QString value = area_->cell(row_, column_);
      return value.isEmpty() ? S(Say::kEmpty) : value;
    }
    if (kind == QAccessible::Description) {
      // The description pairs the column header with the one-based row number.
      return Label(area_->header(column_), QString::number(row_ + 1));
    }
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return area_ ? area_->cellRect(row_, column_) : QRect(); }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }

  // The cell interface.
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<ScoreTableArea> area_;
  int row_;
  int column_;
};

// When the cell count no longer matches, as when rows are added, every cached cell is dropped and
// the cells are made again lazily. With 5 columns, row 2 column 3 is index 13.
QAccessibleInterface* ScoreTable::cellAt(int row, int column) const {
  if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
  const size_t index = static_cast<size_t>(row * columnCount() + column);
  if (cells_.size() != static_cast<size_t>(childCount())) {
    DropCells();
    cells_.assign(static_cast<size_t>(childCount()), 0);
  }
  if (cells_[index] == 0) {
    cells_[index] = QAccessible::registerAccessibleInterface(new ScoreCell(area(), row, column));
  }
  return QAccessible::accessibleInterface(cells_[index]);
}

// Index 13 with 5 columns gives row 13 / 5 = 2, column 13 % 5 = 3.
QAccessibleInterface* ScoreTable::child(int index) const {
  const int columns = columnCount();
  if (columns == 0) return nullptr;
  return cellAt(index / columns, index % columns);
}

// The reverse of child(): row * columns + column, or -1 for anything that is not a table cell.
int ScoreTable::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr || child->role() != QAccessible::Cell) return -1;
  auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  if (cell == nullptr) return -1;
  return cell->rowIndex() * columnCount() + cell->columnIndex();
}

// Serves only ScoreTableArea widgets; returning null leaves every other object to the other
// factories.
QAccessibleInterface* ScoreTableInterface(const QString& key, QObject* object) {
  if (key != QLatin1String("QWidget") || object == nullptr) return nullptr;
  if (auto* area = dynamic_cast<ScoreTableArea*>(object)) return new ScoreTable(area);
  return nullptr;
}

// ---------------------------------------------------------------------------
// What every dialog shares.

// Letter cells Relief(i) with their letter Saisie1(i): "letter 2: A".
void NameLetterCells(QWidget* dialog) {
  // Seven cells at most, each named after its position and letter; the letter label is hidden so
  // that the letter is read once.
  for (int i = 0; i < 7; ++i) {
    auto* cell = Child<Panel3D>(dialog, Indexed("Relief", i));
    if (cell == nullptr) continue;
    auto* letter = Child<QLabel>(cell, Indexed("Saisie1", i));
    Traits(cell).role = QAccessible::StaticText;
    const QString text = letter != nullptr ? letter->text().trimmed() : QString();
    SetName(cell, Label(S(Say::kLetter) + QStringLiteral(" %1").arg(i + 1),
                        text.isEmpty() ? S(Say::kEmpty) : text));
    if (letter != nullptr) HideFromTree(letter);
  }
}

// A painted panel nobody described: a caption is read as static text; an
// empty panel holding controls is a plain container, an empty one without
// is left out.
void DescribeRemainingPanels(QWidget* dialog) {
  // Handles only panels nobody has touched: not hidden, no press, still StaticText, unnamed and
  // without a caption. isHidden rather than isVisible is checked, so this works during Polish,
  // before anything is shown.
  for (Panel3D* panel : dialog->findChildren<Panel3D*>()) {
    AccessibleTraits& t = Traits(panel);
    if (t.hidden || t.press || t.role != QAccessible::StaticText) continue;
    if (!panel->accessibleName().isEmpty()) continue;
    if (!panel->caption().trimmed().isEmpty()) continue;
    bool holds_controls = false;
    for (QObject* child : panel->children()) {
      holds_controls |= child->isWidgetType() && !static_cast<QWidget*>(child)->isHidden();
    }
    if (holds_controls) {
      t.role = QAccessible::Pane;
    } else {
      t.hidden = true;
    }
  }
  // Pictures without a text tell nothing a name does not.
  for (QLabel* label : dialog->findChildren<QLabel*>()) {
    // Labels with neither text nor a name are pictures that would be read as nothing.
    if (label->text().trimmed().isEmpty() && label->accessibleName().isEmpty()) {
      HideFromTree(label);
    }
  }
}

// Tab in reading order: group after group, each group box at its place,
// and inside a group line after line.
void ReadingOrder(QWidget* dialog) {
  // One Tab stop: its widget, the top-left of its group box (or its own when it has none), and its
  // own top-left in dialog coordinates.
  struct Stop {
    QWidget* widget;
    QPoint group;
    QPoint place;
  };
  std::vector<Stop> stops;
  const QList<QGroupBox*> boxes = dialog->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    // Skips controls that take no Tab, that are hidden or disabled, or that belong to another
    // window.
    if ((w->focusPolicy() & Qt::TabFocus) == 0 || w->isHidden() || !w->isEnabled()) continue;
    if (w->window() != dialog) continue;
    // Out of sight: a control that only parks the focus.
    const QRect inside(w->mapTo(dialog, QPoint(0, 0)), w->size());
    if (!dialog->rect().intersects(inside)) continue;
    const QPoint centre = inside.center();
    QPoint group = inside.topLeft();
    // Only direct child group boxes count; a control is in the box that holds its centre.
    for (QGroupBox* box : boxes) {
      if (box->geometry().contains(centre)) {
        group = box->geometry().topLeft();
        break;
      }
    }
    stops.push_back({w, group, inside.topLeft()});
  }
  // Tops 100 and 106 lie on one line and are ordered left to right; tops 100 and 110 are ordered
  // top to bottom.
  const int line = 8;  // pixels: tops this close are one line
  auto before = [line](const QPoint& a, const QPoint& b) {
    if (std::abs(a.y() - b.y()) > line) return a.y() < b.y();
    return a.x() < b.x();
  };
  // stable_sort keeps the findChildren order between stops that compare equal.
  std::stable_sort(stops.begin(), stops.end(), [&](const Stop& a, const Stop& b) {
    if (a.group != b.group) return before(a.group, b.group);
    return before(a.place, b.place);
  });
  // Chains each stop to the next, so Tab follows the sorted order.
  for (size_t i = 1; i < stops.size(); ++i) {
    QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
  }
}

// ---------------------------------------------------------------------------
// Each dialog.

void DescribeRegles(QWidget* d, bool first) {
  // Changes to focus, filters and press actions happen only on the first describe; names are set
  // again on every call, since captions show values that change.
  auto* scrolling = Child<QScrollBar>(d, QStringLiteral("Scrolling"));
  auto* vscroll = Child<QScrollBar>(d, QStringLiteral("VScroll1"));
  for (QScrollBar* bar : {scrolling, vscroll}) {
    // Reached by Tab; their arrow keys set them.
    if (bar != nullptr && first) bar->setFocusPolicy(Qt::StrongFocus);
  }
  if (scrolling != nullptr) SetName(scrolling, S(Say::kTimeToThinkBar));
  if (vscroll != nullptr) SetName(vscroll, S(Say::kWordLengthBar));
  // The name carries the current caption, so each describe updates it with the bar's value.
  if (auto* p = Child<Panel3D>(d, QStringLiteral("InterTemps"))) {
    SetName(p, Label(S(Say::kTimeToThinkValue), p->caption()));
  }
  if (auto* p = Child<Panel3D>(d, QStringLiteral("Nombre"))) {
    SetName(p, Label(S(Say::kWordLengthValue), p->caption()));
  }
  if (auto* p = Child<Panel3D>(d, QStringLiteral("AffPoids"))) {
    auto* frame = Child<QGroupBox>(d, QStringLiteral("Fon(3)"));
    SetName(p, Label(frame != nullptr ? frame->title() : QString(), p->caption()));
  }
  for (const char* mark : {"SSPanel2", "SSPanel3", "Panel3D1", "Panel3D2"}) {
    if (auto* p = Child<QWidget>(d, QLatin1String(mark))) HideFromTree(p);
  }
  // Index 0 is French and index 1 English, for the Langue, Drapeau and Ncouleur names alike.
  const Say languages[2] = {Say::kFrench, Say::kEnglish};
  for (int i = 0; i < 2; ++i) {
    if (auto* option = Child<QRadioButton>(d, Indexed("Langue", i))) {
      SetName(option, S(languages[i]));
    }
    if (auto* flag = Child<Panel3D>(d, Indexed("Drapeau", i))) {
      if (first) PanelButton(flag);
      SetName(flag, Label(S(Say::kFlag), S(languages[i])));
    }
    if (auto* box = Child<QWidget>(d, Indexed("Ncouleur", i))) HideFromTree(box);
  }
  for (int i = 0; i < 2; ++i) {
    auto* choice =
        Child<Panel3D>(d, i == 0 ? QStringLiteral("ChoixFond1") : QStringLiteral("ChoixFond2"));
    auto* box = Child<Panel3D>(d, Indexed("Ncouleur", i));
    if (choice == nullptr || box == nullptr) continue;
    if (first) {
      PanelButton(choice, QAccessible::RadioButton);
      Traits(choice).checkable = true;
      choice->setFocusPolicy(Qt::TabFocus);
      new SpacePress(choice);
    }
    // The swatch is hidden from the tree above but still supplies the colour named here, through
    // BgrOf.
    SetName(choice,
            Label(choice->caption().trimmed(), Q(ColourName(BgrOf(box->backColor()), English()))));
    SetDescription(choice, S(Say::kBackgroundChosen));
    // Checked when the panel's bevel is Inset.
    SetStates(choice, choice->bevel() == Panel3D::Bevel::Inset, false);
  }
  std::vector<Panel3D*> palette;
  for (int i = 0; i < kPaletteCells; ++i) {
    auto* cell = Child<Panel3D>(d, Indexed("Nc", i));
    if (cell == nullptr) continue;
    if (first) PanelButton(cell);
    // Palette cells are named from 1, with their kPalette colour.
    SetName(cell, Q(PaletteCellName(i + 1, kPalette[static_cast<size_t>(i)], English())));
    palette.push_back(cell);
  }
  // The palette is moved through in rows of 16.
  if (first && !palette.empty()) new ArrowGroup(d, palette, 16);
  // The difficulty, the language and the keyboard layout.
  if (first) {
    for (QButtonGroup* options : d->findChildren<QButtonGroup*>()) new OptionArrows(options);
  }
  // Left out of the tree and, on the first describe, out of the Tab chain.
  if (auto* bidon = Child<QWidget>(d, QStringLiteral("Bidon"))) {
    HideFromTree(bidon);
    if (first) bidon->setFocusPolicy(Qt::NoFocus);
  }
}

void DescribeSons(QWidget* d, bool first) {
  // Each option takes the caption of its Event panel, which is then hidden so that the caption is
  // read once.
  for (int i = 0; i < kSoundEventCount; ++i) {
    auto* option = Child<QRadioButton>(d, Indexed("NumEvent", i));
    auto* event = Child<Panel3D>(d, Indexed("Event", i));
    auto* file = Child<QLineEdit>(d, Indexed("EventFic", i));
    if (option == nullptr || event == nullptr) continue;
    const QString name = event->caption().trimmed();
    SetName(option, name);
    HideFromTree(event);
    if (file != nullptr) {
      SetName(file, Label(S(Say::kSoundFile) + QLatin1Char(' ') + name, file->text().trimmed()));
    }
  }
  const char* const controls[3] = {"ActivationWav", "PlayFic", "OpenFic"};
  for (int i = 0; i < 3; ++i) {
    // Each label names its control and is then hidden; a pair with either one missing is skipped.
    auto* label = Child<QLabel>(d, QString::fromUtf8("Libell\u00e9(%1).text").arg(i));
    auto* control = Child<QWidget>(d, QLatin1String(controls[i]));
    if (label == nullptr || control == nullptr) continue;
    SetName(control, label->text().trimmed());
    HideFromTree(label);
  }
  if (auto* bid = Child<QWidget>(d, QStringLiteral("Bid"))) HideFromTree(bid);
  (void)first;
}

// The label's colons are removed from the file name's label; with no label, kSoundFile is used.
void DescribeDialogue(QWidget* d, bool) {
  if (auto* w = Child<QWidget>(d, QStringLiteral("PlayFic"))) SetName(w, S(Say::kPlayTheSound));
  auto* label = Child<QLabel>(d, QStringLiteral("Label1"));
  if (auto* name = Child<Panel3D>(d, QStringLiteral("NomWave"))) {
    Traits(name).role = QAccessible::StaticText;
    SetName(name,
            Label(label != nullptr ? label->text().trimmed().remove(QLatin1Char(':')).trimmed()
                                   : S(Say::kSoundFile),
                  name->caption().trimmed()));
    if (label != nullptr) HideFromTree(label);
  }
  if (auto* list = Child<QWidget>(d, QStringLiteral("File1"))) SetName(list, S(Say::kSoundFiles));
  if (auto* tree = Child<QWidget>(d, QStringLiteral("Dir1"))) SetName(tree, S(Say::kFolders));
  if (auto* drive = Child<QWidget>(d, QStringLiteral("Drive1"))) SetName(drive, S(Say::kDrive));
}

// Runs once. If any of the five titles or columns is missing, nothing changes; otherwise the table
// area stands in for them and they are hidden.
void DescribeScores(QWidget* d, bool first) {
  if (!first) return;
  std::vector<Panel3D*> titles;
  std::vector<QWidget*> columns;
  for (int k = 0; k < 5; ++k) {
    auto* title = Child<Panel3D>(d, Indexed("Titre", k));
    auto* column = Child<QWidget>(d, Indexed("Label1", k));
    if (title == nullptr || column == nullptr) return;
    titles.push_back(title);
    columns.push_back(column);
  }
  new ScoreTableArea(d, titles, columns);
  for (Panel3D* t : titles) HideFromTree(t);
  for (QWidget* c : columns) HideFromTree(c);
}

// Choices 0 and 1 go with Drapeaux(0) and Drapeaux(1), choice 2 with Fond(2); each flag is named
// from its choice's text.
void DescribeVersion(QWidget* d, bool first) {
  for (int i = 0; i < 3; ++i) {
    auto* choice = Child<QAbstractButton>(d, Indexed("Choix", i));
    Panel3D* flag = Child<Panel3D>(d, i < 2 ? Indexed("Drapeaux", i) : QStringLiteral("Fond(2)"));
    if (choice == nullptr || flag == nullptr) continue;
    if (first) PanelButton(flag);
    SetName(flag, Label(S(Say::kFlag), choice->text()));
  }
  if (auto* globe = Child<QWidget>(d, QStringLiteral("Drapeaux(2)"))) HideFromTree(globe);
}

// arg takes the letter as an int, so the object names carry the code: 'A' looks up "Key(65)",
// while the spoken name uses QChar, giving "A".
void DescribeGestionMots(QWidget* d, bool first) {
  std::vector<Panel3D*> keys;
  for (int letter = 'A'; letter <= 'Z'; ++letter) {
    auto* key = Child<Panel3D>(d, QStringLiteral("Key(%1)").arg(letter));
    if (key == nullptr) continue;
    if (first) PanelButton(key);
    SetName(key, S(Say::kLetterKey) + QLatin1Char(' ') + QChar(letter));
    keys.push_back(key);
  }
  // The letter keys are moved through in rows of 4.
  if (first && !keys.empty()) new ArrowGroup(d, keys, 4);
  if (auto* scan = Child<QListWidget>(d, QStringLiteral("Scan"))) SetName(scan, S(Say::kWords));
  for (const char* name : {"Etat", "NbMots"}) {
    if (auto* panel = Child<Panel3D>(d, QLatin1String(name))) {
      Traits(panel).role = QAccessible::StaticText;
      SetName(panel, panel->caption().simplified());
      // Hidden while its caption is blank; rechecked on each describe.
      Traits(panel).hidden = panel->caption().trimmed().isEmpty();
    }
  }
}

void DescribeQuibo(QWidget* d, bool) {
  if (auto* bid = Child<QWidget>(d, QStringLiteral("Bid"))) HideFromTree(bid);
}

// The value is read from fillPercent on each describe, out of 100.
void DescribeLecture(QWidget* d, bool) {
  if (auto* p = Child<Panel3D>(d, QStringLiteral("Pourcent"))) {
    // The bar tells what loads, from the window's first moment on the
    // screen, before its caption is shown above it.
    AccessibleTraits& t = Traits(p);
    t.role = QAccessible::ProgressBar;
    t.value = p->fillPercent();
    t.maximum = 100;
    if (auto* lecture = qobject_cast<Lecture*>(d)) SetName(p, lecture->caption());
  }
  for (QLabel* scale : d->findChildren<QLabel*>()) {
    if (scale->objectName().startsWith(QLatin1String("Pc("))) HideFromTree(scale);
  }
}

// A top-level QDialog whose class name starts with "tavik::"; other dialogs are left as they are.
bool IsGameDialog(QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(object);
  return widget->isWindow() && qobject_cast<QDialog*>(widget) != nullptr &&
         QLatin1String(widget->metaObject()->className()).startsWith(QLatin1String("tavik::"));
}

// An application-wide filter that describes game dialogs and names them again after input.
class DialogWatcher : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Polish:
      case QEvent::Show:
        // Described before its controls are first shown, and again once shown.
        if (IsGameDialog(watched)) DescribeDialog(static_cast<QWidget*>(watched));
        break;
      case QEvent::KeyRelease:
      case QEvent::MouseButtonRelease:
      case QEvent::FocusIn:
        if (watched->isWidgetType()) {
          QWidget* window = static_cast<QWidget*>(watched)->window();
          if (IsGameDialog(window)) {
            QPointer<QWidget> guarded(window);
            // Deferred with a zero timer so that the event's effects on captions come first; the
            // QPointer skips dialogs closed meanwhile.
            QTimer::singleShot(0, window, [guarded] {
              if (guarded && guarded->isVisible()) DescribeDialog(guarded);
            });
          }
        }
        break;
      default:
        break;
    }
    // The filter never consumes an event.
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

// The language callback is replaced on every call. The factories are installed once, and one
// watcher is made and parented to qApp; the QPointer becomes null if the watcher is deleted.
void DescribeDialogs(std::function<bool()> english) {
  EnglishSource() = std::move(english);
  static bool factories_installed = false;
  if (!factories_installed) {
    factories_installed = true;
    InstallAccessibility();
    QAccessible::installFactory(ScoreTableInterface);
  }
  // One watcher for the application's life: it goes with the application.
  static QPointer<DialogWatcher> watcher;
  if (watcher) return;
  watcher = new DialogWatcher;
  watcher->setParent(qApp);
  qApp->installEventFilter(watcher);
}

void DescribeDialog(QWidget* dialog) {
  // The property marks a dialog already described, so first is true only on the first call.
  const bool first = !dialog->property("tavik_described").toBool();
  dialog->setProperty("tavik_described", true);
  const QString name = dialog->objectName();
  // Dialogs are told apart by object name; a name not listed here gets only the shared steps
  // below.
  if (name == QLatin1String("regles")) DescribeRegles(dialog, first);
  if (name == QLatin1String("Sons")) DescribeSons(dialog, first);
  if (name == QLatin1String("Dialogue")) DescribeDialogue(dialog, first);
  if (name == QLatin1String("Scores")) DescribeScores(dialog, first);
  if (name == QLatin1String("Version")) DescribeVersion(dialog, first);
  if (name == QLatin1String("GestionMots")) DescribeGestionMots(dialog, first);
  if (name == QLatin1String("Quibo")) DescribeQuibo(dialog, first);
  if (name == QLatin1String("Lecture")) DescribeLecture(dialog, first);
  // The shared steps come after the dialog's own, since DescribeRemainingPanels skips panels that
  // those steps named or gave a press.
  NameLetterCells(dialog);
  DescribeRemainingPanels(dialog);
  if (first) {
    ReadingOrder(dialog);
    // Only painted controls need the frame; the others draw their own focus.
    auto* mark = new FocusFrame(dialog);
    QObject::connect(qApp, &QApplication::focusChanged, mark,
                     [mark](QWidget*, QWidget* now) { mark->Follow(qobject_cast<Panel3D*>(now)); });
  }
}

}  // namespace tavik::ui
