#include "headless/HeadlessWaits.hpp"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <vector>

#include <poll.h>

HeadlessWaits& HeadlessWaits::get() {
    static HeadlessWaits& waits = *new HeadlessWaits;
    return waits;
}

void HeadlessWaits::setAlarm(LoopOwner& owner, std::optional<LoopClock::time_point> at) {
    alarmOwner_ = &owner;
    alarm_ = at;
}

void HeadlessWaits::watchDescriptor(LoopOwner& owner, int descriptor, bool reading, bool writing) {
    if (reading || writing) watched_[descriptor] = Watched{&owner, reading, writing};
    else watched_.erase(descriptor);
}

bool HeadlessWaits::handleWaiting() {
    const bool rang = ringIfDue();
    return pollDescriptors(0) == Polled::ready || rang;
}

bool HeadlessWaits::waitForNext() {
    if (!alarm_ && watched_.empty()) return false;
    if (watched_.empty()) {
        now_ = std::max(now_, *alarm_);
        ringIfDue();
        return true;
    }
    int timeoutMs = -1;  // as long as it takes
    std::int64_t untilAlarmMs = 0;
    if (alarm_) {
        untilAlarmMs = std::chrono::ceil<std::chrono::milliseconds>(*alarm_ - now_).count();
        timeoutMs = int(std::clamp<std::int64_t>(untilAlarmMs, 0, INT_MAX));
    }
    const Polled polled = pollDescriptors(timeoutMs);
    // The real clock and poll's count of milliseconds may disagree by a little.
    if (polled == Polled::timedOut && alarm_ && untilAlarmMs <= INT_MAX) now_ = std::max(now_, *alarm_);
    ringIfDue();
    return true;
}

bool HeadlessWaits::ringIfDue() {
    if (!alarm_ || *alarm_ > now_) return false;
    // Unset before it rings, so that the owner may set the next one.
    alarm_.reset();
    alarmOwner_->alarmRang();
    return true;
}

HeadlessWaits::Polled HeadlessWaits::pollDescriptors(int timeoutMs) {
    if (watched_.empty()) return Polled::timedOut;
    std::vector<pollfd> polled;
    for (const auto& [descriptor, watched] : watched_)
        polled.push_back(pollfd{descriptor, short((watched.reading ? POLLIN : 0) | (watched.writing ? POLLOUT : 0)), 0});
    const LoopClock::time_point sleptFrom = LoopClock::now();
    const int result = ::poll(polled.data(), polled.size(), timeoutMs);
    // Time passes while the loop waits, and then only: a look without waiting takes none.
    if (timeoutMs != 0) now_ += LoopClock::now() - sleptFrom;
    if (result < 0) return Polled::interrupted;
    if (result == 0) return Polled::timedOut;
    Polled any = Polled::readyForNone;
    for (const pollfd& one : polled) {
        if (!one.revents) continue;
        // A call before may have stopped watching it.
        const auto still = watched_.find(one.fd);
        if (still == watched_.end()) continue;
        const bool failed = one.revents & (POLLERR | POLLHUP | POLLNVAL);
        const bool readable = still->second.reading && (failed || (one.revents & POLLIN));
        const bool writable = still->second.writing && (failed || (one.revents & POLLOUT));
        if (!readable && !writable) continue;
        any = Polled::ready;
        still->second.owner->descriptorReady(one.fd, readable, writable);
    }
    return any;
}
