/*
 * Writes characters into cells and keeps both halves of a wide character in step. A write first
 * blanks whatever stands half under it, then fills its one or two cells. A copy between grids goes
 * cell by cell and blanks a half whose partner lies outside either grid.
 */
#include "terminal/CellGrid.hpp"

void CellGrid::unsplit(int column, int row) {
    const Cell& cell = at(column, row);
    if (cell.width == 0 && column > 0) blank(column - 1, row);
    if (cell.width == 2 && column + 1 < columns_) blank(column + 1, row);
}

void CellGrid::blank(int column, int row) {
    Cell& cell = at(column, row);
    cell.text = " ";
    cell.width = 1;
}

void CellGrid::put(int column, int row, std::string_view text, int cells, ULONG fore) {
    // Both ends must lie in the grid: in 60 columns, a wide character at column 59 would need
    // column 60, so nothing is written.
    if (!contains(column, row) || !contains(column + cells - 1, row)) return;
    // Runs before the new widths are set, as unsplit() finds the other half by the old ones.
    for (int c = column; c < column + cells; ++c) unsplit(c, row);
    Cell& first = at(column, row);
    first.text = text;
    first.width = cells;
    first.fore = fore;
    if (cells == 2) {
        Cell& second = at(column + 1, row);
        second.text.clear();
        second.width = 0;
        second.fore = fore;
    }
}

void CellGrid::copy(const CellGrid& from, int column, int row) {
    for (int y = 0; y < from.rows(); ++y) {
        if (row + y < 0 || row + y >= rows_) continue;
        for (int x = 0; x < from.columns(); ++x) {
            if (column + x < 0 || column + x >= columns_) continue;
            Cell& cell = at(column + x, row + y);
            cell = from.at(x, y);
            // Half of a wide character whose other half is cut off.
            const bool cut = (cell.width == 0 && (x == 0 || column + x == 0)) ||
                             (cell.width == 2 && (x + 1 == from.columns() || column + x + 1 == columns_));
            if (cut) blank(column + x, row + y);
        }
    }
}

std::string CellGrid::rowText(int row) const {
    std::string text;
    for (int column = 0; column < columns_; ++column) text += at(column, row).text;
    return text;
}
