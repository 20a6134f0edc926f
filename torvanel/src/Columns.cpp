#include <torvanel/ColumnListBox.hpp>

// Grid lines sit halfway into the gap before the next column, so each new
// column moves the line of the one added before it. Line positions are 16-bit
// and wrap; the gap is signed, and its half truncates toward zero.
void ColumnListBox::addColumn(USHORT offset, USHORT width, ULONG style) {
    LBColumnAttr column{offset, width, style, 0};
    if (colList.empty()) {
        column.usLinePos = USHORT(offset + width + 10);
    } else {
        LBColumnAttr& last = colList.back();
        const LONG gap = LONG(offset) - LONG(last.usOffset) - LONG(last.usWidth);
        const LONG half = gap / 2;
        last.usLinePos = USHORT(USHORT(last.usOffset + last.usWidth) + half);
        column.usLinePos = USHORT(USHORT(offset + width) + half);
    }
    colList.push_back(column);
}
