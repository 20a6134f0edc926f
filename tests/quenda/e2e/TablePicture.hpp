#pragma once

#include "Image.hpp"

#include <cstdint>
#include <optional>
#include <vector>

// A picture of the viewer's window, read the way a person reads the table:
// where its grid lines run and what colour a row has.
class TablePicture {
public:
    explicit TablePicture(const Image& image);

    const Image& image() const noexcept { return image_; }
    std::uint32_t background() const noexcept { return background_; }

    // y of every pixel row that is one colour across the window's middle,
    // other than the background and the list box's border: the horizontal
    // grid lines, from the top.
    std::vector<int> horizontalLines() const;

    // Pixels between the window's edge and the table's items: the x at
    // which the first horizontal line starts. None without lines.
    std::optional<int> inset() const;

    // x of every pixel column that is one non-background colour from top to
    // bottom (inclusive): the vertical grid lines that cross that band.
    std::vector<int> verticalLines(int top, int bottom) const;

    // The colour of the pixel column x from top to bottom (inclusive) when
    // it is one colour throughout.
    std::optional<std::uint32_t> colourOf(int x, int top, int bottom) const;

    // Whether the row from pixel row top to bottom (inclusive) carries the
    // mark of the current row: a dotted frame one pixel inside its edges,
    // pixels of two colours taking turns.
    bool hasFocusMark(int top, int bottom) const;

private:
    std::optional<std::uint32_t> rowColour(int y, int left, int right) const;
    // Whether the pixels from (x, y) on, count of them dx and dy apart, take turns in two colours.
    bool dotted(int x, int y, int dx, int dy, int count) const;

    const Image& image_;
    std::uint32_t background_;
    std::uint32_t border_;
};
