#pragma once

#include "core/items/GrowingArray.hpp"

#include <cstddef>
#include <cstdint>

// A value of pointer size for each item of a store, 0 until the program
// gives it another. Only the items up to the last one that was given a value
// take room, eight bytes each: a list whose program sets none pays nothing
// for them, and appending an item costs nothing here.
//
// The store keeps it in step with its items: an inserted item starts at 0,
// a removed item's value goes with it.
class ItemData {
public:
    std::uintptr_t at(std::size_t index) const noexcept { return index < values_.size() ? values_[index] : 0; }
    // Gives item index the value. Throws std::bad_alloc, changing nothing,
    // when memory runs out.
    void set(std::size_t index, std::uintptr_t value);

    // Room for one more value, so that inserted() cannot throw.
    void reserveInsert(std::size_t index) {
        if (index < values_.size()) values_.reserve(values_.size() + 1);
    }
    // An item was inserted before item index, after reserveInsert(index).
    void inserted(std::size_t index) noexcept;
    void removed(std::size_t index) noexcept {
        if (index < values_.size()) values_.erase(index, 1);
    }
    void clear() noexcept { values_.clear(); }

    // The items that take room: those up to the last one given a value.
    std::size_t heldCount() const noexcept { return values_.size(); }

private:
    GrowingArray<std::uintptr_t> values_;
};
