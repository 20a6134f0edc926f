#pragma once

#include "core/backend/TextMeasurer.hpp"

#include <platform/Types.hpp>

#include <span>
#include <string_view>

// An area of pixels measured from its top left, y down, as a backend's
// painter has it.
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

// Where the core paints: a backend's surface for one window's area. The core
// does all the work of the drawing calls (clipping, placing text, breaking
// lines, the conversion from upward coordinates); a canvas only puts down
// what it is given, in its font.
class Canvas {
public:
    virtual int areaHeight() const = 0;
    virtual void fill(const PixelRect& area, ULONG rgb) = 0;
    // Every area in one colour; a backend may put them down at once.
    virtual void fillAll(std::span<const PixelRect> areas, ULONG rgb);
    // A one-pixel line from one point to the other, both included, clipped to clip.
    virtual void drawLine(PixelPoint from, PixelPoint to, const PixelRect& clip, ULONG rgb) = 0;
    // The canvas's font as it measures on this surface.
    virtual const TextMeasurer& measurer() const = 0;
    // Draws text (as TextMeasurer takes it) on one line, its baseline starting
    // at (x, baseline), clipped to clip.
    virtual void drawText(std::string_view text, double x, double baseline, const PixelRect& clip, ULONG rgb) = 0;
    // The mark of the row the keyboard is on: a dotted frame along the edges
    // of frame, its pixels alternating between dots and gaps from a dot at
    // the top left. A backend whose surface shows no single pixels may mark
    // the frame its own way.
    virtual void drawFocusFrame(const PixelRect& frame, ULONG dots, ULONG gaps);

protected:
    ~Canvas() = default;
};
