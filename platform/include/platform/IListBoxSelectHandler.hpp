#pragma once

#include <platform/Export.hpp>
#include <platform/IEvents.hpp>
#include <platform/IHandler.hpp>

/// \file
/// What happens to a list box's selection, told to the program.

/// Tells a program what happens to a list box's selection, once it handles
/// events for a list box. Handlers are asked the one attached last first,
/// until one answers true. An exception that leaves an entry is logged on
/// standard error and goes no further: it ends the asking as an answer
/// would. An entry may select and edit the items, but must not destroy the
/// list box it is told about. Entries are called on the GUI thread, while the
/// event loop runs or within the call that caused the event.
class PLATFORM_EXPORT IListBoxSelectHandler : public IHandler {
public:
    ~IListBoxSelectHandler() override;

    /// The list box's selectedItems() answers something else than before:
    /// other items, more, fewer, none, or the same items at other indexes
    /// after an item was inserted or removed before them. Whatever changed it
    /// is told alike, once: a click, a key, IListBox::select() and the other
    /// calls on the selection, an edit of the items. The event tells the
    /// first item selected now (IListBox::selection()). Answers whether the
    /// event was handled; the base answers false.
    virtual bool selectionChanged(IListBoxSelectEvent& event);
    /// A person double-clicked an item, or pressed Enter while the item the
    /// keyboard is on was selected. Answers whether the event was handled;
    /// the base answers false.
    virtual bool itemActivated(IListBoxSelectEvent& event);
};
