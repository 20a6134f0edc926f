#include "ViewerWindow.hpp"

#include "MemoryReserve.hpp"
#include "TableFile.hpp"
#include "ViewerColumns.hpp"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <thread>

#include <malloc.h>
#include <pthread.h>

namespace {

// What showing the window takes once the rows have taken all the memory
// there is: fonts, plugins and the first picture, and the threads that Qt
// draws with, up to one a core, each with its stack. A thread that cannot
// start leaves Qt waiting for it for ever.
std::size_t roomToShow() {
    std::size_t stack = std::size_t(8) << 20;
    pthread_attr_t defaults;
    if (::pthread_getattr_default_np(&defaults) == 0) {
        ::pthread_attr_getstacksize(&defaults, &stack);
        ::pthread_attr_destroy(&defaults);
    }
    return (std::size_t(32) << 20) + std::size_t(std::max(1u, std::thread::hardware_concurrency())) * stack;
}

LoadResult::Failure failureOf(TableRead::Problem problem) {
    using Problem = TableRead::Problem;
    using Failure = LoadResult::Failure;
    switch (problem) {
    case Problem::none: return Failure::none;
    case Problem::cannotRead: return Failure::cannotRead;
    case Problem::notUtf8: return Failure::notUtf8;
    case Problem::linesEndInCrAlone: return Failure::linesEndInCrAlone;
    case Problem::changedWhileRead: return Failure::changedWhileRead;
    }
    return Failure::cannotRead;
}

// Every thread would otherwise map a malloc arena of 64 MiB of its own the
// first time it allocates, and leave no room for the next one's stack.
void shareMallocArenas() { ::mallopt(M_ARENA_MAX, 1); }

}  // namespace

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
    const MemoryReserve room(roomToShow());
    try {
        const TableRead read =
            readTableFile(path, {ColumnListBox::setDefaultDelimiter, [table](const char* row) { table->addItem(row); }});
        result.failure = failureOf(read.problem);
        result.error = read.error;
        result.encoding = read.encoding;
    } catch (const std::length_error& full) {
        result.failure = LoadResult::Failure::listFull;
        result.listLimit = full.what();
    } catch (const std::bad_alloc&) {
        result.failure = LoadResult::Failure::outOfMemory;
        shareMallocArenas();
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
