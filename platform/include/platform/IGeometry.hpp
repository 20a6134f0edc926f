#pragma once

#include <platform/Types.hpp>

struct IPoint {
    LONG x = 0;
    LONG y = 0;
    friend bool operator==(const IPoint&, const IPoint&) = default;
};

struct ISize {
    LONG width = 0;
    LONG height = 0;
    friend bool operator==(const ISize&, const ISize&) = default;
};

// Two corner points, bottom left and top right, kept as given (an inverted
// rectangle stays inverted). y grows upward.
class IRectangle {
public:
    constexpr IRectangle() = default;
    constexpr IRectangle(IPoint bottomLeft, IPoint topRight) : bottomLeft_(bottomLeft), topRight_(topRight) {}
    constexpr IRectangle(LONG left, LONG bottom, LONG right, LONG top) : bottomLeft_{left, bottom}, topRight_{right, top} {}

    constexpr LONG left() const { return bottomLeft_.x; }
    constexpr LONG bottom() const { return bottomLeft_.y; }
    constexpr LONG right() const { return topRight_.x; }
    constexpr LONG top() const { return topRight_.y; }
    constexpr LONG width() const { return right() - left(); }
    constexpr LONG height() const { return top() - bottom(); }
    constexpr IPoint bottomLeft() const { return bottomLeft_; }
    constexpr IPoint topRight() const { return topRight_; }

    constexpr RECTL asRECTL() const { return RECTL{left(), bottom(), right(), top()}; }

    friend constexpr bool operator==(const IRectangle&, const IRectangle&) = default;

private:
    IPoint bottomLeft_;
    IPoint topRight_;
};
