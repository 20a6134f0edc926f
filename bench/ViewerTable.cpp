#include "ViewerTable.hpp"

#include <qt/QtAccess.hpp>

namespace {

struct Column {
    USHORT offset;
    USHORT width;
    ULONG style;
};

// The viewer's columns, in its order.
constexpr Column columns[] = {
    {0, 65, DT_WORDBREAK | DT_CENTER},
    {100, 40, DT_VCENTER},
    {160, 60, DT_WORDBREAK | DT_RIGHT},
    {230, 70, DT_LEFT},
    {330, 70, DT_CENTER},
    {410, 60, DT_WORDBREAK},
    {480, 40, DT_RIGHT},
};

}  // namespace

ViewerTable::ViewerTable() : frame_(std::make_unique<IFrameWindow>(1000, 2)) {
    table_ = std::make_unique<ColumnListBox>(100, frame_.get(), frame_.get(), IRectangle(0, 0, 0, 0), IListBox::defaultStyle());
    table_->setGridStyle(ColumnListBox::vertLines | ColumnListBox::horzLines);
    table_->setNumberOfLines(2);
    for (const Column& column : columns) table_->addColumn(column.offset, column.width, column.style);
}

// The control goes first: it destroys its window while the frame still holds it.
ViewerTable::~ViewerTable() {
    table_.reset();
    frame_.reset();
}

int ViewerTable::read(const char* path) {
    ColumnListBox* table = table_.get();
    return readTableFile(path, {ColumnListBox::setDefaultDelimiter, [table](const char* row) { table->addItem(row); }});
}

void ViewerTable::show(const IRectangle& place) {
    frame_->setClient(table_.get());
    frame_->moveSizeTo(place);
    frame_->show(true);
    frame_->setFocus();
}

QWidget& ViewerTable::viewport() { return *qtViewport(table_->handle()); }

int ViewerTable::rowHeight() {
    IListBoxSizeItemEvent size;
    table_->setItemSize(size);
    return int(size.itemSize()->height);
}
