#include "terminal/TerminalStyle.hpp"

namespace {

constexpr LONG ascent = 12;

}  // namespace

FontFace terminalFont(const std::string& face, unsigned long pointSize) {
    return FontFace{face.empty() ? "Terminal" : face, pointSize > 0 ? pointSize : 12, ascent, cellHeight - ascent};
}

LineMetrics terminalLineMetrics() { return {double(ascent), double(cellHeight)}; }

// The highlight pair is the palette's white on blue, which even a terminal
// of eight colours shows.
IColor terminalColor(ColorRole role) {
    switch (role) {
    case ColorRole::foreground: return IColor(0, 0, 0);
    case ColorRole::background: return IColor(255, 255, 255);
    case ColorRole::highlightForeground: return IColor(0xE5, 0xE5, 0xE5);
    case ColorRole::highlightBackground: return IColor(0, 0, 0xEE);
    }
    return IColor(0, 0, 0);
}

InputSettings terminalInputSettings() { return InputSettings{std::chrono::milliseconds(1000), 3}; }
