#pragma once

#include <torvanel/ColumnListBox.hpp>

#include <platform/IFrameWindow.hpp>

#include <TableFile.hpp>

#include <memory>

// The viewer's window as its main function builds it: a frame whose client
// is a ColumnListBox with two lines per row, both grid lines and the seven
// fixed columns. Rows are added through the viewer's own reading code.
class ViewerTable {
public:
    ViewerTable();
    ~ViewerTable();

    // Reads a table file into the control the way the viewer does; answers
    // 0 or the errno of the failure.
    int read(const char* path);
    // Sets the client, places the frame (y up) and shows and focuses it.
    void show(const IRectangle& place);

    IFrameWindow& frame() { return *frame_; }
    // Benchmarks reach the area the rows are painted in through the test
    // driver, which takes the control as its window.
    ColumnListBox& table() { return *table_; }
    // How high the control makes each row.
    int rowHeight();

private:
    std::unique_ptr<IFrameWindow> frame_;
    std::unique_ptr<ColumnListBox> table_;
};
