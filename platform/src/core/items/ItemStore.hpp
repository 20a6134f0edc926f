#pragma once

#include "core/items/GrowingArray.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The texts of a list box's items: every item's bytes in one growing buffer
// and one end offset per item, so a row costs eight bytes beside its text.
// Offsets are 64-bit, so the text may exceed 4 GiB. Both grow without copying
// what they hold (GrowingArray): filling the store costs only the bytes added.
class ItemStore {
public:
    // maxCount: as many items as the list box that shows them can address.
    explicit ItemStore(std::size_t maxCount) : maxCount_(maxCount) {}

    // Appends one item; returns its index. Throws std::length_error when the
    // store already holds maxCount items.
    std::size_t append(std::string_view text);
    std::size_t count() const noexcept { return ends_.size(); }
    std::size_t maxCount() const noexcept { return maxCount_; }
    // The bytes of item index; valid until the store next changes.
    std::string_view text(std::size_t index) const noexcept;
    void clear() noexcept;

private:
    GrowingArray<char> bytes_;
    GrowingArray<std::uint64_t> ends_;
    std::size_t maxCount_;
};
