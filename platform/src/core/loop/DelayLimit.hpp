#pragma once

#include <chrono>

// A delay as the loop's clock counts it. Beyond a century a delay is a
// century: the clock's nanoseconds would overflow at three, and a timer due
// in a hundred years is never called either way.
inline std::chrono::steady_clock::duration loopDelay(std::chrono::milliseconds delay) {
    constexpr std::chrono::milliseconds century = std::chrono::hours(24 * 36525);
    return delay < century ? delay : century;
}
