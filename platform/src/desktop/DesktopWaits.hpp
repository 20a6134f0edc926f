#pragma once

#include "core/backend/Backend.hpp"

#include <map>
#include <optional>
#include <vector>

#include <poll.h>

// What a desktop's event loop waits for besides the calls posted to it: an
// alarm, and descriptors, whose owners it tells once a poll finds them ready.
// By which clock the alarm is due and how the poll waits is the backend's.
class DesktopWaits {
public:
    DesktopWaits(const DesktopWaits&) = delete;
    DesktopWaits& operator=(const DesktopWaits&) = delete;

    void setAlarm(LoopOwner& owner, std::optional<LoopClock::time_point> at);
    void watchDescriptor(LoopOwner& owner, int descriptor, bool reading, bool writing);

    const std::optional<LoopClock::time_point>& alarm() const noexcept { return alarm_; }
    bool watching() const noexcept { return !watched_.empty(); }
    // Whether anything is set that could still come.
    bool anything() const noexcept { return alarm_.has_value() || watching(); }
    // Adds the watched descriptors to a poll.
    void addTo(std::vector<pollfd>& polled) const;
    // Tells of the descriptors a poll found ready (those added from first
    // on) that are still watched for what they are ready for; whether any was.
    bool tellReady(const std::vector<pollfd>& polled, std::size_t first);
    // Rings the alarm when it is due by now; whether it was.
    bool ringIfDue(LoopClock::time_point now);

protected:
    DesktopWaits() = default;
    ~DesktopWaits() = default;

private:
    struct Watched {
        LoopOwner* owner;
        bool reading;
        bool writing;
    };

    std::optional<LoopClock::time_point> alarm_;
    LoopOwner* alarmOwner_ = nullptr;
    std::map<int, Watched> watched_;
};
