#pragma once

#include <platform/Types.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>

// 32-bit coordinate arithmetic that wraps like the window system's registers
// instead of overflowing: an item far to the right plus a column offset, or a
// font with absurd metrics, must not be undefined behaviour.
constexpr LONG wrappingAdd(LONG a, LONG b) { return LONG(ULONG(a) + ULONG(b)); }
constexpr LONG wrappingSubtract(LONG a, LONG b) { return LONG(ULONG(a) - ULONG(b)); }
constexpr LONG wrappingMultiply(LONG a, LONG b) { return LONG(ULONG(a) * ULONG(b)); }

// A difference or a step taken in 64 bits, held to the 32-bit range: the
// width of an item across the whole range, or a line stepped below the
// lowest coordinate, stays at the end of the range rather than wrapping.
constexpr LONG clampToLong(std::int64_t value) {
    return LONG(std::clamp<std::int64_t>(value, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}
