#pragma once

#include <cstddef>

// What the core tells a backend's bridge to assistive tools. Cells are
// numbered row by row, as the rows and the columns that the list box is
// read in (one column for a plain list) go.

struct AccessibleChange {
    enum class Kind {
        selected,         // row was selected
        deselected,       // row was deselected
        selectionWithin,  // many rows changed their selection: read it again
        focused,          // row is the one with the keyboard now
        rowsInserted,     // count rows from row on are new; those behind them moved
        rowsRemoved,      // count rows from row on are gone; those behind them moved
        rowChanged,       // row's text changed
        reset,            // everything may have changed: rows, columns, their texts
    };
    Kind kind = Kind::reset;
    std::size_t row = 0;
    std::size_t count = 1;
    friend bool operator==(const AccessibleChange&, const AccessibleChange&) = default;
};

// A cell as a tool sees its state.
struct AccessibleCellState {
    bool selected = false;
    bool focused = false;  // the first cell of the row the keyboard is on
    bool shown = false;    // some of it lies within the list box's area
};
