#pragma once

#include "core/text/TextPlacement.hpp"

#include <cstddef>

class QFont;
class QPaintDevice;

// placeText() in font as a painter on device measures it. The placements of
// short texts (placementBytes() tells them) are kept, for at least the last
// placementsKept of them, so that repainting the same texts places each only
// once; longer ones, which are rare, are placed anew every time. The
// reference is valid until the next call.
inline constexpr std::size_t placementsKept = 2048;
const PlacedText& placeInFont(LONG length, const char* text, std::int64_t width, ULONG flags, const QFont& font,
                              QPaintDevice* device);
