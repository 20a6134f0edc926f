#include "headless/HeadlessStyle.hpp"

#include <algorithm>
#include <cmath>

// A point is 4/3 of a pixel; a line is as high as the size in pixels and a
// quarter more; a cell is three fifths of the size wide.
FontFace headlessFont(const std::string& face, unsigned long pointSize) {
    const unsigned long points = pointSize > 0 ? std::min<unsigned long>(pointSize, 1000) : 9;
    const double pixels = double(points) * 4 / 3;
    const LONG ascender = std::max<LONG>(1, LONG(std::lround(pixels)));
    const LONG descender = std::max<LONG>(1, LONG(std::lround(pixels / 4)));
    return FontFace{face.empty() ? "Headless Sans" : face, points, ascender, descender};
}

IColor headlessColor(ColorRole role) {
    switch (role) {
    case ColorRole::foreground: return IColor(0, 0, 0);
    case ColorRole::background: return IColor(255, 255, 255);
    case ColorRole::highlightForeground: return IColor(255, 255, 255);
    case ColorRole::highlightBackground: return IColor(0x30, 0x8C, 0xC6);
    }
    return IColor(0, 0, 0);
}

InputSettings headlessInputSettings() { return InputSettings{std::chrono::milliseconds(400), 3}; }

LONG cellWidthOf(const FontFace& font) { return std::max<LONG>(1, LONG(std::lround(double(font.ascender) * 0.6))); }

LineMetrics lineMetricsOf(const FontFace& font) { return {double(font.ascender), double(font.ascender + font.descender)}; }
