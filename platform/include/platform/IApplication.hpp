#pragma once

#include <platform/Export.hpp>

// The application of the process; the window system is started the first
// time anything needs it.
class PLATFORM_EXPORT IApplication {
public:
    static IApplication& current();
    // Runs the event loop; returns when the last frame window that is shown
    // closes, and at once when none is shown.
    void run();
    // Handles the events that are waiting, then returns.
    void processEvents();

private:
    IApplication() = default;
};
