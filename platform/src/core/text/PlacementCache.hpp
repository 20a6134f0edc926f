#pragma once

#include "core/text/TextPlacement.hpp"

#include <cstddef>

// placeText() as measurer measures it. Placements are kept by the measurer's
// key and their placement key, for at least the last placementsKept of them,
// so that repainting the same texts places each only once, however long they
// are. The reference is valid until the next call.
inline constexpr std::size_t placementsKept = 2048;
const PlacedText& placeKept(LONG length, const char* text, std::int64_t width, ULONG flags, const TextMeasurer& measurer);
