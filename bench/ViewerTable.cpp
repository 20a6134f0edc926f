/*
 * Shows the viewer's window where asked, and gets the row height from the table's own size
 * handler.
 */
#include "ViewerTable.hpp"

void ViewerTable::show(const IRectangle& place) {
    frame().setClient(&table());
    frame().moveSizeTo(place);
    frame().show(true);
    frame().setFocus();
}

int ViewerTable::rowHeight() {
    IListBoxSizeItemEvent size;
    table().setItemSize(size);
    return int(size.itemSize()->height);
}
