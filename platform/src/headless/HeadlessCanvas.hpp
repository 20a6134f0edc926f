#pragma once

#include "core/backend/Canvas.hpp"

#include <cstdint>
#include <string>
#include <vector>

// The pixels of a window's area, 0xRRGGBB, row after row from the top.
struct HeadlessPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// One call a canvas was given, as it was given.
struct PaintedCall {
    enum class Kind { fill, line, text };
    Kind kind = Kind::fill;
    PixelRect area;    // a fill's area, a line's or a text's clip
    PixelPoint from;   // a line's ends
    PixelPoint to;
    std::string text;  // a text's characters, its baseline starting at (x, baseline)
    double x = 0;
    double baseline = 0;
    ULONG rgb = 0;
};

// A canvas that paints into a picture in memory and records every call.
// Text is drawn in a font of blocks: each character that is not a blank
// inks a box of its advance, a pixel in from either side, from above the
// baseline down to it, so that where text lies can be told from the pixels.
class HeadlessCanvas final : public Canvas {
public:
    HeadlessCanvas(HeadlessPicture& picture, const TextMeasurer& measurer) : picture_(picture), measurer_(measurer) {}

    int areaHeight() const override { return picture_.height; }
    void fill(const PixelRect& area, ULONG rgb) override;
    void drawLine(PixelPoint from, PixelPoint to, const PixelRect& clip, ULONG rgb) override;
    const TextMeasurer& measurer() const override { return measurer_; }
    void drawText(std::string_view text, double x, double baseline, const PixelRect& clip, ULONG rgb) override;

    const std::vector<PaintedCall>& calls() const noexcept { return calls_; }

private:
    void ink(const PixelRect& area, ULONG rgb);

    HeadlessPicture& picture_;
    const TextMeasurer& measurer_;
    std::vector<PaintedCall> calls_;
};
