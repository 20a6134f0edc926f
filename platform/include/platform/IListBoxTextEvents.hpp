#pragma once

#include <platform/IEvents.hpp>
#include <platform/IString.hpp>
#include <platform/Types.hpp>

#include <cstddef>
#include <vector>

// A request for what assistive tools read of one item: its text and, in a
// list box whose owner shows columns, the text of each of its cells, in
// column order.
class IListBoxItemTextEvent : public IEvent {
public:
    explicit IListBoxItemTextEvent(std::size_t itemId, IWindow* window = nullptr) : IEvent(window), id_(itemId) {}
    std::size_t itemId() const noexcept { return id_; }

    IListBoxItemTextEvent& setText(const IString& text) { text_ = text; return *this; }
    const IString& text() const noexcept { return text_; }

    IListBoxItemTextEvent& addCell(const IString& text) { cells_.push_back(text); return *this; }
    const std::vector<IString>& cells() const noexcept { return cells_; }

private:
    std::size_t id_;
    IString text_;
    std::vector<IString> cells_;
};

// A request for the columns that assistive tools read a list box's items
// in: a heading for each (empty when it has none) and where it lies, from
// the item's left edge.
class IListBoxColumnsEvent : public IEvent {
public:
    struct Column {
        IString heading;
        LONG left = 0;
        LONG width = 0;
    };

    using IEvent::IEvent;
    IListBoxColumnsEvent& addColumn(const Column& column) { columns_.push_back(column); return *this; }
    const std::vector<Column>& columns() const noexcept { return columns_; }

private:
    std::vector<Column> columns_;
};
