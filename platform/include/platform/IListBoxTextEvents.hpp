#pragma once

#include <platform/IEvents.hpp>
#include <platform/IString.hpp>
#include <platform/Types.hpp>

#include <cstddef>
#include <vector>

/// \file
/// What an owner-draw handler tells of its items' text.

/// A request for what one item reads as: its text and, in a list box whose
/// owner shows columns, the text of each of its cells, in column order.
/// Assistive tools read them; the copy key and finding a row by typing use
/// the cells.
class IListBoxItemTextEvent : public IEvent {
public:
    /// A request about item itemId of window's list.
    explicit IListBoxItemTextEvent(std::size_t itemId, IWindow* window = nullptr) : IEvent(window), id_(itemId) {}
    /// The index of the item.
    std::size_t itemId() const noexcept { return id_; }

    /// Answers the item's text as a whole; returns the event.
    IListBoxItemTextEvent& setText(const IString& text) { text_ = text; return *this; }
    /// The text answered; empty until setText().
    const IString& text() const noexcept { return text_; }

    /// Answers the next cell's text, in column order; returns the event.
    IListBoxItemTextEvent& addCell(const IString& text) { cells_.push_back(text); return *this; }
    /// The cells answered, in column order; valid while the event lives.
    const std::vector<IString>& cells() const noexcept { return cells_; }

private:
    std::size_t id_;
    IString text_;
    std::vector<IString> cells_;
};

/// A request for the columns that assistive tools read a list box's items
/// in: a heading for each (empty when it has none) and where it lies.
class IListBoxColumnsEvent : public IEvent {
public:
    /// One column as assistive tools are told of it.
    struct Column {
        IString heading;  ///< Its heading; empty when it has none.
        LONG left = 0;    ///< Its left edge, from the item's left edge, in presentation-space units.
        LONG width = 0;   ///< Its width, in presentation-space units.
    };

    using IEvent::IEvent;
    /// Answers the next column, left to right as the cells go; returns the event.
    IListBoxColumnsEvent& addColumn(const Column& column) { columns_.push_back(column); return *this; }
    /// The columns answered, in order; valid while the event lives.
    const std::vector<Column>& columns() const noexcept { return columns_; }

private:
    std::vector<Column> columns_;
};
