/*
 * Answers a tool's questions about one cell by passing its fixed row and column to the list box's
 * owner. The owner is looked up again for each answer through a guarded pointer, so a cell that
 * outlasts the widget gives empty or invalid answers. Role, parent and window come from the table,
 * which must outlive the cell.
 */
#include "qt/accessibility/ListBoxCellAccessible.hpp"

#include "qt/accessibility/ItemArea.hpp"
#include "qt/windows/ListBoxOwnerOf.hpp"

namespace {

ListBoxOwner* ownerOf(const QPointer<QWidget>& list) { return list ? listBoxOwnerOf(list.data()) : nullptr; }

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

bool ListBoxCellAccessible::isValid() const {
    ListBoxOwner* owner = ownerOf(list_);
    // The position is fixed but the list is not: a cell made for row 9 stops being valid once only
    // 9 rows remain.
    return owner && std::size_t(row_) < owner->accessibleRowCount() && std::size_t(column_) < owner->accessibleColumnCount();
}

QWindow* ListBoxCellAccessible::window() const { return table_.window(); }

QAccessibleInterface* ListBoxCellAccessible::parent() const { return &table_; }

QString ListBoxCellAccessible::text(QAccessible::Text t) const {
    ListBoxOwner* owner = ownerOf(list_);
    if (t != QAccessible::Name || !owner) return {};
    return fromUtf8(owner->accessibleCellText(std::size_t(row_), std::size_t(column_)));
}

QRect ListBoxCellAccessible::rect() const {
    ListBoxOwner* owner = ownerOf(list_);
    // The owner is asked for a rectangle only when the position is still within its rows and
    // columns.
    if (!owner || !isValid()) return {};
    return onScreen(*list_, owner->accessibleCellRect(std::size_t(row_), std::size_t(column_)));
}

QAccessible::Role ListBoxCellAccessible::role() const {
    // Follows the table's present role, so a kept cell changes role when the owner starts or stops
    // showing columns.
    return table_.role() == QAccessible::Table ? QAccessible::Cell : QAccessible::ListItem;
}

// As in Qt's own views, the current item is the focused one; in a table, the
// first cell of its row.
QAccessible::State ListBoxCellAccessible::state() const {
    QAccessible::State state;
    ListBoxOwner* owner = ownerOf(list_);
    if (!owner || !isValid()) {
        // Tells a tool that still holds the cell that nothing is behind it any more.
        state.invalid = true;
        return state;
    }
    const AccessibleCellState cell = owner->accessibleCellState(std::size_t(row_), std::size_t(column_));
    state.selectable = true;
    state.focusable = true;
    state.selected = cell.selected;
    state.focused = cell.focused;
    state.offscreen = !cell.shown;
    return state;
}

void* ListBoxCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Cast to the exact base, since the caller turns the void pointer directly into that
    // interface.
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
}

bool ListBoxCellAccessible::isSelected() const {
    ListBoxOwner* owner = ownerOf(list_);
    return owner && isValid() && owner->accessibleCellState(std::size_t(row_), std::size_t(column_)).selected;
}

QAccessibleInterface* ListBoxCellAccessible::table() const { return &table_; }
