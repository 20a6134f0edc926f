/*
 * Turns a scroll position into a thumb on a track of cells, and a pressed cell back into a
 * position. Both bars are drawn from the same thumb arithmetic, so a press and the picture agree
 * up to rounding.
 */
#include "terminal/ScrollBars.hpp"

#include "terminal/TerminalStyle.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* track = "\u2591";  // light shade
constexpr const char* thumb = "\u2588";  // full block

void drawCell(CellGrid& grid, int column, int row, const char* text) {
    if (!grid.contains(column, row)) return;
    Cell& cell = grid.at(column, row);
    // Starts from a fresh cell, so no underline, bold or width of what stood here stays.
    cell = Cell{};
    cell.fore = terminalColor(ColorRole::foreground).asRGBLong();
    cell.back = terminalColor(ColorRole::background).asRGBLong();
    cell.text = text;
}

}  // namespace

// For 10 cells, 100 rows of which 20 show, from row 40: the thumb takes 2 cells, and 8 * 40 / 80
// puts it at cell 4.
Thumb thumbOf(int cells, long double total, long double shown, long double at) {
    // When everything shows, the thumb fills the track; this also keeps last above 0 for the
    // division below.
    if (cells <= 0 || total <= shown || total <= 0) return {0, cells};
    const int length = std::clamp(int(std::lround(cells * shown / total)), 1, cells);
    const long double last = total - shown;
    const int first = int(std::lround((cells - length) * std::clamp(at, 0.0L, last) / last));
    return {first, length};
}

long double positionAt(int cell, int cells, long double total, long double shown) {
    if (cells <= 0 || total <= shown) return 0;
    const Thumb size = thumbOf(cells, total, shown, 0);
    const int room = cells - size.cells;
    if (room <= 0) return 0;
    // With the same numbers, cell 4 gives (4 - 0.5) / 8 = 0.4375 of 80, so 35. Cells near the ends
    // are clamped to 0 or 80.
    const long double share = std::clamp((cell - (size.cells - 1) / 2.0L) / room, 0.0L, 1.0L);
    return std::floor(share * (total - shown) + 0.5L);
}

void drawVerticalBar(CellGrid& grid, int column, int cells, const ScrollState& state) {
    const Thumb at = thumbOf(cells, state.rows, state.rowsPerPage, state.top);
    // A list whose rows all show has a blank edge.
    const bool scrolls = state.rows > state.rowsPerPage;
    for (int row = 0; row < cells; ++row)
        drawCell(grid, column, row, !scrolls ? " " : row >= at.first && row < at.first + at.cells ? thumb : track);
}

void drawHorizontalBar(CellGrid& grid, int row, int cells, const ScrollState& state) {
    const Thumb at = thumbOf(cells, state.width, state.areaWidth, state.sideways);
    for (int column = 0; column < cells; ++column)
        drawCell(grid, column, row, column >= at.first && column < at.first + at.cells ? thumb : track);
}
