#pragma once

#include "core/items/GrowingArray.hpp"
#include "core/items/GrowingOffsets.hpp"
#include "core/items/ItemData.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The texts of a list box's items: every item's bytes in one growing buffer
// and the offset where each ends (GrowingOffsets), so a row costs four bytes
// beside its text, which may exceed 4 GiB. Both grow without copying what
// they hold (GrowingArray): filling the store costs only the bytes added.
//
// Editing keeps that layout: an item inserted, removed or given new text
// moves the bytes and offsets behind it and adjusts those offsets, so an edit
// costs in proportion to what lies behind the item (nothing at the end of the
// list) and never copies what lies before it. Removed bytes stay the store's
// memory until clear(). No text passed in may point into the store.
//
// Each item also has a value of pointer size (ItemData), 0 unless set, which
// moves with it and goes with it; it takes no room until one is set.
class ItemStore {
public:
    // maxCount: as many items as the list box that shows them can address.
    explicit ItemStore(std::size_t maxCount) : maxCount_(maxCount), generation_(nextGeneration()) {}

    // Appends one item; returns its index. Throws std::length_error when the
    // store already holds maxCount items. A failed append changes nothing.
    std::size_t append(std::string_view text) {
        requireRoom();
        ends_.push_back(std::uint64_t(bytes_.size()) + text.size());
        try {
            bytes_.append(text.data(), text.size());
        } catch (...) {
            ends_.pop_back();
            throw;
        }
        return ends_.size() - 1;
    }
    // Inserts one item before item index (at index count() it appends) and
    // returns index. Throws std::out_of_range past count(), std::length_error
    // when the store is full, std::bad_alloc when memory runs out; a throw
    // leaves the store as it was.
    std::size_t insert(std::size_t index, std::string_view text);
    // Both throw std::out_of_range for an index outside the list; replace
    // throws std::bad_alloc, leaving the store as it was, when memory runs out.
    void remove(std::size_t index);
    void replace(std::size_t index, std::string_view text);
    std::size_t count() const noexcept { return ends_.size(); }
    std::size_t maxCount() const noexcept { return maxCount_; }
    // The bytes of item index; valid until the store next changes.
    std::string_view text(std::size_t index) const noexcept {
        if (index >= ends_.size()) return {};
        const std::uint64_t from = begin(index);
        return std::string_view(bytes_.data() + from, ends_[index] - from);
    }
    void clear() noexcept;
    // The value kept with item index; 0 outside the list.
    std::uintptr_t data(std::size_t index) const noexcept { return data_.at(index); }
    // Throws std::out_of_range for an index outside the list and
    // std::bad_alloc when memory runs out, changing nothing.
    void setData(std::size_t index, std::uintptr_t value);
    // The items whose values take room (ItemData::heldCount).
    std::size_t dataHeldCount() const noexcept { return data_.heldCount(); }
    // A number that changes whenever an item already in the store changes or
    // moves (inserted, removed, replaced or cleared), not when one is
    // appended, and that no other store of the process had: equal numbers
    // mean the same texts at the same indexes, wherever they lie.
    std::uint64_t generation() const noexcept { return generation_; }

private:
    static std::uint64_t nextGeneration() noexcept;

    std::uint64_t begin(std::size_t index) const noexcept { return index == 0 ? 0 : ends_[index - 1]; }
    void requireRoom() const {
        if (ends_.size() >= maxCount_) refuseAsFull();
    }
    [[noreturn]] void refuseAsFull() const;

    GrowingArray<char> bytes_;
    GrowingOffsets ends_;
    ItemData data_;
    std::size_t maxCount_;
    std::uint64_t generation_;
};
