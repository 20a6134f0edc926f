#pragma once

#include "core/backend/Canvas.hpp"

class QPainter;

// A canvas on a QPainter whose origin (0,0) is the top left of an area
// areaHeight pixels high. Text is drawn in the painter's font, on a
// left-to-right line, however the painter lays text out elsewhere.
class QtCanvas final : public Canvas {
public:
    QtCanvas(QPainter& painter, int areaHeight) : painter_(painter), areaHeight_(areaHeight) {}

    int areaHeight() const override { return areaHeight_; }
    void fill(const PixelRect& area, ULONG rgb) override;
    void drawLine(PixelPoint from, PixelPoint to, const PixelRect& clip, ULONG rgb) override;
    LineMetrics lineMetrics() const override;
    const PlacedText& place(LONG length, const char* text, std::int64_t width, ULONG flags) override;
    void drawText(const PlacedText& placed, double x, double baseline, const PixelRect& clip, ULONG rgb) override;

private:
    QPainter& painter_;
    int areaHeight_;
};
