// Children: cell (row, column) is child row * columns + column, as in Qt's own
// tables; a list has one column, whose cell is the item itself. Every answer
// is read from the list box's owner when asked; only the cells that a tool
// has asked for are kept, so that each keeps its identity.
#include "qt/accessibility/ListBoxAccessible.hpp"

#include "qt/accessibility/ItemArea.hpp"
#include "qt/accessibility/ListBoxCellAccessible.hpp"
#include "qt/windows/ListBoxOwnerOf.hpp"

#include <QGuiApplication>

#include <algorithm>
#include <climits>

namespace {

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The casts through uint32_t keep a negative column from spreading its sign bits over the row. Row
// 2, column 1 gives 2 * 2^32 + 1, and rowOf() gets the 2 back by shifting the column out.
std::uint64_t cellKey(int row, int column) { return std::uint64_t(std::uint32_t(row)) << 32 | std::uint32_t(column); }

int rowOf(std::uint64_t key) { return int(key >> 32); }

// Counts and rows beyond int stop at INT_MAX, since Qt's interfaces take int.
int toInt(std::size_t value) { return int(std::min<std::size_t>(value, INT_MAX)); }

}  // namespace

ListBoxAccessible::ListBoxAccessible(QWidget* list) : QAccessibleWidget(list, QAccessible::List) {}

// The cells hold a reference to this table, so they must go before it does.
ListBoxAccessible::~ListBoxAccessible() { forgetCells(); }

// Looked up at each call and not stored, so callers must check for null every time.
ListBoxOwner* ListBoxAccessible::owner() const { return object() ? listBoxOwnerOf(object()) : nullptr; }

QAccessible::Role ListBoxAccessible::role() const {
    ListBoxOwner* list = owner();
    return list && list->isAccessibleTable() ? QAccessible::Table : QAccessible::List;
}

QAccessible::State ListBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    ListBoxOwner* list = owner();
    state.multiSelectable = list && list->isAccessibleMultiSelectable();
    return state;
}

// A list box has no title of its own: it goes by the name of its window.
QString ListBoxAccessible::text(QAccessible::Text t) const {
    // Only the name is special; other texts, and a widget already gone, are left to the base
    // class.
    if (t != QAccessible::Name || !widget()) return QAccessibleWidget::text(t);
    if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    QWidget* window = widget()->window();
    // A list that is itself the top-level window would otherwise ask its own interface for its
    // name and recurse without end.
    if (window != widget())
        if (QAccessibleInterface* outer = QAccessible::queryAccessibleInterface(window)) return outer->text(QAccessible::Name);
    return QGuiApplication::applicationDisplayName();
}

int ListBoxAccessible::childCount() const {
    const int columns = columnCount();
    // Caps the rows so that the product fits an int and still holds whole rows only: with 3
    // columns, at most 715827882 rows, or 2147483646 children. columnCount() is at least 1, so the
    // division is sound.
    return std::min(rowCount(), INT_MAX / columns) * columns;
}

QAccessibleInterface* ListBoxAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    const int columns = columnCount();
    // With 3 columns, child 7 is row 2, column 1; indexOfChild() does the reverse, 2 * 3 + 1.
    return cellAt(index / columns, index % columns);
}

int ListBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    auto* cell = dynamic_cast<const ListBoxCellAccessible*>(child);
    if (!cell || cell->table() != this) return -1;
    const int columns = columnCount();
    // A kept cell may lie outside the list's present size and then has no index. Dividing
    // childCount() gives the capped number of rows, so the product below can't overflow.
    if (cell->columnIndex() >= columns || cell->rowIndex() >= childCount() / columns) return -1;
    return cell->rowIndex() * columns + cell->columnIndex();
}

QAccessibleInterface* ListBoxAccessible::childAt(int x, int y) const {
    ListBoxOwner* list = owner();
    if (!list) return nullptr;
    // Qt asks in screen coordinates, while the owner works in those of the item area.
    const auto cell = list->accessibleCellAt(inItemArea(*widget(), QPoint(x, y)));
    return cell ? cellAt(toInt(cell->first), toInt(cell->second)) : nullptr;
}

QAccessibleInterface* ListBoxAccessible::focusChild() const {
    ListBoxOwner* list = owner();
    const std::optional<std::size_t> current = list ? list->accessibleCurrentRow() : std::nullopt;
    // The current row is represented by its first cell, the same one whose focus is announced.
    return current ? cellAt(toInt(*current), 0) : nullptr;
}

void* ListBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The caller casts the void pointer straight back to the table interface, so it must point at
    // that base and not at the start of the object.
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* ListBoxAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
    // One lookup both finds a kept cell and reserves the place for a new one. The 0 is a
    // placeholder that the registration below replaces at once.
    auto [entry, made] = cells_.try_emplace(cellKey(row, column), 0);
    if (made)
        entry->second = QAccessible::registerAccessibleInterface(
            new ListBoxCellAccessible(const_cast<ListBoxAccessible&>(*this), *widget(), row, column));
    // Qt's registry owns the cell and the map holds only its id, so asking twice for the same cell
    // returns the same object.
    return QAccessible::accessibleInterface(entry->second);
}

int ListBoxAccessible::selectedCellCount() const {
    const int columns = columnCount();
    // The same cap as in childCount(), so that the product fits an int.
    return std::min(selectedRowCount(), INT_MAX / columns) * columns;
}

QList<QAccessibleInterface*> ListBoxAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    const int columns = columnCount();
    for (int row : selectedRows())
        for (int column = 0; column < columns; ++column) cells.append(cellAt(row, column));
    return cells;
}

QString ListBoxAccessible::columnDescription(int column) const {
    ListBoxOwner* list = owner();
    // Negative columns are turned away before the cast, which would make huge indexes of them.
    return list && column >= 0 ? fromUtf8(list->accessibleHeading(std::size_t(column))) : QString();
}

// A row reads as its item's whole text; its cells read as its fields.
QString ListBoxAccessible::rowDescription(int row) const {
    ListBoxOwner* list = owner();
    return list && row >= 0 ? fromUtf8(list->accessibleRowText(std::size_t(row))) : QString();
}

int ListBoxAccessible::selectedRowCount() const {
    ListBoxOwner* list = owner();
    return list ? toInt(list->accessibleSelectedCount()) : 0;
}

int ListBoxAccessible::columnCount() const {
    ListBoxOwner* list = owner();
    // At least one column even without an owner, because other methods divide by this count.
    return list ? std::max(1, toInt(list->accessibleColumnCount())) : 1;
}

int ListBoxAccessible::rowCount() const {
    ListBoxOwner* list = owner();
    return list ? toInt(list->accessibleRowCount()) : 0;
}

QList<int> ListBoxAccessible::selectedRows() const {
    QList<int> rows;
    if (ListBoxOwner* list = owner())
        for (std::size_t row : list->accessibleSelectedRows()) rows.append(toInt(row));
    return rows;
}

bool ListBoxAccessible::isRowSelected(int row) const {
    ListBoxOwner* list = owner();
    // The state of the first cell stands for the whole row.
    return list && row >= 0 && list->accessibleCellState(std::size_t(row), 0).selected;
}

bool ListBoxAccessible::selectRow(int row) {
    ListBoxOwner* list = owner();
    return list && row >= 0 && list->accessibleSelect(std::size_t(row));
}

bool ListBoxAccessible::unselectRow(int row) {
    ListBoxOwner* list = owner();
    return list && row >= 0 && list->accessibleDeselect(std::size_t(row));
}

// Cells before the rows that changed place stay what they are; every cell
// from there on names another row now, so it goes.
void ListBoxAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    switch (event->modelChangeType()) {
    // Cells read their text and state from the owner when asked, so changed data leaves none of
    // them stale.
    case QAccessibleTableModelChangeEvent::DataChanged: return;
    case QAccessibleTableModelChangeEvent::RowsInserted:
    // For a change at row 5, cells of rows 0 to 4 stay and those from 5 on go. A negative first
    // row counts as 0 and so clears everything.
    case QAccessibleTableModelChangeEvent::RowsRemoved: forgetCells(std::max(0, event->firstRow())); return;
    // After a reset or a change of columns no kept position can be relied on.
    default: forgetCells(); return;
    }
}

void ListBoxAccessible::forgetCells(int fromRow) {
    for (auto entry = cells_.begin(); entry != cells_.end();) {
        // The map is unordered, so every kept cell is looked at; the cost grows with the cells
        // that tools asked for, not with the rows of the list.
        if (rowOf(entry->first) >= fromRow) {
            // Deletes the cell object along with its id, so the map entry has to go too, or
            // cellAt() would look up an id that no longer exists.
            QAccessible::deleteAccessibleInterface(entry->second);
            entry = cells_.erase(entry);
        } else {
            ++entry;
        }
    }
}
