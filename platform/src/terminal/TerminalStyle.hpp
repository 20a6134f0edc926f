#pragma once

#include "core/backend/Backend.hpp"

#include <string>

// How the terminal's one font measures, in the presentation-space units of
// its windows: a cell is cellWidth units wide and cellHeight high, a line of
// text one cell high. Every face and size a program asks for is shown in
// that font; the face's name and size are kept, the metrics are the cell's.
inline constexpr LONG cellWidth = 8;
inline constexpr LONG cellHeight = 16;

FontFace terminalFont(const std::string& face, unsigned long pointSize);
LineMetrics terminalLineMetrics();
// The colours a list box asks for. Foreground and background stand for the
// terminal's own colours, whatever they are.
IColor terminalColor(ColorRole role);
InputSettings terminalInputSettings();
