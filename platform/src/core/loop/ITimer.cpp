/*
 * Keeps one call with LoopDispatcher under id_ for the object's life, and turns start, startOnce
 * and stop into schedules of that id. Either start replaces a schedule that is still running. The
 * interval and the kind are noted only after the dispatcher took the schedule, so a throw leaves
 * them as they were.
 */
#include <platform/ITimer.hpp>

#include "core/loop/DelayLimit.hpp"
#include "core/loop/LoopDispatcher.hpp"

#include <stdexcept>
#include <utility>

namespace {

std::function<void()> checked(std::function<void()> call) {
    if (!call) throw std::invalid_argument("ITimer: the call is empty");
    return call;
}

}  // namespace

ITimer::ITimer(std::function<void()> call)
    : id_(LoopDispatcher::get().add({[call = checked(std::move(call))] {
                                         call();
                                         // A timer started once has left the schedule before its
                                         // call runs, so true does not start it again.
                                         return true;
                                     },
                                     "a timer", true})) {}

ITimer::~ITimer() { LoopDispatcher::get().remove(id_); }

ITimer& ITimer::start(std::chrono::milliseconds interval) {
    // To the dispatcher an interval of 0 means every pass of the loop.
    if (interval <= std::chrono::milliseconds::zero()) throw std::invalid_argument("ITimer::start: the interval is not positive");
    LoopDispatcher::get().schedule(id_, loopDelay(interval), loopDelay(interval));
    interval_ = interval;
    repeating_ = true;
    return *this;
}

ITimer& ITimer::startOnce(std::chrono::milliseconds delay) {
    if (delay < std::chrono::milliseconds::zero()) throw std::invalid_argument("ITimer::startOnce: the delay is negative");
    LoopDispatcher::get().schedule(id_, loopDelay(delay), std::nullopt);
    interval_ = delay;
    repeating_ = false;
    return *this;
}

ITimer& ITimer::stop() {
    LoopDispatcher::get().stop(id_);
    return *this;
}

bool ITimer::isRunning() const {
    requireGuiThread(PlatformCall::here());
    return LoopDispatcher::get().isScheduled(id_);
}
