// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scores_access.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <algorithm>

#include "ui/accessibility.h"
#include "ui/dialog_keys.h"
#include "ui/panel3d.h"
#include "ui/scores.h"
#include "ui/screen_places.h"

namespace tavik::ui {
namespace {

// The scores as a table: ten rows of five columns, the column titles as
// headers. The painted columns it stands for are left out of the tree.
class ScoreTableArea : public QWidget {
 public:
  // An empty, transparent widget over the union of the titles and the columns. It takes neither
  // mouse nor focus and exists only so that the accessibility factory has an object to answer for.
  ScoreTableArea(QWidget* dialog, std::vector<Panel3D*> titles, std::vector<ScoreColumn*> columns,
                 bool english)
      : QWidget(dialog), titles_(std::move(titles)), columns_(std::move(columns)), english_(english) {
    setObjectName(QStringLiteral("TableauScores"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    QRect area;
    // A null QRect united with another gives that other, so the union can start from an empty
    // rectangle.
    for (Panel3D* t : titles_) area = area.united(t->geometry());
    for (ScoreColumn* c : columns_) area = area.united(c->geometry());
    setGeometry(area);
    // Lowered under the painted controls so they stay on top.
    lower();
  }

  // The table is as tall as its longest column; the shorter columns give empty cells below their
  // last row.
  int rowCount() const {
    int rows = 0;
    for (int c = 0; c < columnCount(); ++c) rows = std::max(rows, static_cast<int>(Rows(c).size()));
    return rows;
  }
  int columnCount() const { return static_cast<int>(columns_.size()); }
  QString header(int column) const { return titles_[static_cast<size_t>(column)]->caption(); }
  QString cell(int row, int column) const {
    const QStringList rows = Rows(column);
    // A row past the column's end reads as an empty string, and surrounding spaces are dropped.
    return row < rows.size() ? rows[row].trimmed() : QString();
  }
  bool english() const { return english_; }
  QRect cellRect(int row, int column) const {
    const QWidget* c = columns_[static_cast<size_t>(column)];
    // Each row is given a tenth of the column's height; with no rows at all, one box covers the
    // whole column.
    const int height = rowCount() > 0 ? c->height() / 10 : c->height();
    const QRect logical(c->mapToGlobal(QPoint(0, row * height)), QSize(c->width(), height));
    // The cell's box is turned from toolkit units into screen pixels, the units the table's own
    // rect uses.
    return OnScreen(this, logical);
  }

 private:
  QStringList Rows(int column) const { return columns_[static_cast<size_t>(column)]->rows(); }

  std::vector<Panel3D*> titles_;
  std::vector<ScoreColumn*> columns_;
  bool english_;
};

class ScoreCell;

class ScoreTable : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit ScoreTable(ScoreTableArea* area) : QAccessibleWidget(area, QAccessible::Table) {}
  // Frees every cell interface this table registered.
  ~ScoreTable() override { DropCells(); }

  ScoreTableArea* area() const { return static_cast<ScoreTableArea*>(widget()); }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return Said(Say::kScoresTable, area()->english());
    return QAccessibleWidget::text(kind);
  }
  // In screen pixels, as the cells tell theirs.
  QRect rect() const override { return OnScreen(widget(), QAccessibleWidget::rect()); }
  QAccessibleInterface* childAt(int x, int y) const override {
    // ChildDrawnAt walks the children from last to first and returns the first valid, visible cell
    // whose box holds the point.
    return ChildDrawnAt(this, QPoint(x, y));
  }
  // One child per cell, in row-major order.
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
  // Rows are described by their rank, counted from 1.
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
  // Const so that the const cellAt can clear its cache; cells_ is mutable for that reason.
  void DropCells() const {
    for (QAccessible::Id id : cells_) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
    cells_.clear();
  }

  // The cells' ids in row-major order, with 0 for a cell not yet made.
  mutable std::vector<QAccessible::Id> cells_;
};

class ScoreCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // A QPointer, so the cell notices when its area is destroyed: isValid turns false and the texts
  // and rect come back empty.
  ScoreCell(ScoreTableArea* area, int row, int column) : area_(area), row_(row), column_(column) {}

  bool isValid() const override { return !area_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return area_ && area_->window()->windowHandle() ? area_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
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
      // An empty cell is read as the Say::kEmpty phrase rather than as silence.
      return value.isEmpty() ? Said(Say::kEmpty, area_->english()) : value;
    }
    if (kind == QAccessible::Description) {
      // The description joins the column's title with the row's rank.
      return Labelled(area_->header(column_), QString::number(row_ + 1), area_->english());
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

QAccessibleInterface* ScoreTable::cellAt(int row, int column) const {
  if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
  const size_t index = static_cast<size_t>(row * columnCount() + column);
  // When the size no longer matches the cache, the whole cache is dropped and rebuilt, so
  // row-major indices stay correct. With 10 rows of 5 columns there are 50 slots, and cell (2, 3)
  // takes slot 2 * 5 + 3 = 13.
  if (cells_.size() != static_cast<size_t>(childCount())) {
    DropCells();
    cells_.assign(static_cast<size_t>(childCount()), 0);
  }
  if (cells_[index] == 0) {
    // Made on first request and registered with the toolkit's cache, which owns it; the id is kept
    // so that DropCells can free it.
    cells_[index] = QAccessible::registerAccessibleInterface(new ScoreCell(area(), row, column));
  }
  return QAccessible::accessibleInterface(cells_[index]);
}

QAccessibleInterface* ScoreTable::child(int index) const {
  const int columns = columnCount();
  if (columns == 0) return nullptr;
  // An index splits into row and column: 13 with 5 columns gives row 2, column 3. With no columns
  // there are no cells.
  return cellAt(index / columns, index % columns);
}

int ScoreTable::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr || child->role() != QAccessible::Cell) return -1;
  // tableCellInterface is not const, which forces the const_cast.
  auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  if (cell == nullptr) return -1;
  // The index is rebuilt from the cell's own row and column, in the same row-major order that
  // child uses.
  return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* ScoreTableInterface(const QString& key, QObject* object) {
  // ScoreTableArea has no Q_OBJECT, so its meta-object is QWidget's and the factory is asked with
  // that key; the dynamic_cast then keeps every other QWidget out.
  if (key != QLatin1String("QWidget") || object == nullptr) return nullptr;
  if (auto* area = dynamic_cast<ScoreTableArea*>(object)) return new ScoreTable(area);
  return nullptr;
}

}  // namespace

void ShowScoresAsTable(QWidget* dialog, std::span<Panel3D* const> titles,
                       std::span<ScoreColumn* const> columns, bool english) {
  // The static initialiser installs the factory only once per process, however many score windows
  // open.
  static const bool installed = [] {
    InstallAccessibility();
    QAccessible::installFactory(ScoreTableInterface);
    return true;
  }();
  (void)installed;
  // The area is parented to the dialog, which owns it; no pointer to it is kept here.
  new ScoreTableArea(dialog, {titles.begin(), titles.end()}, {columns.begin(), columns.end()},
                     english);
  // The painted titles and columns are removed from the tree so that a screen reader meets their
  // content only once, through the table.
  for (Panel3D* t : titles) HideFromTree(t);
  for (ScoreColumn* c : columns) HideFromTree(c);
}

}  // namespace tavik::ui
