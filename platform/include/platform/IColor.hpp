#pragma once

#include <platform/Types.hpp>

/// \file
/// The class library's colour.

/// A 24-bit RGB colour, a value.
class IColor {
public:
    /// The colour of these three components, each 0 to 255.
    constexpr IColor(unsigned char red, unsigned char green, unsigned char blue) : red_(red), green_(green), blue_(blue) {}
    /// The colour of a 0xRRGGBB value; bits above the low 24 are ignored.
    static constexpr IColor fromRGB(ULONG rgb) { return IColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

    /// The red component, 0 to 255.
    constexpr unsigned char red() const { return red_; }
    /// The green component, 0 to 255.
    constexpr unsigned char green() const { return green_; }
    /// The blue component, 0 to 255.
    constexpr unsigned char blue() const { return blue_; }
    /// 0xRRGGBB, the value a presentation space in RGB mode takes
    /// (GpiSetColor after GpiCreateLogColorTable with LCOLF_RGB).
    constexpr LONG asRGBLong() const { return LONG(red_) << 16 | LONG(green_) << 8 | LONG(blue_); }

    /// All three components equal.
    friend constexpr bool operator==(const IColor&, const IColor&) = default;

private:
    unsigned char red_;
    unsigned char green_;
    unsigned char blue_;
};
