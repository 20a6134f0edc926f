/*
 * Draws on a grid of character cells what the core asks for in pixel units. A cell belongs to an
 * area when its centre lies in it, so areas that touch never share a cell. Fills set the
 * background, lines become underlines or line characters, text is fitted to one row and the focus
 * frame becomes bold. Later calls change cells that earlier ones set, so a background has to be
 * filled before what stands on it.
 */
#include "terminal/CellCanvas.hpp"

#include "core/text/CellWidth.hpp"
#include "core/text/Utf8.hpp"
#include "terminal/TerminalStyle.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// C++ division rounds towards zero, which would put -1 / 8 in cell 0; this rounds down and gives
// -1. b must be positive.
long long floorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
long long ceilDiv(long long a, long long b) { return -floorDiv(-a, b); }

// The cells, of `size` units each, whose centres lie in [from, to).
struct Span {
    int first = 0;
    int end = 0;
};

// Cell n has its centre at n * size + size / 2. With size 8, from 4 to 20 takes cells 0 and 1,
// centres 4 and 12; the centre at 20 belongs to the next span. The result is cut to 0 and limit,
// and is empty, with end equal to first, when no centre fits.
Span centredIn(long long from, long long to, long long size, int limit) {
    const long long first = std::max(0LL, ceilDiv(from - size / 2, size));
    const long long end = std::min((long long)limit, ceilDiv(to - size / 2, size));
    return Span{int(first), int(std::max(first, end))};
}

Span columnsIn(const PixelRect& r, int limit) { return centredIn(r.left, (long long)r.left + r.width, cellWidth, limit); }
Span rowsIn(const PixelRect& r, int limit) { return centredIn(r.top, (long long)r.top + r.height, cellHeight, limit); }

bool within(long long at, long long from, long long length) { return at >= from && at < from + length; }

// What a character shows as: a control as a blank.
struct Glyph {
    std::string text;
    int cells;
};

Glyph glyphOf(char32_t character) {
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) return {" ", 1};
    std::string text;
    appendUtf8(text, character);
    return {text, cellsOf(character)};
}

}  // namespace

int CellCanvas::areaHeight() const { return grid_.rows() * int(cellHeight); }

void CellCanvas::fill(const PixelRect& area, ULONG rgb) {
    const Span columns = columnsIn(area, grid_.columns()), rows = rowsIn(area, grid_.rows());
    for (int row = rows.first; row < rows.end; ++row)
        for (int column = columns.first; column < columns.end; ++column) {
            grid_.blank(column, row);
            Cell& cell = grid_.at(column, row);
            cell.back = rgb;
            cell.underline = false;
            cell.bold = false;
        }
}

void CellCanvas::drawLine(PixelPoint from, PixelPoint to, const PixelRect& clip, ULONG rgb) {
    if (from.y == to.y) {
        if (!within(from.y, clip.top, clip.height)) return;
        const int left = std::max({std::min(from.x, to.x), clip.left}), right = std::min(std::max(from.x, to.x), clip.left + clip.width - 1);
        const long long row = floorDiv(from.y, cellHeight);
        if (row < 0 || row >= grid_.rows() || right < left) return;
        // Both ends belong to the line while centredIn leaves out its end, hence the 1. A line too
        // short to reach a cell's centre leaves no mark.
        const Span columns = centredIn(left, (long long)right + 1, cellWidth, grid_.columns());
        for (int column = columns.first; column < columns.end; ++column) {
            Cell& cell = grid_.at(column, int(row));
            // The cell keeps its character, which takes the line's colour.
            cell.underline = true;
            cell.fore = rgb;
        }
        return;
    }
    if (from.x == to.x) {
        if (!within(from.x, clip.left, clip.width)) return;
        const int top = std::max(std::min(from.y, to.y), clip.top), bottom = std::min(std::max(from.y, to.y), clip.top + clip.height - 1);
        const long long column = floorDiv(from.x, cellWidth);
        if (column < 0 || column >= grid_.columns() || bottom < top) return;
        const Span rows = centredIn(top, (long long)bottom + 1, cellHeight, grid_.rows());
        for (int row = rows.first; row < rows.end; ++row) grid_.put(int(column), row, "\u2502", 1, rgb);
        return;
    }
    // A slanting line: a dot in each cell it passes through, by steps of a unit.
    const long long dx = (long long)to.x - from.x, dy = (long long)to.y - from.y;
    // One step for each unit of the longer distance, so no step moves more than one unit either
    // way. It is never 0 here, as a line whose ends coincide took the horizontal branch.
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    long long lastColumn = -1, lastRow = -1;
    for (long long i = 0; i <= steps; ++i) {
        const long long x = from.x + dx * i / steps, y = from.y + dy * i / steps;
        if (!within(x, clip.left, clip.width) || !within(y, clip.top, clip.height)) continue;
        const long long column = floorDiv(x, cellWidth), row = floorDiv(y, cellHeight);
        if ((column == lastColumn && row == lastRow) || !grid_.contains(int(column), int(row))) continue;
        lastColumn = column, lastRow = row;
        grid_.put(int(column), int(row), "\u00B7", 1, rgb);
    }
}

