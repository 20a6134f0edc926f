#pragma once

#include <platform/Export.hpp>

#include <chrono>
#include <cstdint>
#include <functional>

/// \file
/// A call made on the GUI thread once time has passed.

/// A timer: makes its call on the GUI thread once a delay has passed, or
/// again and again at an interval, while the event loop runs
/// (IApplication::run() or IApplication::processEvents()); the loop sleeps
/// until then. A timer is never called before it is due, and as soon after
/// as the loop is done with what it was busy with. Timers due by then are
/// called the earliest due first, those due at the same time in the order
/// they were started. A repeating timer is due every interval from its
/// start; one that was called late is due again at the next of those times
/// still ahead, so missed calls are not made up.
///
/// The timer is the program's and not copyable. A stopped timer is never
/// called again, not even when it was due already; a destroyed one is
/// stopped, and a call may stop, start again or destroy its own timer. An
/// exception that leaves the call is logged on standard error and goes no
/// further; the timer goes on as it was. All calls run on the GUI thread only
/// (see \ref threads).
class PLATFORM_EXPORT ITimer {
public:
    /// A stopped timer that makes call each time it is due. Throws
    /// std::invalid_argument when call is empty.
    explicit ITimer(std::function<void()> call);
    ITimer(const ITimer&) = delete;
    ITimer& operator=(const ITimer&) = delete;
    /// Stops the timer.
    ~ITimer();

    /// Starts the timer, or starts it again from now: it is due every interval
    /// from now on until it is stopped. Throws std::invalid_argument for an
    /// interval of 0 or less (IIdleWork calls on every turn of the loop), and
    /// IDisplayUnavailable when there is no display. Returns the timer.
    ITimer& start(std::chrono::milliseconds interval);
    /// Starts the timer, or starts it again from now, to be called once, after
    /// delay; after a delay of 0 it is called once the events waiting have
    /// been handled. It stops as it is called. Throws std::invalid_argument
    /// for a negative delay, and IDisplayUnavailable when there is no
    /// display. Returns the timer.
    ITimer& startOnce(std::chrono::milliseconds delay);
    /// Stops the timer: it is not called until it is started again. A stopped
    /// timer changes nothing. Returns the timer.
    ITimer& stop();

    /// Whether the timer is started and not yet stopped; a timer started once
    /// stops as it is called.
    bool isRunning() const;
    /// Whether the timer was last started by start(), to be called again and again.
    bool isRepeating() const noexcept { return repeating_; }
    /// The interval or delay it was last started with; 0 until it is started.
    std::chrono::milliseconds interval() const noexcept { return interval_; }

private:
    std::uint64_t id_;
    std::chrono::milliseconds interval_{0};
    bool repeating_ = false;
};
