#include <torvanel/ColumnListBox.hpp>

#include "RowFields.hpp"

#include <string>

// A cell holds what its column draws: the field as the row format gives it,
// up to a zero, where drawing ends too. The row reads as its non-empty cells,
// so that a tool that speaks it does not stop at empty fields.
bool ColumnListBox::queryItemText(IListBoxItemTextEvent& event) {
    if (colList.empty()) return false;
    RowFields fields(itemBytes(event.itemId()), chDefDelim);
    std::string row;
    for (std::size_t column = 0; column < colList.size(); ++column) {
        const IString cell(fields.next().text());
        if (!cell.empty()) row.append(row.empty() ? "" : ", ").append(cell.view());
        event.addCell(cell);
    }
    event.setText(IString(std::move(row)));
    event.setHandled();
    return true;
}

// Columns have no headings; each lies where it is drawn.
bool ColumnListBox::queryColumns(IListBoxColumnsEvent& event) {
    if (colList.empty()) return false;
    for (const LBColumnAttr& column : colList) event.addColumn({IString(), LONG(column.usOffset), LONG(column.usWidth)});
    event.setHandled();
    return true;
}
