#pragma once

#include <platform/Types.hpp>

#include <cstdint>

// 32-bit coordinate arithmetic that wraps like the window system's registers
// instead of overflowing: an item far to the right plus a column offset, or a
// font with absurd metrics, must not be undefined behaviour.
constexpr LONG wrappingAdd(LONG a, LONG b) { return LONG(ULONG(a) + ULONG(b)); }
constexpr LONG wrappingSubtract(LONG a, LONG b) { return LONG(ULONG(a) - ULONG(b)); }
constexpr LONG wrappingMultiply(LONG a, LONG b) { return LONG(ULONG(a) * ULONG(b)); }
