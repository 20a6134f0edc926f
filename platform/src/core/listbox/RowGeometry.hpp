#pragma once

#include "core/backend/Canvas.hpp"

#include <platform/IGeometry.hpp>

#include <cstddef>
#include <optional>

// Where the rows of a list box lie in its item area, in pixels from the
// area's top left: every row has the item size, row `top` is the first
// shown, at the area's top, and every row is shifted left by `sideways`. A
// row spans the wider of the area and the item. Everything is arithmetic on
// the item size, so nothing costs time per row.
struct RowGeometry {
    std::size_t count = 0;
    ISize item;
    ISize area;
    std::size_t top = 0;
    LONG sideways = 0;

    // Rows that fit wholly; at least one.
    std::size_t rowsPerPage() const noexcept;
    // The top and the sideways scroll that show the end of the list and of the rows.
    std::size_t lastTop() const noexcept;
    LONG lastSideways() const noexcept;
    // One past the last row that shows, wholly or in part.
    std::size_t endOfShown() const noexcept;
    // The row's rectangle; far-off rows are held near the area.
    PixelRect rowRect(std::size_t row) const noexcept;
    // The row at a point of the area; none below the last row or beside the rows.
    std::optional<std::size_t> rowAt(PixelPoint at) const noexcept;
    // The top that brings row into view, scrolling as little as may be.
    std::size_t topShowing(std::size_t row) const noexcept;
};

// Where two rectangles overlap; empty when they do not.
PixelRect overlap(const PixelRect& a, const PixelRect& b) noexcept;
inline bool isEmpty(const PixelRect& r) noexcept { return r.width <= 0 || r.height <= 0; }
