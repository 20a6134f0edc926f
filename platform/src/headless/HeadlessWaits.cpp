#include "headless/HeadlessWaits.hpp"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>

HeadlessWaits& HeadlessWaits::get() {
    static HeadlessWaits& waits = *new HeadlessWaits;
    return waits;
}

bool HeadlessWaits::handleWaiting() {
    const bool rang = ringIfDue(now_);
    return pollDescriptors(0) == Polled::ready || rang;
}

bool HeadlessWaits::waitForNext() {
    if (!anything()) return false;
    if (!watching()) {
        now_ = std::max(now_, *alarm());
        ringIfDue(now_);
        return true;
    }
    int timeoutMs = -1;  // as long as it takes
    std::int64_t untilAlarmMs = 0;
    if (alarm()) {
        untilAlarmMs = std::chrono::ceil<std::chrono::milliseconds>(*alarm() - now_).count();
        timeoutMs = int(std::clamp<std::int64_t>(untilAlarmMs, 0, INT_MAX));
    }
    const Polled polled = pollDescriptors(timeoutMs);
    // The real clock and poll's count of milliseconds may disagree by a little.
    if (polled == Polled::timedOut && alarm() && untilAlarmMs <= INT_MAX) now_ = std::max(now_, *alarm());
    ringIfDue(now_);
    return true;
}

HeadlessWaits::Polled HeadlessWaits::pollDescriptors(int timeoutMs) {
    if (!watching()) return Polled::timedOut;
    std::vector<pollfd> polled;
    addTo(polled);
    const LoopClock::time_point sleptFrom = LoopClock::now();
    const int result = ::poll(polled.data(), polled.size(), timeoutMs);
    // Time passes while the loop waits, and then only: a look without waiting takes none.
    if (timeoutMs != 0) now_ += LoopClock::now() - sleptFrom;
    if (result < 0) return Polled::interrupted;
    if (result == 0) return Polled::timedOut;
    return tellReady(polled, 0) ? Polled::ready : Polled::readyForNone;
}
