// Children: cell (row, column) is child row * columns + column, as in Qt's own
// tables; a list has one column, whose cell is the item itself. Every answer
// is read from the list box and its owner when asked; only the cells that a
// tool has asked for are kept, so that each keeps its identity.
#include "qt/accessibility/ListBoxAccessible.hpp"

#include "core/windows/ItemReading.hpp"
#include "qt/accessibility/ListBoxCellAccessible.hpp"
#include "qt/windows/ListBoxView.hpp"

#include <QGuiApplication>

#include <algorithm>
#include <climits>

namespace {

// A selection change of more cells than this is announced as one change of
// the whole list instead of cell by cell.
constexpr long long maxAnnouncedCells = 256;

QString fromBytes(std::string_view bytes) {
    bytes = readableText(bytes);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

std::uint64_t cellKey(int row, int column) { return std::uint64_t(std::uint32_t(row)) << 32 | std::uint32_t(column); }

int clampToInt(LONG value) { return int(std::clamp<LONG>(value, INT_MIN / 4, INT_MAX / 4)); }

// The part of a row's rectangle that a column covers.
QRect columnPart(const QRect& row, const IListBoxColumnsEvent::Column& column) {
    return QRect(row.left() + clampToInt(column.left), row.top(), std::max(0, clampToInt(column.width)), row.height());
}

ListBoxAccessible* accessibleOf(ListBoxView& view) {
    return dynamic_cast<ListBoxAccessible*>(QAccessible::queryAccessibleInterface(&view));
}

}  // namespace

ListBoxAccessible::ListBoxAccessible(ListBoxView* view) : QAccessibleWidget(view, QAccessible::List) {}

ListBoxAccessible::~ListBoxAccessible() { forgetCells(); }

ListBoxView* ListBoxAccessible::view() const { return qobject_cast<ListBoxView*>(object()); }

QString ListBoxAccessible::cellText(int row, int column) const {
    ListBoxView* list = view();
    if (!list || row < 0 || row >= rowCount()) return {};
    const IListBoxItemTextEvent item = list->owner().accessibleItem(std::size_t(row));
    if (list->owner().accessibleColumns().empty()) return fromBytes(item.text().view());
    return std::size_t(column) < item.cells().size() ? fromBytes(item.cells()[std::size_t(column)].view()) : QString();
}

QRect ListBoxAccessible::cellRect(int row, int column) const {
    ListBoxView* list = view();
    if (!list || row < 0 || row >= rowCount()) return {};
    QRect rect = list->visualRect(list->model()->index(row, 0));
    const auto columns = list->owner().accessibleColumns();
    if (std::size_t(column) < columns.size()) rect = columnPart(rect, columns[std::size_t(column)]);
    return QRect(list->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

QAccessible::Role ListBoxAccessible::role() const {
    ListBoxView* list = view();
    return list && !list->owner().accessibleColumns().empty() ? QAccessible::Table : QAccessible::List;
}

// A list box has no title of its own: it goes by the name of its window.
QString ListBoxAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !widget()) return QAccessibleWidget::text(t);
    if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    QWidget* window = widget()->window();
    if (window != widget())
        if (QAccessibleInterface* outer = QAccessible::queryAccessibleInterface(window)) return outer->text(QAccessible::Name);
    return QGuiApplication::applicationDisplayName();
}

int ListBoxAccessible::childCount() const {
    const int columns = columnCount();
    return std::min(rowCount(), INT_MAX / columns) * columns;
}

QAccessibleInterface* ListBoxAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    const int columns = columnCount();
    return cellAt(index / columns, index % columns);
}

int ListBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    auto* cell = dynamic_cast<const ListBoxCellAccessible*>(child);
    if (!cell || cell->table() != this) return -1;
    const int columns = columnCount();
    if (cell->columnIndex() >= columns || cell->rowIndex() >= childCount() / columns) return -1;
    return cell->rowIndex() * columns + cell->columnIndex();
}

QAccessibleInterface* ListBoxAccessible::childAt(int x, int y) const {
    ListBoxView* list = view();
    if (!list) return nullptr;
    const QModelIndex index = list->indexAt(list->viewport()->mapFromGlobal(QPoint(x, y)));
    if (!index.isValid()) return nullptr;
    const auto columns = list->owner().accessibleColumns();
    if (columns.empty()) return cellAt(index.row(), 0);
    const QPoint at = list->viewport()->mapFromGlobal(QPoint(x, y));
    const QRect row = list->visualRect(index);
    for (std::size_t column = 0; column < columns.size(); ++column)
        if (columnPart(row, columns[column]).contains(at)) return cellAt(index.row(), int(column));
    return nullptr;
}

