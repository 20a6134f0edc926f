#include "core/loop/TimerSchedule.hpp"

void TimerSchedule::start(Id id, Clock::time_point now, Clock::duration delay, std::optional<Clock::duration> interval) {
    stop(id);
    Timer& timer = timers_[id];
    timer.interval = interval;
    place(id, timer, now + delay);
}

void TimerSchedule::stop(Id id) noexcept {
    const auto found = timers_.find(id);
    if (found == timers_.end()) return;
    queue_.erase(found->second.key);
    timers_.erase(found);
}

std::optional<TimerSchedule::Clock::time_point> TimerSchedule::nextDue() const noexcept {
    if (queue_.empty()) return std::nullopt;
    return queue_.begin()->first.due;
}

std::optional<TimerSchedule::Id> TimerSchedule::takeDue(const Pass& pass) {
    // Timers started during the pass, or due again, sort after every timer
    // the pass still has to call: they are due at its time or later, and
    // started after it began.
    if (queue_.empty()) return std::nullopt;
    const auto [key, id] = *queue_.begin();
    if (key.due > pass.time || key.order >= pass.startedBefore) return std::nullopt;
    queue_.erase(queue_.begin());
    Timer& timer = timers_.at(id);
    if (!timer.interval) {
        timers_.erase(id);
        return id;
    }
    place(id, timer, dueAfter(key.due, *timer.interval, pass.time));
    return id;
}

// The first time after the pass's on the timer's own beat; a timer of every
// pass is due at the pass's time, which the next pass calls.
TimerSchedule::Clock::time_point TimerSchedule::dueAfter(Clock::time_point due, Clock::duration interval,
                                                         Clock::time_point passTime) {
    if (interval <= Clock::duration::zero()) return passTime;
    if (due + interval > passTime) return due + interval;
    return due + interval * ((passTime - due) / interval + 1);
}

void TimerSchedule::place(Id id, Timer& timer, Clock::time_point due) {
    timer.key = Key{due, nextOrder_++};
    queue_.emplace(timer.key, id);
}
