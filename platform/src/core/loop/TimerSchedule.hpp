#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

// When each timer is due, by the event loop's clock, and the order they are
// called in: the earliest due first, those due at the same time in the order
// they were started. The loop calls them in passes: a pass calls the timers
// that were due when it began, each once, so a timer started or due again
// during a pass waits for the next one, and one stopped meanwhile is not
// called. A repeating timer is due every interval from its start; when a
// call comes so late that the next is due already, the missed ones are not
// made up: it is due at the first of its times after the late call's pass.
class TimerSchedule {
public:
    using Clock = std::chrono::steady_clock;
    using Id = std::uint64_t;

    // What a pass calls: the timers due at its time and started before it began.
    struct Pass {
        Clock::time_point time;
        std::uint64_t startedBefore = 0;
    };

    // Starts timer id, or starts it again: due delay after now, then, with
    // an interval, every interval after that (an interval of 0: in each pass).
    void start(Id id, Clock::time_point now, Clock::duration delay, std::optional<Clock::duration> interval);
    void stop(Id id) noexcept;
    bool isRunning(Id id) const noexcept { return timers_.contains(id); }
    // The time the next timer is due; none while none runs.
    std::optional<Clock::time_point> nextDue() const noexcept;

    Pass beginPass(Clock::time_point now) const noexcept { return Pass{now, nextOrder_}; }
    // The next timer the pass calls, now due again or stopped; none once the pass is done.
    std::optional<Id> takeDue(const Pass& pass);

private:
    struct Key {
        Clock::time_point due;
        std::uint64_t order;  // of starts, to keep timers due at the same time in that order
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Timer {
        Key key;
        std::optional<Clock::duration> interval;
    };

    static Clock::time_point dueAfter(Clock::time_point due, Clock::duration interval, Clock::time_point passTime);
    void place(Id id, Timer& timer, Clock::time_point due);

    std::map<Key, Id> queue_;
    std::unordered_map<Id, Timer> timers_;
    std::uint64_t nextOrder_ = 0;
};
