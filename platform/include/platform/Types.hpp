#pragma once

#include <cstdint>

/// \file
/// The window system's scalar and geometry types. Coordinates are
/// presentation-space units (logical pixels on the screen), with y growing
/// upward from the bottom left.

/// A signed 32-bit number: coordinates, colour values, counts of bytes.
using LONG = std::int32_t;
/// An unsigned 32-bit number: identifiers and flag words.
using ULONG = std::uint32_t;
/// An unsigned 16-bit number: column offsets, widths and line counts.
using USHORT = std::uint16_t;

/// A point in presentation-space units, y up.
struct POINTL {
    LONG x = 0;  ///< Distance to the right of the origin.
    LONG y = 0;  ///< Distance above the origin.
    /// Both coordinates equal.
    friend bool operator==(const POINTL&, const POINTL&) = default;
};

/// A rectangle in presentation-space units, y up: the left and bottom edges
/// are inside it, the right and top edges are not, so it is
/// xRight - xLeft wide and yTop - yBottom high. Nothing keeps it upright.
struct RECTL {
    LONG xLeft = 0;    ///< The first column inside.
    LONG yBottom = 0;  ///< The lowest row inside.
    LONG xRight = 0;   ///< The first column outside, to the right.
    LONG yTop = 0;     ///< The first row outside, above.
    /// All four edges equal.
    friend bool operator==(const RECTL&, const RECTL&) = default;
};
