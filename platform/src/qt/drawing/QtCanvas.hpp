#pragma once

#include "core/backend/Canvas.hpp"
#include "qt/drawing/QtTextMeasurer.hpp"

class QPainter;

// A canvas on a QPainter whose origin (0,0) is the top left of an area
// areaHeight pixels high. Text is drawn in the painter's font, on a
// left-to-right line, however the painter lays text out elsewhere.
class QtCanvas final : public Canvas {
public:
    QtCanvas(QPainter& painter, int areaHeight);

    int areaHeight() const override { return areaHeight_; }
    void fill(const PixelRect& area, ULONG rgb) override;
    void fillAll(std::span<const PixelRect> areas, ULONG rgb) override;
    void drawLine(PixelPoint from, PixelPoint to, const PixelRect& clip, ULONG rgb) override;
    const TextMeasurer& measurer() const override { return measurer_; }
    void drawText(std::string_view text, double x, double baseline, const PixelRect& clip, ULONG rgb) override;

private:
    QPainter& painter_;
    int areaHeight_;
    QtTextMeasurer measurer_;
};
