#pragma once

#include "core/text/TextPlacement.hpp"

#include <cstddef>

class QFont;
class QPaintDevice;

// placeText() in font as a painter on device measures it. Placements are
// kept by their placement key, for at least the last placementsKept of them,
// so that repainting the same texts places each only once, however long they
// are. The reference is valid until the next call.
inline constexpr std::size_t placementsKept = 2048;
const PlacedText& placeInFont(LONG length, const char* text, std::int64_t width, ULONG flags, const QFont& font,
                              QPaintDevice* device);
