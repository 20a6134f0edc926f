#pragma once

#include <platform/Export.hpp>

#include <vector>

/// \file
/// The base of every handler.

class IWindow;

/// Receives a window's events once it handles events for that window. A
/// window's handlers are asked the one attached last first. The handler is
/// the program's: it is not copyable, the windows do not own it, and it
/// stops handling events for every window when it is destroyed. All calls
/// run on the GUI thread only, and events reach handlers only there.
class PLATFORM_EXPORT IHandler {
public:
    /// A handler that handles no window's events.
    IHandler() = default;
    IHandler(const IHandler&) = delete;
    IHandler& operator=(const IHandler&) = delete;
    /// Stops handling events for every window.
    virtual ~IHandler();

    /// Handles window's events from now on, asked before the handlers
    /// attached earlier; attaching again moves it to the front. Null changes
    /// nothing. Returns the handler.
    IHandler& handleEventsFor(IWindow* window);
    /// Stops handling window's events; a window it does not handle changes
    /// nothing. Returns the handler.
    IHandler& stopHandlingEventsFor(IWindow* window);
    /// Whether the handler handles window's events: from handleEventsFor until
    /// stopHandlingEventsFor, or until the window object is destroyed.
    bool isHandlingEventsFor(const IWindow* window) const noexcept;

private:
    std::vector<IWindow*> windows_;
};
