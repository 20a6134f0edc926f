/*
 * Paints into picture_, rows of 24-bit colours from the top down, and logs each call in calls_
 * before any clipping, so the log also holds calls that left no ink. Fills and text go through
 * ink, while lines set their pixels directly. Text becomes one solid block per character, placed
 * by the measurer.
 */
#include "headless/HeadlessCanvas.hpp"

#include "core/text/Utf8.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Edges are summed in long long, as left plus width may exceed int. Spans 5 to 15 and 12 to 22
// give left 12, width 3; areas that don't meet give size 0.
PixelRect clipped(const PixelRect& a, const PixelRect& b) {
    const long long left = std::max(a.left, b.left), top = std::max(a.top, b.top);
    const long long right = std::min((long long)a.left + a.width, (long long)b.left + b.width);
    const long long bottom = std::min((long long)a.top + a.height, (long long)b.top + b.height);
    return PixelRect{int(left), int(top), int(std::max(0LL, right - left)), int(std::max(0LL, bottom - top))};
}

bool contains(const PixelRect& r, int x, int y) { return x >= r.left && y >= r.top && x - r.left < r.width && y - r.top < r.height; }

}  // namespace

void HeadlessCanvas::ink(const PixelRect& area, ULONG rgb) {
    // Cutting to the picture keeps the row writes inside pixels.
    const PixelRect shown = clipped(area, PixelRect{0, 0, picture_.width, picture_.height});
    for (int y = shown.top; y < shown.top + shown.height; ++y)
        std::fill_n(picture_.pixels.begin() + std::ptrdiff_t(y) * picture_.width + shown.left, shown.width, std::uint32_t(rgb & 0xFFFFFF));
}

void HeadlessCanvas::fill(const PixelRect& area, ULONG rgb) {
    calls_.push_back(PaintedCall{PaintedCall::Kind::fill, area, {}, {}, {}, 0, 0, rgb});
    ink(area, rgb);
}

void HeadlessCanvas::drawLine(PixelPoint from, PixelPoint to, const PixelRect& clip, ULONG rgb) {
    calls_.push_back(PaintedCall{PaintedCall::Kind::line, clip, from, to, {}, 0, 0, rgb});
    const PixelRect area = clipped(clip, PixelRect{0, 0, picture_.width, picture_.height});
    // Bresenham's walk from one end to the other, both included.
    long long x = from.x, y = from.y;
    const long long dx = std::llabs((long long)to.x - from.x), dy = -std::llabs((long long)to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    long long error = dx + dy;
    // The walk covers the whole line and tests each point, so clipping never shifts its steps.
    // From (0,0) to (3,1) error starts at 2, and the points are (0,0), (1,0), (2,1), (3,1).
    while (true) {
        if (contains(area, int(x), int(y))) picture_.pixels[std::size_t(y) * std::size_t(picture_.width) + std::size_t(x)] = rgb & 0xFFFFFF;
        if (x == to.x && y == to.y) break;
        const long long twice = 2 * error;
        if (twice >= dy) error += dy, x += sx;
        if (twice <= dx) error += dx, y += sy;
    }
}

void HeadlessCanvas::drawText(std::string_view text, double x, double baseline, const PixelRect& clip, ULONG rgb) {
    calls_.push_back(PaintedCall{PaintedCall::Kind::text, clip, {}, {}, std::string(text), x, baseline, rgb});
    const auto line = measurer_.measure(text);
    const double ascent = measurer_.lineMetrics().ascent;
    // Blocks reach 70% of the ascent above the baseline: baseline 20 and ascent 10 fill rows 13 to
    // 19.
    const int top = int(std::lround(baseline - ascent * 0.7)), bottom = int(std::lround(baseline));
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Step step = decodeUtf8At(text, at);
        const double left = x + line->prefixWidth(at), right = x + line->prefixWidth(at + step.length);
        at += step.length;
        // From a width of 3 on, at least one column remains after the margins: a character from 10
        // to 18 inks columns 11 to 16.
        if (step.character == U' ' || right - left < 3) continue;
        const int inkLeft = int(std::floor(left)) + 1, inkRight = int(std::floor(right)) - 1;
        ink(clipped(PixelRect{inkLeft, top, inkRight - inkLeft, bottom - top}, clip), rgb);
    }
}
