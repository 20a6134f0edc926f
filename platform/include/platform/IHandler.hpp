#pragma once

#include <platform/Export.hpp>

#include <vector>

class IWindow;

// Receives a window's events once it handles events for that window. The
// handler attached last is asked first. A handler stops handling events
// for every window when it is destroyed.
class PLATFORM_EXPORT IHandler {
public:
    IHandler() = default;
    IHandler(const IHandler&) = delete;
    IHandler& operator=(const IHandler&) = delete;
    virtual ~IHandler();

    IHandler& handleEventsFor(IWindow* window);
    IHandler& stopHandlingEventsFor(IWindow* window);
    // Whether the handler handles window's events: from handleEventsFor until
    // stopHandlingEventsFor, or until the window object is destroyed.
    bool isHandlingEventsFor(const IWindow* window) const noexcept;

private:
    std::vector<IWindow*> windows_;
};
