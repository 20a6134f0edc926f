#pragma once

#include "core/backend/TextMeasurer.hpp"
#include "core/text/TextPlacement.hpp"

#include <platform/Types.hpp>

// Where a painting presentation space draws: an area of pixels measured from
// its top left, y down, as the backend's painter has it. The presentation
// space does all the work of the drawing calls (clipping, placing, the
// conversion from its upward coordinates); a canvas only puts pixels down.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct LineMetrics {
    double ascent = 0;  // the baseline lies this far below the top of a line
    double height = 0;
};

class Canvas {
public:
    virtual int areaHeight() const = 0;
    virtual void fill(const PixelRect& area, ULONG rgb) = 0;
    // A one-pixel line from one point to the other, both included, clipped to clip.
    virtual void drawLine(PixelPoint from, PixelPoint to, const PixelRect& clip, ULONG rgb) = 0;

    // The metrics of a line of text in the canvas's font.
    virtual LineMetrics lineMetrics() const = 0;
    // placeText() in the canvas's font and resolution; the canvas may keep
    // placements it made. The reference is valid until the next call.
    virtual const PlacedText& place(LONG length, const char* text, std::int64_t width, ULONG flags) = 0;
    // Draws what placed shows, its baseline starting at (x, baseline), clipped to clip.
    virtual void drawText(const PlacedText& placed, double x, double baseline, const PixelRect& clip, ULONG rgb) = 0;

protected:
    ~Canvas() = default;
};
