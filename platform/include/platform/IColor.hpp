#pragma once

#include <platform/Types.hpp>

// A 24-bit RGB colour.
class IColor {
public:
    constexpr IColor(unsigned char red, unsigned char green, unsigned char blue) : red_(red), green_(green), blue_(blue) {}
    static constexpr IColor fromRGB(ULONG rgb) { return IColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

    constexpr unsigned char red() const { return red_; }
    constexpr unsigned char green() const { return green_; }
    constexpr unsigned char blue() const { return blue_; }
    // 0xRRGGBB, the value a presentation space in RGB mode takes.
    constexpr LONG asRGBLong() const { return LONG(red_) << 16 | LONG(green_) << 8 | LONG(blue_); }

    friend constexpr bool operator==(const IColor&, const IColor&) = default;

private:
    unsigned char red_;
    unsigned char green_;
    unsigned char blue_;
};
