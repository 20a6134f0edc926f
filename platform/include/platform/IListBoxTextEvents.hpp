#pragma once

#include <platform/IEvents.hpp>
#include <platform/IString.hpp>
#include <platform/Types.hpp>

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

/// \file
/// What an owner-draw handler tells of its items' text.

/// A request for what one item reads as: its text and, in a list box whose
/// owner shows columns, the text of each of its cells, in column order.
/// Assistive tools read them; the copy key and finding a row by typing use
/// the cells when the owner does not answer the item's fields
/// (IListBoxItemFieldsEvent).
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

/// A request for some of one item's own fields, as its owner cuts them out of
/// the item's stored bytes: the copy key copies a row's fields, an assistive
/// tool reads one as a cell, and typing finds a row by the start of its
/// first. The item is not copied to be asked, and a huge field need not be
/// read to its end: the asker wants fields firstField() on, at most
/// maxFields() of them, and of each no more than its first maxBytes() bytes.
///
/// The list box makes one for each request and takes every field as it is
/// answered; a handler only calls addField().
class IListBoxItemFieldsEvent : public IEvent {
public:
    /// Every field, or every byte of each.
    static constexpr std::size_t all = std::numeric_limits<std::size_t>::max();

    /// A request about item itemId of window's list, whose stored bytes are
    /// itemBytes, for fields firstField (from 0) on, at most maxFields of
    /// them and maxBytes bytes of each.
    IListBoxItemFieldsEvent(std::size_t itemId, std::string_view itemBytes, std::size_t firstField = 0,
                            std::size_t maxFields = all, std::size_t maxBytes = all, IWindow* window = nullptr)
        : IEvent(window), id_(itemId), bytes_(itemBytes), first_(firstField), maxFields_(maxFields), maxBytes_(maxBytes) {}
    IListBoxItemFieldsEvent(const IListBoxItemFieldsEvent&) = delete;
    IListBoxItemFieldsEvent& operator=(const IListBoxItemFieldsEvent&) = delete;

    /// The index of the item.
    std::size_t itemId() const noexcept { return id_; }
    /// The item's text as the list box stores it, which the fields are cut
    /// from; valid while the event lives.
    std::string_view itemBytes() const noexcept { return bytes_; }
    /// The first field wanted, counted from 0.
    std::size_t firstField() const noexcept { return first_; }
    /// How many fields are wanted at most; all for every field to the item's last.
    std::size_t maxFields() const noexcept { return maxFields_; }
    /// How many bytes of each field are wanted at most; all for whole fields.
    std::size_t maxBytes() const noexcept { return maxBytes_; }

    /// Answers the next field, from firstField() on, as it is shown: the
    /// field whole, or when it is longer than maxBytes() its start, at least
    /// maxBytes() bytes of it, with goesOn. The text need only stay valid
    /// during the call: a part of itemBytes() is taken without a copy. An
    /// item with fewer fields answers fewer, or an empty field where a column
    /// shows one that it lacks; fields past maxFields() are ignored. Returns
    /// the event.
    IListBoxItemFieldsEvent& addField(std::string_view text, bool goesOn = false) {
        if (count_ < maxFields_) {
            ++count_;
            take(text, goesOn);
        }
        return *this;
    }
    /// How many fields have been answered.
    std::size_t fieldCount() const noexcept { return count_; }

protected:
    /// Takes one field as it is answered.
    virtual void take(std::string_view text, bool goesOn) = 0;
    /// Makes the event a request about another item, as though it were new:
    /// the list box asks about many items in a row with one event.
    void moveTo(std::size_t itemId, std::string_view itemBytes) noexcept {
        id_ = itemId;
        bytes_ = itemBytes;
        count_ = 0;
        setHandled(false);
    }
    ~IListBoxItemFieldsEvent() = default;

private:
    std::size_t id_;
    std::string_view bytes_;
    std::size_t first_;
    std::size_t maxFields_;
    std::size_t maxBytes_;
    std::size_t count_ = 0;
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
