#include <torvanel/ColumnListBox.hpp>

#include "LineHeight.hpp"
#include "WrappingArithmetic.hpp"

// Every item is as high as its lines and as wide as the column added last
// reaches: to its grid line when there are vertical lines, else to its end.
bool ColumnListBox::setItemSize(IListBoxSizeItemEvent& event) {
    const LONG height = wrappingMultiply(LONG(usNumLines), lineHeightOf(*this));
    LONG width = 0;
    if (!colList.empty()) {
        const LBColumnAttr& last = colList.back();
        width = (currGridStyle & vertLines) ? LONG(last.usLinePos) : LONG(last.usOffset) + LONG(last.usWidth);
    }
    event.setItemSize(ISize{width, height});
    return true;
}
