/*
 * Edits labels_ and the list's rows together, so that an event's index serves for both.
 * itemActivated chooses between copyBelow and removeCopy; each changes the vector, then the row,
 * then the label's count and text, and selects a row last. labelOf relies on copies standing
 * directly below their label with nothing but other copies between.
 */
#include "LabelList.hpp"

#include <platform/IString.hpp>

#include <string>
#include <utility>

LabelList::LabelList(ColumnListBox& list, IFrameWindow& frame, std::vector<Label> labels)
    : list_(list), frame_(frame), labels_(std::move(labels)) {
    // The rows go in before handleEventsFor, so that filling the list calls no handler of this
    // object.
    for (const Label& label : labels_) list_.addItem(rowText(label).c_str());
    handleEventsFor(&list_);
    showStatus(list_.selection());
}

bool LabelList::selectionChanged(IListBoxSelectEvent& event) {
    showStatus(event.index());
    return true;
}

bool LabelList::itemActivated(IListBoxSelectEvent& event) {
    if (event.index() >= labels_.size()) return false;
    if (labels_[event.index()].isCopy)
        removeCopy(event.index());
    else
        copyBelow(event.index());
    return true;
}

// The model changes first, so that whatever the list tells while it follows
// (a selection that moved, say) finds the labels as they now are.
void LabelList::copyBelow(std::size_t index) {
    // A copy by value, since the insert below may move the vector's elements.
    Label copy = labels_[index];
    copy.isCopy = true;
    copy.copies = 0;
    const std::size_t below = index + 1;
    // The newest copy comes first: a second copy of label 0 takes row 1 and moves the older one to
    // row 2.
    labels_.insert(labels_.begin() + std::ptrdiff_t(below), copy);
    try {
        list_.insertItem(below, rowText(copy).c_str());
    } catch (...) {
        // The list is full: it is as it was, and so is the model.
        labels_.erase(labels_.begin() + std::ptrdiff_t(below));
        throw;
    }
    // Counted only once the row is in, so that the undo above has no count to take back.
    ++labels_[index].copies;
    list_.setItemText(index, rowText(labels_[index]).c_str());
    list_.select(below);
}

void LabelList::removeCopy(std::size_t index) {
    // Looked up while the copy is still in labels_. The label lies above it, so its index stays
    // right after the erase.
    const std::size_t label = labelOf(index);
    labels_.erase(labels_.begin() + std::ptrdiff_t(index));
    list_.remove(index);
    --labels_[label].copies;
    list_.setItemText(label, rowText(labels_[label]).c_str());
    list_.select(label);
}

std::size_t LabelList::labelOf(std::size_t copy) const {
    // Needs a label that is no copy somewhere above: with copies at 2 and 3, the walk from 3 ends
    // at 1.
    std::size_t label = copy;
    while (labels_[label].isCopy) --label;
    return label;
}

void LabelList::showStatus(std::size_t selected) {
    std::string status = "own-model: " + std::to_string(labels_.size()) + " rows \u2014 ";
    if (selected >= labels_.size())
        status += "select a label and press Enter";
    else if (labels_[selected].isCopy)
        status += "Enter removes this copy of " + labels_[selected].room;
    else
        status += "Enter puts a copy of " + labels_[selected].room + " below it";
    frame_.setTitle(IString(status));
}
