/*
 * Turns a change in a list box into Qt accessibility events on the list's accessible table or on
 * its cells. Selection changes go out cell by cell, row changes as table model events, which Qt
 * also hands to the table's modelChange() so that it drops cells that moved. All are sent at once
 * except focus, which waits for the event loop and is checked again there.
 */
#include "qt/accessibility/Announcements.hpp"

#include "qt/accessibility/ListBoxAccessible.hpp"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace {

using Kind = AccessibleChange::Kind;

ListBoxAccessible* accessibleOf(QWidget& list) {
    return dynamic_cast<ListBoxAccessible*>(QAccessible::queryAccessibleInterface(&list));
}

// Row numbers too large for Qt's int stop at INT_MAX instead of wrapping to negative ones.
int toInt(std::size_t value) { return int(std::min<std::size_t>(value, INT_MAX)); }

void tellCells(ListBoxAccessible& table, std::size_t row, QAccessible::Event type) {
    for (int column = 0, columns = table.columnCount(); column < columns; ++column)
        if (QAccessibleInterface* cell = table.cellAt(toInt(row), column)) {
            QAccessibleEvent event(cell, type);
            QAccessible::updateAccessibility(&event);
        }
}

void tellRows(ListBoxAccessible& table, QAccessibleTableModelChangeEvent::ModelChangeType type, std::size_t row,
              std::size_t count) {
    QAccessibleTableModelChangeEvent event(&table, type);
    event.setFirstRow(toInt(row));
    // The last row is included: 3 rows from row 5 are rows 5 to 7. A count of 0 is taken as 1, so
    // the range never ends before it starts.
    event.setLastRow(toInt(row + std::max<std::size_t>(count, 1) - 1));
    QAccessible::updateAccessibility(&event);
}

// Qt tells tools of the widget with the keyboard after the widget heard of
// it, so the row follows once the event loop runs, if it still has it.
void tellFocusLater(QWidget& list, std::size_t row) {
    // With the list as context, Qt drops the queued call if the list is destroyed first.
    QMetaObject::invokeMethod(
        &list,
        [list = QPointer<QWidget>(&list), row] {
            ListBoxAccessible* table = list && list->hasFocus() ? accessibleOf(*list) : nullptr;
            ListBoxOwner* owner = table ? table->owner() : nullptr;
            // If the current row went from 3 to 4 before the loop ran, the call for 3 ends here
            // and the one for 4 speaks. No current row differs from every row.
            if (!owner || owner->accessibleCurrentRow() != row) return;
            if (QAccessibleInterface* cell = table->cellAt(toInt(row), 0)) {
                QAccessibleEvent event(cell, QAccessible::Focus);
                QAccessible::updateAccessibility(&event);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace

void announceToTools(QWidget& list, const AccessibleChange& change) {
    // Checked first, so that no accessible interface is made while no tool listens.
    if (!QAccessible::isActive()) return;
    ListBoxAccessible* table = accessibleOf(list);
    if (!table) return;
    switch (change.kind) {
    case Kind::selected: tellCells(*table, change.row, QAccessible::SelectionAdd); return;
    case Kind::deselected: tellCells(*table, change.row, QAccessible::SelectionRemove); return;
    case Kind::selectionWithin: {
        QAccessibleEvent event(table, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&event);
        return;
    }
    case Kind::focused: tellFocusLater(list, change.row); return;
    case Kind::rowsInserted: tellRows(*table, QAccessibleTableModelChangeEvent::RowsInserted, change.row, change.count); return;
    case Kind::rowsRemoved: tellRows(*table, QAccessibleTableModelChangeEvent::RowsRemoved, change.row, change.count); return;
    case Kind::rowChanged: tellRows(*table, QAccessibleTableModelChangeEvent::DataChanged, change.row, 1); return;
    case Kind::reset: {
        QAccessibleTableModelChangeEvent event(table, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
        return;
    }
    }
}
