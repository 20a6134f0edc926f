#pragma once

#include "core/backend/Canvas.hpp"

#include <platform/PresentationSpace.hpp>

// A presentation space that paints on a canvas. Space coordinates grow upward
// from the bottom left of the canvas's area; every drawing is clipped to clip,
// in space coordinates.
class PaintingPresentationSpace final : public PresentationSpace {
public:
    PaintingPresentationSpace(Canvas& canvas, const RECTL& clip) : canvas_(canvas), clip_(clip) {}

    LONG drawText(LONG length, const char* text, RECTL& rect, LONG fore, LONG back, ULONG flags) override;
    bool line(const POINTL& to) override;

private:
    PixelRect pixels(const RECTL& r) const;

    Canvas& canvas_;
    RECTL clip_;
};
