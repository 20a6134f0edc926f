/*
 * Paints text and lines on a canvas, with space coordinates turned into pixels on the way. For
 * text, the rectangle is cut to the clip, placeKept settles which part is shown and where, and the
 * canvas draws that part while the caller gets the count taken. Lines run from the current
 * position kept by the base class, which also resolves the colours.
 */
#include "core/drawing/PaintingPresentationSpace.hpp"

#include "core/drawing/YUp.hpp"
#include "core/text/PlacementCache.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

RECTL intersection(const RECTL& a, const RECTL& b) {
    return {std::max(a.xLeft, b.xLeft), std::max(a.yBottom, b.yBottom), std::min(a.xRight, b.xRight),
            std::min(a.yTop, b.yTop)};
}

// Rectangles that do not meet intersect with their edges crossed, which counts as empty: 0 to 10
// and 20 to 30 give left 20, right 10.
bool isEmpty(const RECTL& r) { return r.xRight <= r.xLeft || r.yTop <= r.yBottom; }

LONG wholeLength(LONG length, const char* text) { return length >= 0 ? length : LONG(std::strlen(text)); }

}  // namespace

PixelRect PaintingPresentationSpace::pixels(const RECTL& r) const { return toPixels(r, canvas_.areaHeight()); }

LONG PaintingPresentationSpace::drawText(LONG length, const char* text, RECTL& rect, LONG fore, LONG back, ULONG flags) {
    if (!text) text = "";
    const bool currentColours = flags & DT_TEXTATTRS;
    const RECTL visible = intersection(rect, clip_);
    const bool seen = !isEmpty(visible);

    if (seen && (flags & DT_ERASERECT)) canvas_.fill(pixels(visible), currentColours ? backgroundRGB() : resolve(back));
    // A line that cannot be seen still tells a broken text how far it got.
    if (!seen && !(flags & DT_WORDBREAK)) return wholeLength(length, text);

    const std::int64_t width = std::int64_t(rect.xRight) - rect.xLeft;
    const PlacedText& placed = placeKept(length, text, width, flags, canvas_.measurer());
    if (!seen || placed.shown.empty()) return placed.taken;

    const LineMetrics metrics = canvas_.measurer().lineMetrics();
    const double top = double(canvas_.areaHeight()) - rect.yTop;
    const double height = double(rect.yTop) - rect.yBottom;
    // The floor keeps the line on whole pixels: a height of 20 and a line of 15 start it 2 below
    // the top, a height of 10 starts it 3 above.
    const double lineTop = flags & DT_VCENTER ? top + std::floor((height - metrics.height) / 2) : top;
    const double x = rect.xLeft + placed.x;
    const double baseline = lineTop + metrics.ascent;
    // A line that starts that far off lies wholly outside any area it could be
    // clipped to, and a painter's fixed-point text positions would wrap.
    if (std::abs(x) > farOff || std::abs(baseline) > farOff) return placed.taken;

    canvas_.drawText(placed.shown, x, baseline, pixels(visible), currentColours ? foregroundRGB() : resolve(fore));
    return placed.taken;
}

bool PaintingPresentationSpace::line(const POINTL& to) {
    const POINTL from = currentPosition();
    // The position moves even when the clip is empty, so that the next line starts where this one
    // ended.
    setCurrentPosition(to);
    if (isEmpty(clip_)) return true;
    const std::int64_t height = canvas_.areaHeight();
    canvas_.drawLine(toPixel(from, height), toPixel(to, height), pixels(clip_), foregroundRGB());
    return true;
}
