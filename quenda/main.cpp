// quenda FILE: shows a delimited text file as a table. The file's first line
// names the delimiter; every further line is one row of a ColumnListBox with
// seven fixed columns, in a frame window that lives until it is closed.

#include "TableFile.hpp"
#include "ViewerColumns.hpp"

#include <torvanel/ColumnListBox.hpp>

#include <platform/IApplication.hpp>
#include <platform/IFrameWindow.hpp>

#include <cstring>
#include <iostream>
#include <stdexcept>

namespace {

// The frame and the control are never freed: they end with the process.
// Held here, they stay reachable for leak checkers.
IFrameWindow* frame = nullptr;
ColumnListBox* table = nullptr;

// Fills the table from the file at path and answers whether all of it could
// be read. Otherwise it says why on standard error; the rows read before a
// failed read stay, and so do the rows of a file longer than the list can hold.
bool loadTable(const char* path) {
    if (path == nullptr) {
        std::cerr << "quenda: no file named; usage: quenda FILE\n";
        return false;
    }
    try {
        const int error = readTableFile(path, {ColumnListBox::setDefaultDelimiter, [](const char* row) { table->addItem(row); }});
        if (error != 0) std::cerr << "quenda: cannot read '" << path << "': " << std::strerror(error) << '\n';
        return error == 0;
    } catch (const std::length_error& full) {
        std::cerr << "quenda: cannot show all of '" << path << "': " << full.what() << '\n';
        return false;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    frame = new IFrameWindow(1000, 2);
    const IListBox::Style style = IListBox::defaultStyle();
    const IRectangle noArea(0, 0, 0, 0);
    table = new ColumnListBox(100, frame, frame, noArea, style);
    configureViewerTable(*table);

    // A file that cannot be read still gets its window, with an empty table.
    const bool readable = loadTable(argc > 1 ? argv[1] : nullptr);

    frame->setClient(table);
    frame->moveSizeTo(IRectangle(100, 100, 300, 400));
    frame->show(true);
    frame->setFocus();
    IApplication::current().run();
    return readable ? 0 : 1;
}
