#include "core/items/ItemData.hpp"

void ItemData::set(std::size_t index, std::uintptr_t value) {
    if (index < values_.size()) {
        values_.data()[index] = value;
        return;
    }
    // A 0 past the held items is what they answer already.
    if (value == 0) return;
    values_.reserve(index + 1);
    values_.appendCopies(0, index - values_.size());
    values_.push_back(value);
}

void ItemData::inserted(std::size_t index) noexcept {
    if (index >= values_.size()) return;
    const std::uintptr_t zero = 0;
    values_.insert(index, &zero, 1);
}
