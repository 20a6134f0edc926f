#pragma once

#include <platform/Export.hpp>

// The application of the process; the window system is started the first
// time anything needs it.
class PLATFORM_EXPORT IApplication {
public:
    static IApplication& current();
    // Runs the event loop; returns when the last frame window is closed.
    void run();
    // Handles the events that are waiting, then returns.
    void processEvents();

private:
    IApplication() = default;
};
