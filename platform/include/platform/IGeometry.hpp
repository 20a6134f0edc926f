#pragma once

#include <platform/Types.hpp>

/// \file
/// Points, sizes and rectangles of the class library, in presentation-space
/// units with y growing upward.

/// A point in presentation-space units, y up.
struct IPoint {
    LONG x = 0;  ///< Distance to the right of the origin.
    LONG y = 0;  ///< Distance above the origin.
    /// Both coordinates equal.
    friend bool operator==(const IPoint&, const IPoint&) = default;
};

/// A width and a height in presentation-space units (pixels for a window).
struct ISize {
    LONG width = 0;   ///< Extent to the right.
    LONG height = 0;  ///< Extent upward.
    /// Both extents equal.
    friend bool operator==(const ISize&, const ISize&) = default;
};

/// A rectangle given by two corner points, bottom left and top right, in
/// presentation-space units with y growing upward. The right and top edges
/// lie outside it, as a RECTL's do. The corners are kept as given: an
/// inverted rectangle stays inverted, and its width or height is negative.
class IRectangle {
public:
    /// The empty rectangle at the origin.
    constexpr IRectangle() = default;
    /// The rectangle from bottomLeft (inside) to topRight (outside).
    constexpr IRectangle(IPoint bottomLeft, IPoint topRight) : bottomLeft_(bottomLeft), topRight_(topRight) {}
    /// The rectangle with these edges; right and top lie outside it.
    constexpr IRectangle(LONG left, LONG bottom, LONG right, LONG top) : bottomLeft_{left, bottom}, topRight_{right, top} {}

    /// The left edge, inside.
    constexpr LONG left() const { return bottomLeft_.x; }
    /// The bottom edge, inside.
    constexpr LONG bottom() const { return bottomLeft_.y; }
    /// The right edge, outside.
    constexpr LONG right() const { return topRight_.x; }
    /// The top edge, outside.
    constexpr LONG top() const { return topRight_.y; }
    /// right() - left().
    constexpr LONG width() const { return right() - left(); }
    /// top() - bottom().
    constexpr LONG height() const { return top() - bottom(); }
    /// The corner at left() and bottom().
    constexpr IPoint bottomLeft() const { return bottomLeft_; }
    /// The corner at right() and top().
    constexpr IPoint topRight() const { return topRight_; }

    /// The same four edges as the window system's RECTL.
    constexpr RECTL asRECTL() const { return RECTL{left(), bottom(), right(), top()}; }

    /// Both corners equal.
    friend constexpr bool operator==(const IRectangle&, const IRectangle&) = default;

private:
    IPoint bottomLeft_;
    IPoint topRight_;
};
