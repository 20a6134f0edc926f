#pragma once

#include "core/backend/Canvas.hpp"
#include "terminal/CellGrid.hpp"

// A canvas whose surface is cells: what the core places in units goes to the
// cells it covers, a cell being cellWidth by cellHeight units. A cell is
// filled when its centre lies in the area filled. A line of text goes to the
// first row and column of cells whose centres lie at or past its top left,
// kept whole within the cells of its clip where it fits; a character shows
// when its middle lies in the clip. A line along a row of units underlines
// the cells it runs through; a line down a column of units is a
// line-drawing character in each cell; other lines are dots. The mark of
// the row the keyboard is on makes its cells bold.
class CellCanvas final : public Canvas {
public:
    CellCanvas(CellGrid& grid, const TextMeasurer& measurer) : grid_(grid), measurer_(measurer) {}

    int areaHeight() const override;
    void fill(const PixelRect& area, ULONG rgb) override;
    void drawLine(PixelPoint from, PixelPoint to, const PixelRect& clip, ULONG rgb) override;
    const TextMeasurer& measurer() const override { return measurer_; }
    void drawText(std::string_view text, double x, double baseline, const PixelRect& clip, ULONG rgb) override;
    void drawFocusFrame(const PixelRect& frame, ULONG dots, ULONG gaps) override;

private:
    CellGrid& grid_;
    const TextMeasurer& measurer_;
};
