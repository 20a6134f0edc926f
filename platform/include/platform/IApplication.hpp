#pragma once

#include <platform/Export.hpp>

/// \file
/// The application of the process and its event loop.

/// The application of the process: its event loop. There is one, made the
/// first time anything needs the window system. The platform is used from
/// one thread, the GUI thread: the first that uses it, normally the one that
/// runs main() and then run(). Every call that reaches a window, a font or
/// the application runs there; a call from another thread ends the program
/// with a message naming the call, in every build (see \ref threads).
class PLATFORM_EXPORT IApplication {
public:
    /// The application, starting the window system on first use. Throws
    /// IDisplayUnavailable when there is no display.
    static IApplication& current();
    /// Runs the event loop: windows are drawn and hear of input, and timers
    /// (ITimer), idle work (IIdleWork), descriptor watches
    /// (IFileDescriptorWatch) and calls from other threads (IGuiThreadCalls)
    /// are made, only while it runs. While nothing is due it sleeps in the
    /// window system's wait. Returns when the last frame window that is shown
    /// closes or is destroyed, and at once when none is shown.
    void run();
    /// Handles the events that are waiting, and makes the calls that are due,
    /// then returns; it never sleeps.
    void processEvents();

private:
    IApplication() = default;
};
