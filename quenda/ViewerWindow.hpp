#pragma once

#include <torvanel/ColumnListBox.hpp>

#include <platform/IFrameWindow.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// What loading a file left in the table, and why it is not the whole file.
struct LoadResult {
    enum class Failure {
        none,
        noFileNamed,
        cannotRead,
        notUtf8,
        linesEndInCrAlone,
        changedWhileRead,
        listFull,
        outOfMemory,
    };

    Failure failure = Failure::none;
    int error = 0;              // errno of the opening or read, for cannotRead
    std::string_view encoding;  // the one its byte-order mark names, for notUtf8
    std::string listLimit;      // the list's own words, for listFull
    std::size_t rows = 0;   // rows added, whatever the failure

    bool complete() const noexcept { return failure == Failure::none; }
};

// The viewer's window: a frame (identifier 1000, sizing border) whose client
// is a ColumnListBox (identifier 100) with the viewer's table set-up. The
// control is made with an empty rectangle and gets its size from the frame.
class ViewerWindow {
public:
    ViewerWindow();
    ~ViewerWindow();
    ViewerWindow(const ViewerWindow&) = delete;
    ViewerWindow& operator=(const ViewerWindow&) = delete;

    // Reads the table file at path (null when none was named) into the
    // control. Whatever goes wrong, the rows read before it stay. Memory is
    // held back while it reads, so that the window can still be shown when
    // the rows have taken all there is.
    LoadResult load(const char* path);
    // Makes the control the frame's client, places the frame at (100,100)
    // to (300,400), y up, shows it and gives it the keyboard.
    void show();

    IFrameWindow& frame() noexcept { return *frame_; }
    ColumnListBox& table() noexcept { return *table_; }

private:
    std::unique_ptr<IFrameWindow> frame_;
    std::unique_ptr<ColumnListBox> table_;
};
