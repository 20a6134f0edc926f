#pragma once

#include <platform/Types.hpp>

#include <string>
#include <string_view>
#include <vector>

// One cell of a terminal's screen.
struct Cell {
    // One character and the marks that combine with it, UTF-8; empty in the
    // right half of a wide character, which its left cell holds.
    std::string text = " ";
    int width = 1;           // cells the character takes: 2 for a wide one, 0 in its right half
    ULONG fore = 0;          // 0xRRGGBB of the text and of the line along the bottom
    ULONG back = 0xFFFFFF;
    bool underline = false;  // a line along the cell's bottom
    bool bold = false;       // the mark of the row the keyboard is on
    friend bool operator==(const Cell&, const Cell&) = default;
};

// Cells, row after row from the top left. A wide character always has both
// of its halves: whatever overwrites or cuts off one half blanks the other.
class CellGrid {
public:
    CellGrid() = default;
    CellGrid(int columns, int rows, const Cell& blank = Cell{})
        : columns_(columns), rows_(rows), cells_(std::size_t(columns) * std::size_t(rows), blank) {}

    int columns() const noexcept { return columns_; }
    int rows() const noexcept { return rows_; }
    bool contains(int column, int row) const noexcept { return column >= 0 && row >= 0 && column < columns_ && row < rows_; }
    Cell& at(int column, int row) { return cells_[index(column, row)]; }
    const Cell& at(int column, int row) const { return cells_[index(column, row)]; }

    // Puts a character of `cells` cells (1 or 2) at a cell in colour fore,
    // keeping the cell's background and line; nothing when it does not fit.
    void put(int column, int row, std::string_view text, int cells, ULONG fore);
    // Makes a cell a blank in its own colours.
    void blank(int column, int row);
    // Copies from, clipped, with its top left at (column, row).
    void copy(const CellGrid& from, int column, int row);
    // The text of a row as a terminal shows it.
    std::string rowText(int row) const;

    friend bool operator==(const CellGrid&, const CellGrid&) = default;

private:
    std::size_t index(int column, int row) const noexcept { return std::size_t(row) * std::size_t(columns_) + std::size_t(column); }
    void unsplit(int column, int row);

    int columns_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;
};
