/*
 * Puts 64-bit offsets together from their two parts, and cuts an item's text out of the shared
 * buffer between two neighbouring offsets. Pushing and popping keep both parts in step, so an
 * append that fails partway can be undone.
 */
#include "ItemStore.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

std::uint64_t GrowingOffsets::operator[](std::size_t index) const noexcept {
    const std::size_t* past = above4GiB_.data();
    // upper_bound counts the entries at or before index. For the offsets 5 and 4 GiB + 7,
    // above4GiB_ is {1}: index 0 gets high 0, index 1 gets high 1.
    const std::size_t high = above4GiB_.size() == 0 ? 0 : std::size_t(std::upper_bound(past, past + above4GiB_.size(), index) - past);
    return std::uint64_t(high) << 32 | low_[index];
}

void GrowingOffsets::pushPast4GiB(std::uint64_t offset) {
    const std::size_t index = low_.size();
    const std::size_t before = above4GiB_.size();
    try {
        // One item's text may span more than one further 4 GiB.
        while (above4GiB_.size() < (offset >> 32)) above4GiB_.push_back(index);
        low_.push_back(std::uint32_t(offset));
    } catch (...) {
        while (above4GiB_.size() > before) above4GiB_.pop_back();
        throw;
    }
}

void GrowingOffsets::pop_back() noexcept {
    // Needs at least one offset: with none, the subtraction would wrap around.
    const std::size_t last = low_.size() - 1;
    while (above4GiB_.size() > 0 && above4GiB_[above4GiB_.size() - 1] == last) above4GiB_.pop_back();
    low_.pop_back();
}

void GrowingOffsets::clear() noexcept {
    low_.clear();
    above4GiB_.clear();
}

void ItemStore::refuseAsFull() const {
    throw std::length_error("list box is full: it cannot hold more than " + std::to_string(maxCount_) + " items");
}

std::string_view ItemStore::text(std::size_t index) const noexcept {
    if (index >= ends_.size()) return {};
    const std::uint64_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(bytes_.data() + begin, ends_[index] - begin);
}

void ItemStore::clear() noexcept {
    bytes_.clear();
    ends_.clear();
}
