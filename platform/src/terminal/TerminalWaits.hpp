#pragma once

#include "core/backend/Backend.hpp"

#include <map>
#include <optional>
#include <vector>

#include <poll.h>

// What the terminal's event loop waits for besides the terminal's own input:
// an alarm by the steady clock, and descriptors, all in the one poll of the
// screen's descriptors.
class TerminalWaits {
public:
    // Never destroyed: the core may unset its alarm or watches at exit.
    static TerminalWaits& get();

    void setAlarm(LoopOwner& owner, std::optional<LoopClock::time_point> at);
    void watchDescriptor(LoopOwner& owner, int descriptor, bool reading, bool writing);

    // Whether anything is set that could still come.
    bool anything() const noexcept { return alarm_.has_value() || !watched_.empty(); }
    // Adds the watched descriptors to a poll.
    void addTo(std::vector<pollfd>& polled) const;
    // How long a poll may wait: not at all unless wait is set, else until the
    // alarm, or as long as it takes without one.
    int timeoutMs(bool wait) const;
    // Tells of the descriptors a poll found ready (those added from first on)
    // and of the alarm when it is due.
    void tell(const std::vector<pollfd>& polled, std::size_t first);

private:
    struct Watched {
        LoopOwner* owner;
        bool reading;
        bool writing;
    };

    TerminalWaits() = default;

    std::optional<LoopClock::time_point> alarm_;
    LoopOwner* alarmOwner_ = nullptr;
    std::map<int, Watched> watched_;
};
