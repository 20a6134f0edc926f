#pragma once

#include <ViewerWindow.hpp>

// The viewer's window as the viewer builds and loads it, shown wherever a
// benchmark wants it.
class ViewerTable {
public:
    // Reads a table file into the control the way the viewer does; answers
    // 0 or the errno of the failure.
    int read(const char* path) { return window_.load(path).error; }
    // Sets the client, places the frame (y up) and shows and focuses it.
    void show(const IRectangle& place);

    IFrameWindow& frame() { return window_.frame(); }
    // Benchmarks reach the area the rows are painted in through the test
    // driver, which takes the control as its window.
    ColumnListBox& table() { return window_.table(); }
    // How high the control makes each row.
    int rowHeight();

private:
    ViewerWindow window_;
};
