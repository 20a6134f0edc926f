#include "ViewerWindow.hpp"

#include "TableFile.hpp"
#include "ViewerColumns.hpp"

#include <stdexcept>

ViewerWindow::ViewerWindow() : frame_(std::make_unique<IFrameWindow>(1000, 2)) {
    const IListBox::Style style = IListBox::defaultStyle();
    const IRectangle noArea(0, 0, 0, 0);
    table_ = std::make_unique<ColumnListBox>(100, frame_.get(), frame_.get(), noArea, style);
    configureViewerTable(*table_);
}

// The control goes first: it destroys its window while the frame still holds it.
ViewerWindow::~ViewerWindow() {
    table_.reset();
    frame_.reset();
}

LoadResult ViewerWindow::load(const char* path) {
    LoadResult result;
    if (path == nullptr) {
        result.failure = LoadResult::Failure::noFileNamed;
        return result;
    }
    ColumnListBox* table = table_.get();
    try {
        result.error = readTableFile(path, {ColumnListBox::setDefaultDelimiter, [table](const char* row) { table->addItem(row); }});
        if (result.error != 0) result.failure = LoadResult::Failure::cannotRead;
    } catch (const std::length_error& full) {
        result.failure = LoadResult::Failure::listFull;
        result.listLimit = full.what();
    }
    result.rows = table->count();
    return result;
}

void ViewerWindow::show() {
    frame_->setClient(table_.get());
    frame_->moveSizeTo(IRectangle(100, 100, 300, 400));
    frame_->show(true);
    frame_->setFocus();
}
