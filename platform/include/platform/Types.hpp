#pragma once

#include <cstdint>

// The window system's scalar and geometry types. Coordinates are
// presentation-space units; y grows upward.
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using USHORT = std::uint16_t;

struct POINTL {
    LONG x = 0;
    LONG y = 0;
    friend bool operator==(const POINTL&, const POINTL&) = default;
};

// Left and bottom edges are inside the rectangle, right and top are not.
struct RECTL {
    LONG xLeft = 0;
    LONG yBottom = 0;
    LONG xRight = 0;
    LONG yTop = 0;
    friend bool operator==(const RECTL&, const RECTL&) = default;
};