void CellCanvas::drawText(std::string_view text, double x, double baseline, const PixelRect& clip, ULONG rgb) {
    const double top = baseline - measurer_.lineMetrics().ascent;
    // Rounds the text's top to the nearest row: with cells 16 high a top of 20 gives ceil(12 /
    // 16), row 1, and a top of 8 gives row 0.
    const auto row = (long long)std::ceil((top - double(cellHeight) / 2) / double(cellHeight));
    if (row < 0 || row >= grid_.rows() || !within(row * cellHeight + cellHeight / 2, clip.top, clip.height)) return;
    const Span columns = columnsIn(clip, grid_.columns());
    if (columns.end <= columns.first) return;

    // The characters whose middles lie in the clip, and where the first begins.
    const auto line = measurer_.measure(text);
    std::vector<Glyph> shown;
    double firstLeft = 0;
    int cells = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Step step = decodeUtf8At(text, at);
        const double left = x + line->prefixWidth(at), right = x + line->prefixWidth(at + step.length);
        at += step.length;
        Glyph glyph = glyphOf(step.character);
        if (glyph.cells == 0) {
            // A character of no cells joins the glyph shown before it and takes no column; with
            // none shown yet it is dropped.
            if (!shown.empty()) shown.back().text += glyph.text;
            continue;
        }
        const double middle = (left + right) / 2;
        if (middle < clip.left || middle >= double(clip.left) + clip.width) continue;
        if (shown.empty()) firstLeft = left;
        cells += glyph.cells;
        shown.push_back(std::move(glyph));
    }
    if (shown.empty()) return;

    // Starts at the column nearest the first character, then moves left if the text would run past
    // the clip: 4 cells from column 8 with an end of 10 start at 6. Text longer than the clip
    // starts at the clip's first column and loses its tail.
    auto column = (long long)std::ceil((firstLeft - double(cellWidth) / 2) / double(cellWidth));
    if (column + cells > columns.end) column = columns.end - cells;
    column = std::max<long long>(column, columns.first);
    for (const Glyph& glyph : shown) {
        if (column + glyph.cells > columns.end) break;
        grid_.put(int(column), int(row), glyph.text, glyph.cells, rgb);
        column += glyph.cells;
    }
}

void CellCanvas::drawFocusFrame(const PixelRect& frame, ULONG, ULONG) {
    const Span columns = columnsIn(frame, grid_.columns()), rows = rowsIn(frame, grid_.rows());
    // The whole area turns bold, not just its edge, and the two colours are not used. A later fill
    // takes the bold away again.
    for (int row = rows.first; row < rows.end; ++row)
        for (int column = columns.first; column < columns.end; ++column) grid_.at(column, row).bold = true;
}
