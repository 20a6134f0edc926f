/*
 * Keeps one alarm and a map of watched descriptors, each with the owner to tell. A loop appends
 * the descriptors to its poll with addTo, then hands the results to tellReady, and rings the alarm
 * through ringIfDue.
 */
#include "desktop/DesktopWaits.hpp"

// There is a single alarm: a new one replaces the last, whoever owned it, and an empty time
// cancels it.
void DesktopWaits::setAlarm(LoopOwner& owner, std::optional<LoopClock::time_point> at) {
    alarmOwner_ = &owner;
    alarm_ = at;
}

void DesktopWaits::watchDescriptor(LoopOwner& owner, int descriptor, bool reading, bool writing) {
    if (reading || writing) watched_[descriptor] = Watched{&owner, reading, writing};
    else watched_.erase(descriptor);
}

void DesktopWaits::addTo(std::vector<pollfd>& polled) const {
    for (const auto& [descriptor, watched] : watched_)
        polled.push_back(pollfd{descriptor, short((watched.reading ? POLLIN : 0) | (watched.writing ? POLLOUT : 0)), 0});
}

bool DesktopWaits::tellReady(const std::vector<pollfd>& polled, std::size_t first) {
    bool any = false;
    for (std::size_t i = first; i < polled.size(); ++i) {
        const pollfd& one = polled[i];
        if (!one.revents) continue;
        // A call before may have stopped watching it.
        const auto still = watched_.find(one.fd);
        if (still == watched_.end()) continue;
        // An error or hang-up counts as ready for whatever is watched: with reading alone watched,
        // POLLHUP gives readable true and writable false.
        const bool failed = one.revents & (POLLERR | POLLHUP | POLLNVAL);
        const bool readable = still->second.reading && (failed || (one.revents & POLLIN));
        const bool writable = still->second.writing && (failed || (one.revents & POLLOUT));
        if (!readable && !writable) continue;
        any = true;
        still->second.owner->descriptorReady(one.fd, readable, writable);
    }
    return any;
}

bool DesktopWaits::ringIfDue(LoopClock::time_point now) {
    if (!alarm_ || *alarm_ > now) return false;
    // Unset before it rings, so that the owner may set the next one.
    alarm_.reset();
    alarmOwner_->alarmRang();
    return true;
}
