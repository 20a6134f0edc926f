#pragma once

#include "core/backend/Canvas.hpp"

#include <string_view>

// Draws an item that no owner draws: filled with its background, its text
// on one line, two pixels in from the left and centred vertically, all
// through the drawing calls of a presentation space on canvas.
void drawPlainItem(Canvas& canvas, const RECTL& item, std::string_view text, ULONG foreground, ULONG background);
