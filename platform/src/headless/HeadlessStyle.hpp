#pragma once

#include "core/backend/Backend.hpp"

#include <string>

// How windows in memory look and take input: a font of fixed advances, a
// palette of four colours, the desktop's settings.
FontFace headlessFont(const std::string& face, unsigned long pointSize);
IColor headlessColor(ColorRole role);
InputSettings headlessInputSettings();
// The width of a cell of the font, and its line.
LONG cellWidthOf(const FontFace& font);
LineMetrics lineMetricsOf(const FontFace& font);
