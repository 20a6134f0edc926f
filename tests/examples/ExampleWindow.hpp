#pragma once

#include "Image.hpp"
#include "TablePicture.hpp"
#include "VirtualDisplay.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The window's title as other programs read it, once it is `expected`, or as
// it is when that takes too long.
std::string titleOnceItIs(VirtualDisplay& display, unsigned long window, const std::string& expected);
// What other programs read from the clipboard once it is `expected`, or as
// it is when that takes too long.
std::optional<std::string> clipboardOnceItIs(VirtualDisplay& display, const std::string& expected);

// A picture of a ColumnListBox with horizontal and vertical grid lines, taken
// while no row is selected, read as a table: the cells lie between the lines.
class TableCells {
public:
    explicit TableCells(Image image);
    TableCells(const TableCells&) = delete;
    TableCells& operator=(const TableCells&) = delete;

    std::size_t rows() const noexcept { return rows_.size(); }
    std::size_t columns() const noexcept { return lines_.size(); }  // as the first row shows them

    // The pixels inside the cell, clear of its grid lines and of the mark of
    // the keyboard's row.
    std::vector<std::uint32_t> cell(std::size_t row, std::size_t column) const;
    // Whether the cell shows some text: a pixel of another colour than the background.
    bool hasText(std::size_t row, std::size_t column) const;
    // hasText of each cell of the row as '1' or '0', left to right.
    std::string textPattern(std::size_t row) const;

private:
    struct Row {
        int top;
        int bottom;  // the last pixel row above its grid line
    };

    bool isGridLine(int x, const Row& row) const;

    Image image_;
    TablePicture picture_{image_};
    int left_ = 0;              // where the rows start, from the window's left and top edges
    std::vector<Row> rows_;
    std::vector<int> lines_;    // x of each column's grid line
};
