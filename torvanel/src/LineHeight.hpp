#pragma once

#include <platform/Types.hpp>

class IWindow;

// The height of one text line in the window's current font, read anew at
// every call so that a font changed between two requests shows at once.
LONG lineHeightOf(const IWindow& window);
