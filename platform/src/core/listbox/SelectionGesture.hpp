#pragma once

#include <platform/IListBox.hpp>

// What a person's gesture does to the selection of a list box at the row it
// lands on, by the list box's selection style and the modifier keys held
// (modifier:: bits), as desktop lists do. The row becomes the current row
// whatever the effect.
enum class SelectionEffect {
    none,        // nothing more
    selectOnly,  // select the row and no other; it becomes the anchor
    toggle,      // switch the row's selection; it becomes the anchor
    add,         // select the row as well; it becomes the anchor
    rangeOnly,   // select the rows from the anchor to the row and no other
    addRange,    // select the rows from the anchor to the row as well
};

// A key that moves the current row, or finding a row by typing.
SelectionEffect effectOfMove(IListBox::SelectionStyle style, unsigned modifiers) noexcept;
// Space.
SelectionEffect effectOfSpace(IListBox::SelectionStyle style, unsigned modifiers) noexcept;
// A press of the mouse on the row.
SelectionEffect effectOfClick(IListBox::SelectionStyle style, unsigned modifiers) noexcept;
