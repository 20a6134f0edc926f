/*
 * Turns the scroll position, the item size and the area size into row numbers and rectangles by
 * division and multiplication alone. rowAt() finds a row from the height and then checks it
 * against rowRect(), while lastTop() and topShowing() build on rowsPerPage(), which is never zero.
 */
#include "core/listbox/RowGeometry.hpp"

#include "core/drawing/YUp.hpp"

#include <algorithm>
#include <cstdint>

std::size_t RowGeometry::rowsPerPage() const noexcept {
    if (item.height <= 0) return 1;
    return std::max<std::size_t>(1, std::size_t(std::max<LONG>(area.height, 0) / item.height));
}

std::size_t RowGeometry::lastTop() const noexcept {
    const std::size_t page = rowsPerPage();
    return count > page ? count - page : 0;
}

LONG RowGeometry::lastSideways() const noexcept { return std::max<LONG>(0, item.width - area.width); }

std::size_t RowGeometry::endOfShown() const noexcept {
    if (item.height <= 0 || area.height <= 0) return top;
    // Rounds up, to count a row cut off at the bottom: an area of 100 and items of 30 give 99 / 30
    // + 1 = 4, where rowsPerPage() gives 3.
    const std::size_t shown = std::size_t((area.height - 1) / item.height) + 1;
    return std::min(count, top + std::min(shown, count));
}

PixelRect RowGeometry::rowRect(std::size_t row) const noexcept {
    // Worked out in 64 bits, as the distance is negative for rows above top and its product with
    // the height can exceed a LONG.
    const std::int64_t y = (std::int64_t(row) - std::int64_t(top)) * item.height;
    const std::int64_t width = std::max<std::int64_t>(std::int64_t(area.width) + sideways, item.width);
    return PixelRect{pixelCoordinate(-std::int64_t(sideways)), pixelCoordinate(y), pixelCoordinate(width), int(item.height)};
}

std::optional<std::size_t> RowGeometry::rowAt(PixelPoint at) const noexcept {
    if (item.height <= 0 || at.y < 0) return std::nullopt;
    const std::size_t row = top + std::size_t(at.y / item.height);
    if (row >= count) return std::nullopt;
    const PixelRect rect = rowRect(row);
    if (at.x < rect.left || at.x >= rect.left + rect.width) return std::nullopt;
    return row;
}

std::size_t RowGeometry::topShowing(std::size_t row) const noexcept {
    const std::size_t page = rowsPerPage();
    if (row < top) return row;
    // The row becomes the last whole one: with top 0 and a page of 3, row 5 gives top 3, showing
    // rows 3 to 5.
    if (row >= top + page) return row - page + 1;
    return top;
}

PixelRect overlap(const PixelRect& a, const PixelRect& b) noexcept {
    const std::int64_t left = std::max(a.left, b.left), top = std::max(a.top, b.top);
    const std::int64_t right = std::min(std::int64_t(a.left) + a.width, std::int64_t(b.left) + b.width);
    const std::int64_t bottom = std::min(std::int64_t(a.top) + a.height, std::int64_t(b.top) + b.height);
    return PixelRect{int(left), int(top), int(std::max<std::int64_t>(right - left, 0)), int(std::max<std::int64_t>(bottom - top, 0))};
}
