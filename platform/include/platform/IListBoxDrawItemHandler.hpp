#pragma once

#include <platform/Export.hpp>
#include <platform/IEvents.hpp>
#include <platform/IHandler.hpp>
#include <platform/IListBoxTextEvents.hpp>

/// \file
/// The owner-draw handler of a list box.

/// The owner-draw handler of a list box. Once it handles events for a list
/// box whose owner drawing is on (IListBox::setOwnerDraw()), the list box asks
/// it for its items' size and has it draw every item. Handlers are asked the
/// one attached last first, until one answers true; when none does, the list
/// box measures or draws the item itself, or answers assistive tools with
/// the item's stored text. An exception that leaves an entry is logged on
/// standard error and goes no further: a drawing stays as far as it got, an
/// assistive tool gets the stored text. Entries are called on the GUI thread
/// while the event loop runs, and must not destroy the list box.
class PLATFORM_EXPORT IListBoxDrawItemHandler : public IHandler {
public:
    ~IListBoxDrawItemHandler() override;

    /// Asked for the size that every item of the list box has; answer it with
    /// IListBoxSizeItemEvent::setItemSize(). The size is held within 0 and
    /// the largest extent the window system lays out. The base answers false.
    virtual bool setItemSize(IListBoxSizeItemEvent& event);
    /// Asked to draw one whole item into the event's presentation space. The
    /// base answers false.
    virtual bool drawItem(IListBoxDrawItemEvent& event);
    /// Draws a selected item; a handler's drawItem may pass the request on
    /// here. The base answers false.
    virtual bool selectItem(IListBoxDrawItemEvent& event);
    /// Draws an item that is not selected; a handler's drawItem may pass the
    /// request on here. The base answers false.
    virtual bool deselectItem(IListBoxDrawItemEvent& event);

    /// Asked what an item reads as: its text and, in a list with columns, its
    /// cells. Assistive tools read the text, and the cells where
    /// queryItemFields() is not answered; then the copy key also copies the
    /// cells joined by TAB, and typing finds a row by the start of its first
    /// cell. Left unanswered, an item reads as its stored text, in a list
    /// without columns. The base answers false.
    virtual bool queryItemText(IListBoxItemTextEvent& event);
    /// Asked for some of an item's own fields, cut from its stored bytes by
    /// the owner's rules: the copy key copies all of them joined by TAB,
    /// typing finds a row by the start of its first, and in a list with
    /// columns an assistive tool reads field n as the cell of column n. It is
    /// asked for every row that typing looks through, so it should cost what
    /// the bytes it reads cost. Left unanswered, queryItemText() is asked. The
    /// base answers false.
    virtual bool queryItemFields(IListBoxItemFieldsEvent& event);
    /// Asked for the columns that assistive tools read the items in. The base
    /// answers false: no columns.
    virtual bool queryColumns(IListBoxColumnsEvent& event);
};
