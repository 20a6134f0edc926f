#include "qt/accessibility/ListBoxCellAccessible.hpp"

#include "qt/accessibility/ListBoxAccessible.hpp"
#include "qt/windows/ListBoxView.hpp"

bool ListBoxCellAccessible::isValid() const {
    return table_.isValid() && row_ < table_.rowCount() && column_ < table_.columnCount();
}

QWindow* ListBoxCellAccessible::window() const { return table_.window(); }

QAccessibleInterface* ListBoxCellAccessible::parent() const { return &table_; }

QString ListBoxCellAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? table_.cellText(row_, column_) : QString();
}

QRect ListBoxCellAccessible::rect() const { return table_.cellRect(row_, column_); }

QAccessible::Role ListBoxCellAccessible::role() const {
    return table_.role() == QAccessible::Table ? QAccessible::Cell : QAccessible::ListItem;
}

// As in Qt's own views, the current item is the focused one; in a table, the
// first cell of its row.
QAccessible::State ListBoxCellAccessible::state() const {
    QAccessible::State state;
    ListBoxView* view = table_.view();
    if (!view || !isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    const QModelIndex current = view->currentIndex();
    state.focused = column_ == 0 && current.isValid() && current.row() == row_;
    const QRect shown(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
    state.offscreen = !shown.intersects(rect());
    return state;
}

void* ListBoxCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
}

bool ListBoxCellAccessible::isSelected() const { return table_.isRowSelected(row_); }

QAccessibleInterface* ListBoxCellAccessible::table() const { return &table_; }
