#pragma once

#include <platform/Export.hpp>
#include <platform/IEvents.hpp>
#include <platform/IHandler.hpp>
#include <platform/IListBoxTextEvents.hpp>

// The owner-draw handler of a list box. Once it handles events for an
// owner-drawn list box, the list box asks it for its items' size and has it
// draw every item. An entry that answers false leaves the request to the
// list box's own drawing.
class PLATFORM_EXPORT IListBoxDrawItemHandler : public IHandler {
public:
    ~IListBoxDrawItemHandler() override;

    virtual bool setItemSize(IListBoxSizeItemEvent& event);
    virtual bool drawItem(IListBoxDrawItemEvent& event);
    virtual bool selectItem(IListBoxDrawItemEvent& event);
    virtual bool deselectItem(IListBoxDrawItemEvent& event);

    // What assistive tools read. Left unanswered, an item reads as its
    // stored text, in a list without columns.
    virtual bool queryItemText(IListBoxItemTextEvent& event);
    virtual bool queryColumns(IListBoxColumnsEvent& event);
};
