#include "ViewerTable.hpp"

#include <ViewerColumns.hpp>

ViewerTable::ViewerTable() : frame_(std::make_unique<IFrameWindow>(1000, 2)) {
    table_ = std::make_unique<ColumnListBox>(100, frame_.get(), frame_.get(), IRectangle(0, 0, 0, 0), IListBox::defaultStyle());
    configureViewerTable(*table_);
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

int ViewerTable::rowHeight() {
    IListBoxSizeItemEvent size;
    table_->setItemSize(size);
    return int(size.itemSize()->height);
}
