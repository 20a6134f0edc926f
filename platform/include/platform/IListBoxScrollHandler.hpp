#pragma once

#include <platform/Export.hpp>
#include <platform/IEvents.hpp>
#include <platform/IHandler.hpp>

/// \file
/// Where a list box is scrolled to, told to the program.

/// Tells a program where a list box is scrolled to, once it handles events
/// for a list box. Handlers are asked the one attached last first, until
/// one answers true. An exception that leaves an entry is logged on standard
/// error and goes no further: it ends the asking as an answer would. An
/// entry may scroll and edit the list box, but must not destroy it. Entries
/// are called on the GUI thread, while the event loop runs or within the
/// call that caused the event.
class PLATFORM_EXPORT IListBoxScrollHandler : public IHandler {
public:
    ~IListBoxScrollHandler() override;

    /// The list box's top() answers something else than before: a person
    /// scrolled (the scroll bar, the wheel, a key that moves), the program
    /// did (IListBox::setTop(), makeVisible(), select()), or the list became
    /// too short or the list box high enough for the top item to stay where
    /// it was. Answers whether the event was handled; the base answers false.
    virtual bool topChanged(IListBoxScrollEvent& event);
};
