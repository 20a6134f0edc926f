#pragma once

#include <platform/Export.hpp>

#include <cstdint>
#include <functional>

/// \file
/// Calls handed to the GUI thread from any thread.

/// The way from other threads to the GUI thread: a thread posts a call, and
/// the event loop makes it on the GUI thread, waking up for it if it sleeps
/// (in IApplication::run(), or at the next IApplication::processEvents()).
/// A worker reads, computes or waits on a thread of its own and posts what
/// the windows should show; only the call, on the GUI thread, touches them.
/// Calls are made in the order they were posted, each once, after the events
/// that were waiting.
///
/// The object is the program's and not copyable. It is made and destroyed on
/// the GUI thread; post() may be called on any thread, at any time in
/// between. Destroying it drops the calls not yet made, and every thread that
/// posts must be done posting before it goes. An exception that leaves a call
/// is logged on standard error and goes no further (see \ref threads).
class PLATFORM_EXPORT IGuiThreadCalls {
public:
    /// Calls to the GUI thread, none posted yet. Runs on the GUI thread.
    /// Throws IDisplayUnavailable when there is no display, and
    /// std::system_error when the process has no file descriptor left to
    /// wake the event loop by.
    IGuiThreadCalls();
    IGuiThreadCalls(const IGuiThreadCalls&) = delete;
    IGuiThreadCalls& operator=(const IGuiThreadCalls&) = delete;
    /// Drops the calls not yet made, destroying them here. Runs on the GUI thread.
    ~IGuiThreadCalls();

    /// Has the GUI thread make call, after the calls posted before it. May be
    /// called on any thread, the GUI thread included, where it returns before
    /// the call is made. Throws std::invalid_argument when call is empty, and
    /// std::bad_alloc when memory runs out, posting nothing.
    void post(std::function<void()> call);

private:
    std::uint64_t id_;
};
