#pragma once

#include "core/backend/Backend.hpp"
#include "terminal/CellGrid.hpp"

#include <cstddef>

// Where a scroll bar's thumb lies along a track of cells: its first cell and
// how many it takes, for a range of `total` of which `shown` show from `at`.
struct Thumb {
    int first = 0;
    int cells = 0;
    friend bool operator==(const Thumb&, const Thumb&) = default;
};
Thumb thumbOf(int track, long double total, long double shown, long double at);

// What a press on the cell `cell` of a track moves to: the position whose
// thumb is centred there, from 0 to the last position.
long double positionAt(int cell, int track, long double total, long double shown);

// Draws the bar of the rows down the column `column` of grid, `track` cells
// from the top, or the bar of the sideways scroll along the row `row`, in
// the terminal's colours: a track of light shade, a thumb of full blocks.
void drawVerticalBar(CellGrid& grid, int column, int track, const ScrollState& state);
void drawHorizontalBar(CellGrid& grid, int row, int track, const ScrollState& state);
