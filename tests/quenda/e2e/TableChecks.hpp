#pragma once

#include "Image.hpp"
#include "TablePicture.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The reference table, and what a picture of the viewer's table shows a
// person whichever window system drew it: the rows and their grid, the row
// that has the keyboard, and the selected rows.

// Rows that fill the first three columns, one of them empty. No doubled
// delimiters: the delimiter they stand for would be drawn.
inline const std::string referenceTable =
    ";\n"
    "alpha beta;ab;one two three\n"
    "x;y;z\n"
    "\n"
    "last row; ;end\n";

// Rows are two text lines high and each has its horizontal line along its
// bottom pixel row: n rows give n lines at equal, even steps below the border.
void expectRows(const TablePicture& picture, std::size_t rows);

// Every row of the reference table shows the grid lines of its first two
// columns, 82 and 150 pixels from the item's left edge (the others lie
// beyond the window's width); none lies below the last row.
void expectReferenceColumns(const TablePicture& picture);

// The rows that carry the mark of the current row, counted from 0; lines
// are the rows' grid lines, as a picture without a selection shows them (a
// selected row's line is drawn in the highlight foreground).
std::vector<std::size_t> markedRows(const TablePicture& picture, const std::vector<int>& lines);

// The viewer has the keyboard from the start, and shows it on the first row.
bool firstRowMarked(const Image& image);

// The reference table's rows as a first picture of the window shows them:
// which of them is selected is read from its colour, between the first
// column's end (65) and its grid line (82), where nothing is drawn but the
// row's own colour, inside where the current row's mark lies.
class RowBands {
public:
    explicit RowBands(const Image& unselected);

    const std::vector<int>& lines() const noexcept { return lines_; }
    int inset() const noexcept { return inset_; }

    std::optional<std::uint32_t> band(const TablePicture& picture, std::size_t row) const;
    bool isSelected(const Image& image, std::size_t row) const;

    // Row `selected` alone is in one colour other than the background and the
    // lines', and it carries the keyboard's mark.
    void expectOnlySelected(const Image& image, std::size_t selected) const;

private:
    std::vector<int> lines_;
    int inset_ = 0;
    std::uint32_t lineColour_ = 0;
};
