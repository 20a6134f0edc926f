#include "terminal/TerminalWaits.hpp"

#include <algorithm>
#include <chrono>
#include <climits>

TerminalWaits& TerminalWaits::get() {
    static TerminalWaits& waits = *new TerminalWaits;
    return waits;
}

void TerminalWaits::setAlarm(LoopOwner& owner, std::optional<LoopClock::time_point> at) {
    alarmOwner_ = &owner;
    alarm_ = at;
}

void TerminalWaits::watchDescriptor(LoopOwner& owner, int descriptor, bool reading, bool writing) {
    if (reading || writing) watched_[descriptor] = Watched{&owner, reading, writing};
    else watched_.erase(descriptor);
}

void TerminalWaits::addTo(std::vector<pollfd>& polled) const {
    for (const auto& [descriptor, watched] : watched_)
        polled.push_back(pollfd{descriptor, short((watched.reading ? POLLIN : 0) | (watched.writing ? POLLOUT : 0)), 0});
}

int TerminalWaits::timeoutMs(bool wait) const {
    if (!wait) return 0;
    if (!alarm_) return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*alarm_ - LoopClock::now()).count();
    return int(std::clamp<long long>(left, 0, INT_MAX));
}

void TerminalWaits::tell(const std::vector<pollfd>& polled, std::size_t first) {
    for (std::size_t i = first; i < polled.size(); ++i) {
        const pollfd& one = polled[i];
        if (!one.revents) continue;
        // A call before may have stopped watching it.
        const auto still = watched_.find(one.fd);
        if (still == watched_.end()) continue;
        const bool failed = one.revents & (POLLERR | POLLHUP | POLLNVAL);
        const bool readable = still->second.reading && (failed || (one.revents & POLLIN));
        const bool writable = still->second.writing && (failed || (one.revents & POLLOUT));
        if (readable || writable) still->second.owner->descriptorReady(one.fd, readable, writable);
    }
    // Unset before it rings, so that the owner may set the next one.
    if (alarm_ && *alarm_ <= LoopClock::now()) {
        alarm_.reset();
        alarmOwner_->alarmRang();
    }
}
