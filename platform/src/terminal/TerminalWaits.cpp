/*
 * Turns the alarm into a timeout for poll and, after the poll, tells of ready descriptors before
 * ringing the alarm.
 */
#include "terminal/TerminalWaits.hpp"

#include <algorithm>
#include <chrono>
#include <climits>

TerminalWaits& TerminalWaits::get() {
    static TerminalWaits& waits = *new TerminalWaits;
    return waits;
}

int TerminalWaits::timeoutMs(bool wait) const {
    if (!wait) return 0;
    if (!alarm()) return -1;
    // Rounded up, so that 0.4 ms left waits 1 ms and does not poll with 0 over and over; an alarm
    // already past gives 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*alarm() - LoopClock::now()).count();
    return int(std::clamp<long long>(left, 0, INT_MAX));
}

void TerminalWaits::tell(const std::vector<pollfd>& polled, std::size_t first) {
    tellReady(polled, first);
    ringIfDue(LoopClock::now());
}
