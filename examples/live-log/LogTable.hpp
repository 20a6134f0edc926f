#pragma once

#include <torvanel/ColumnListBox.hpp>

#include <platform/IFrameWindow.hpp>
#include <platform/IListBoxSelectHandler.hpp>

#include <cstddef>
#include <string>

// The lines of a log as rows of a ColumnListBox, one a line: its number, the
// time it came and its text. The table follows the end, the last row in
// view, while no row is selected or the last one is; selecting another row
// holds it still, and End (which selects the last row) follows again. It
// moves at the ticks of a timer rather than at every line, so that a burst
// of lines scrolls it once. The frame's title tells how many lines came,
// whether the table follows, and how the command ended.
class LogTable : public IListBoxSelectHandler {
public:
    // Gives list its columns; both windows must outlive the table.
    LogTable(ColumnListBox& list, IFrameWindow& frame, std::string command);

    void addLine(const std::string& text);
    // No more lines will come: the command ended as ending says.
    void commandEnded(const std::string& ending);
    void inputFailed(const std::string& error);
    // Follows the end, when it does, and shows the title.
    void tick();

    bool selectionChanged(IListBoxSelectEvent& event) override;

private:
    void showTitle();

    ColumnListBox& list_;
    IFrameWindow& frame_;
    std::string command_;
    std::string ending_;
    bool follows_ = true;
    std::size_t followedTo_ = 0;  // rows when the view last followed the end
};
