#pragma once

#include <platform/Export.hpp>
#include <platform/IEvents.hpp>
#include <platform/IHandler.hpp>

// Tells a program what happens to a list box's selection. Once it handles
// events for a list box:
// - selectionChanged: the list box's selection() answers something else
//   than before: another item, nothing, or the same item at another index
//   after an item was inserted or removed before it. Whatever changed it is
//   told alike: a click, a key, select(), an edit of the items.
// - itemActivated: a person double-clicked an item, or pressed Enter while
//   an item was selected.
// Handlers are asked the one attached last first, until one answers true. An
// exception that leaves an entry is logged on standard error and goes no
// further: it ends the asking as an answer would. An entry may select and
// edit the items, but must not destroy the list box it is told about.
class PLATFORM_EXPORT IListBoxSelectHandler : public IHandler {
public:
    ~IListBoxSelectHandler() override;

    virtual bool selectionChanged(IListBoxSelectEvent& event);
    virtual bool itemActivated(IListBoxSelectEvent& event);
};