QAccessibleInterface* ListBoxAccessible::focusChild() const {
    ListBoxView* list = view();
    const QModelIndex current = list ? list->currentIndex() : QModelIndex();
    return current.isValid() ? cellAt(current.row(), 0) : nullptr;
}

void* ListBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* ListBoxAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
    auto [entry, made] = cells_.try_emplace(cellKey(row, column), 0);
    if (made) entry->second = QAccessible::registerAccessibleInterface(
                  new ListBoxCellAccessible(const_cast<ListBoxAccessible&>(*this), row, column));
    return QAccessible::accessibleInterface(entry->second);
}

int ListBoxAccessible::selectedCellCount() const { return selectedRowCount() * columnCount(); }

QList<QAccessibleInterface*> ListBoxAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    const int columns = columnCount();
    for (int row : selectedRows())
        for (int column = 0; column < columns; ++column) cells.append(cellAt(row, column));
    return cells;
}

QString ListBoxAccessible::columnDescription(int column) const {
    ListBoxView* list = view();
    if (!list || column < 0) return {};
    const auto columns = list->owner().accessibleColumns();
    return std::size_t(column) < columns.size() ? fromBytes(columns[std::size_t(column)].heading.view()) : QString();
}

// A row reads as its item's whole text; its cells read as its fields.
QString ListBoxAccessible::rowDescription(int row) const {
    ListBoxView* list = view();
    if (!list || row < 0 || row >= rowCount()) return {};
    return fromBytes(list->owner().accessibleItem(std::size_t(row)).text().view());
}

int ListBoxAccessible::selectedRowCount() const { return int(selectedRows().size()); }

int ListBoxAccessible::columnCount() const {
    ListBoxView* list = view();
    return list ? std::max<int>(1, int(std::min<std::size_t>(list->owner().accessibleColumns().size(), INT_MAX))) : 1;
}

int ListBoxAccessible::rowCount() const {
    ListBoxView* list = view();
    return list ? list->model()->rowCount() : 0;
}

// One item at most is selected, so the ranges are short.
QList<int> ListBoxAccessible::selectedRows() const {
    QList<int> rows;
    ListBoxView* list = view();
    if (!list) return rows;
    for (const QItemSelectionRange& range : list->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows.append(row);
    return rows;
}

bool ListBoxAccessible::isRowSelected(int row) const {
    ListBoxView* list = view();
    return list && row >= 0 && row < rowCount() && list->selectionModel()->isRowSelected(row, QModelIndex());
}

bool ListBoxAccessible::selectRow(int row) {
    ListBoxView* list = view();
    if (!list || row < 0 || row >= rowCount()) return false;
    list->selectByInput(std::size_t(row));
    return true;
}

// Cells before inserted rows stay where they are; any other change of the
// rows makes every cell a stranger.
void ListBoxAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    switch (event->modelChangeType()) {
    case QAccessibleTableModelChangeEvent::DataChanged: return;
    case QAccessibleTableModelChangeEvent::RowsInserted:
        for (auto entry = cells_.begin(); entry != cells_.end();) {
            if (int(entry->first >> 32) >= event->firstRow()) {
                QAccessible::deleteAccessibleInterface(entry->second);
                entry = cells_.erase(entry);
            } else {
                ++entry;
            }
        }
        return;
    default: forgetCells(); return;
    }
}

void ListBoxAccessible::forgetCells() {
    for (const auto& [key, id] : cells_) QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
}

void announceSelectionChange(ListBoxView& view, const QItemSelection& selected, const QItemSelection& deselected) {
    if (!QAccessible::isActive()) return;
    ListBoxAccessible* table = accessibleOf(view);
    if (!table) return;
    const int columns = table->columnCount();
    long long rows = 0;
    for (const QItemSelection* change : {&selected, &deselected})
        for (const QItemSelectionRange& range : *change) rows += range.height();
    if (rows * columns > maxAnnouncedCells) {
        QAccessibleEvent event(table, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&event);
        return;
    }
    auto announce = [&](const QItemSelection& change, QAccessible::Event type) {
        for (const QItemSelectionRange& range : change)
            for (int row = range.top(); row <= range.bottom(); ++row)
                for (int column = 0; column < columns; ++column)
                    if (QAccessibleInterface* cell = table->cellAt(row, column)) {
                        QAccessibleEvent event(cell, type);
                        QAccessible::updateAccessibility(&event);
                    }
    };
    announce(deselected, QAccessible::SelectionRemove);
    announce(selected, QAccessible::SelectionAdd);
}

void announceCurrentItem(ListBoxView& view) {
    if (!QAccessible::isActive() || !view.hasFocus()) return;
    ListBoxAccessible* table = accessibleOf(view);
    if (QAccessibleInterface* cell = table ? table->focusChild() : nullptr) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}
