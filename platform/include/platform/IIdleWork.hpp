#pragma once

#include <platform/Export.hpp>

#include <cstdint>
#include <functional>

/// \file
/// Work done on the GUI thread while the event loop has nothing else to do.

/// Work done in steps on the GUI thread whenever the event loop has handled
/// the events that were waiting, so that windows stay drawn and answer input
/// while it goes on: a step is called on each turn of the loop (in
/// IApplication::run() or IApplication::processEvents()), and answers whether
/// work remains. A step should take a few milliseconds; while work remains
/// the loop does not sleep.
///
/// The work is the program's and not copyable. It starts stopped; stopped or
/// destroyed, its step is not called again, and a step may stop, start again
/// or destroy its own work. An exception that leaves a step is logged on
/// standard error and goes no further; the work stops, as if no work
/// remained. All calls run on the GUI thread only (see \ref threads).
class PLATFORM_EXPORT IIdleWork {
public:
    /// Work whose steps are step, stopped. step answers true while work
    /// remains and false once it is done. Throws std::invalid_argument when
    /// step is empty.
    explicit IIdleWork(std::function<bool()> step);
    IIdleWork(const IIdleWork&) = delete;
    IIdleWork& operator=(const IIdleWork&) = delete;
    /// Stops the work.
    ~IIdleWork();

    /// Starts the work: its step is called once the events waiting have been
    /// handled, and again on each turn of the loop until it answers false or
    /// the work is stopped. Work that runs already goes on as it was. Throws
    /// IDisplayUnavailable when there is no display. Returns the work.
    IIdleWork& start();
    /// Stops the work: its step is not called until it is started again.
    /// Returns the work.
    IIdleWork& stop();
    /// Whether the work is started, and its step has not answered false since.
    bool isRunning() const;

private:
    std::uint64_t id_;
};
