#pragma once

#include "Labels.hpp"

#include <torvanel/ColumnListBox.hpp>

#include <platform/IFrameWindow.hpp>
#include <platform/IListBoxSelectHandler.hpp>

#include <cstddef>
#include <vector>

// Keeps the program's labels and the list that shows them in step: row i of
// the list always shows label i. Enter or a double click on a label puts a
// copy of it right below it and selects the copy; on a copy it removes the
// copy and selects its label again. The frame's title, the only line of
// text the platform offers beside the list, tells how many rows there are
// and what Enter would do.
class LabelList : public IListBoxSelectHandler {
public:
    // Fills the list, which must have no rows, and handles its events; list
    // and frame must outlive the object.
    LabelList(ColumnListBox& list, IFrameWindow& frame, std::vector<Label> labels);

    bool selectionChanged(IListBoxSelectEvent& event) override;
    bool itemActivated(IListBoxSelectEvent& event) override;

private:
    void copyBelow(std::size_t index);
    void removeCopy(std::size_t index);
    // The label that the copy at index was made from: the nearest above it.
    std::size_t labelOf(std::size_t copy) const;
    void showStatus(std::size_t selected);

    ColumnListBox& list_;
    IFrameWindow& frame_;
    std::vector<Label> labels_;
};
