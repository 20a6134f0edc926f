#pragma once

#include "core/backend/Canvas.hpp"

#include <platform/Types.hpp>

#include <algorithm>
#include <cstdint>

// Space coordinates grow upward from the bottom left of an area; a backend's
// pixels count down from its top left. These convert between the two for an
// area areaHeight pixels high (for a top-level window: the screen). Right and
// top edges are exclusive either way, so a row at y lies at pixel row
// areaHeight - 1 - y.

// Far-off coordinates are held within what painters' fixed-point arithmetic takes.
inline constexpr std::int64_t farOff = 1 << 24;

inline int pixelCoordinate(std::int64_t value) { return int(std::clamp<std::int64_t>(value, -farOff, farOff)); }

inline PixelRect toPixels(const RECTL& r, std::int64_t areaHeight) {
    const int left = pixelCoordinate(r.xLeft), right = pixelCoordinate(r.xRight);
    const int top = pixelCoordinate(areaHeight - r.yTop), bottom = pixelCoordinate(areaHeight - r.yBottom);
    return PixelRect{left, top, right - left, bottom - top};
}

inline RECTL fromPixels(const PixelRect& p, std::int64_t areaHeight) {
    return RECTL{p.left, LONG(areaHeight - (std::int64_t(p.top) + p.height)), LONG(std::int64_t(p.left) + p.width),
                 LONG(areaHeight - p.top)};
}

inline PixelPoint toPixel(const POINTL& p, std::int64_t areaHeight) {
    return PixelPoint{pixelCoordinate(p.x), pixelCoordinate(areaHeight - 1 - p.y)};
}
