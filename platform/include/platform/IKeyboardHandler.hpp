#pragma once

#include <platform/Export.hpp>
#include <platform/IHandler.hpp>
#include <platform/IInputEvents.hpp>

/// \file
/// The keys a window gets, told to the program.

/// Tells a program of the keys pressed in a window, once it handles events
/// for the window, before the window acts on them; a list box is told of
/// every key pressed while it has the keyboard. Handlers are asked the one
/// attached last first, until one answers true. An exception that leaves an
/// entry is logged on standard error and goes no further: it ends the asking,
/// and the window acts on the key as though no handler had answered. An
/// entry may change the window, but must not destroy it. Entries are called
/// on the GUI thread while the event loop runs.
class PLATFORM_EXPORT IKeyboardHandler : public IHandler {
public:
    ~IKeyboardHandler() override;

    /// A key was pressed. Answering true consumes it: the window does not act
    /// on it (a list box neither moves, selects, copies nor finds a row by
    /// it) and it goes no further. The context-menu key asks the mouse
    /// handlers for a context menu as well (IMouseHandler::contextMenuRequested()),
    /// whatever this answers. The base answers false.
    virtual bool keyPressed(IKeyboardEvent& event);
};
