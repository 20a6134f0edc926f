#pragma once

#include "RowFields.hpp"

#include <platform/IListBox.hpp>
#include <platform/RecentCache.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

// The first fields of the rows that one control drew recently, so that a
// repaint cuts a row only the first time it is drawn, however long the row.
// An entry holds while the list box's items keep their generation (the same
// texts at the same indexes), under one delimiter and one count of fields. A
// row outside the list is cut but never kept: an append gives it a text
// without a new generation. What is kept costs at most twice the budget in
// bytes, and one row more.
class KeptRowFields {
public:
    // Some thousands of rows of a few columns, a screenful of a thousand.
    static constexpr std::size_t defaultBudget = 1 << 20;

    explicit KeptRowFields(std::size_t budget = defaultBudget);

    // The first `count` fields of box's item `row` as cut at delimiter.
    // Valid until the next call.
    const std::vector<FieldSpan>& fields(const IListBox& box, std::size_t row, char delimiter, std::size_t count);

    // What the rows kept cost, in bytes.
    std::size_t bytesHeld() const noexcept { return kept_.cost(); }

private:
    struct Key {
        std::uint64_t generation;
        std::size_t row;
        char delimiter;
        std::size_t count;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };
    // The heap bytes of one entry: its fields, and its node in the table.
    struct Bytes {
        std::size_t operator()(const Key& key, const std::vector<FieldSpan>& fields) const noexcept;
    };

    RecentCache<Key, std::vector<FieldSpan>, KeyHash, std::equal_to<>, Bytes> kept_;
    std::vector<FieldSpan> unkept_;  // the fields of the last row outside the list
};
