#pragma once

#include <platform/Export.hpp>
#include <platform/IHandler.hpp>
#include <platform/IInputEvents.hpp>

/// \file
/// What the mouse does over a window, told to the program.

/// Tells a program what the mouse does over a window, once it handles events
/// for the window, before the window acts on it; for a list box each event
/// names the item under the pointer. Handlers are asked the one attached
/// last first, until one answers true. An exception that leaves an entry is
/// logged on standard error and goes no further: it ends the asking, and the
/// window acts as though no handler had answered. An entry may change the
/// window, but must not destroy it. Entries are called on the GUI thread
/// while the event loop runs.
class PLATFORM_EXPORT IMouseHandler : public IHandler {
public:
    ~IMouseHandler() override;

    /// A button was pressed. Answering true takes the press: a list box
    /// neither takes the keyboard nor selects by it. The base answers false.
    virtual bool buttonPressed(IMouseEvent& event);
    /// A button was released; a list box does nothing of its own. The base
    /// answers false.
    virtual bool buttonReleased(IMouseEvent& event);
    /// The second press of a double click, told in place of its
    /// buttonPressed(). Answering true takes it: a list box neither selects
    /// nor activates the item by it. The base answers false.
    virtual bool doubleClicked(IMouseEvent& event);
    /// The wheel turned. Answering true takes the turn: a list box does not
    /// scroll by it. The base answers false.
    virtual bool wheelTurned(IMouseWheelEvent& event);
    /// A person asked for a context menu, by the pointer (after the press of
    /// the right button that selects the item under it, on most desktops) or
    /// by the keyboard; a list box does nothing of its own. The base answers
    /// false.
    virtual bool contextMenuRequested(IContextMenuEvent& event);
};
