/*
 * Edits a list's texts in place. The insert, remove and replace methods check the index, reserve
 * what the offsets need, then change bytes and offsets together and take a new generation.
 */
#include "core/items/ItemStore.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

void requireItem(std::size_t index, std::size_t count) {
    if (index >= count)
        throw std::out_of_range("no item " + std::to_string(index) + " in a list of " + std::to_string(count) + " items");
}

}  // namespace

// The counter is shared by all stores, so two of them do not get the same number.
std::uint64_t ItemStore::nextGeneration() noexcept {
    static std::uint64_t last = 0;
    return ++last;
}

void ItemStore::refuseAsFull() const {
    throw std::length_error("list box is full: it cannot hold more than " + std::to_string(maxCount_) + " items");
}

std::size_t ItemStore::insert(std::size_t index, std::string_view text) {
    if (index == count()) return append(text);
    requireItem(index, count());
    requireRoom();
    // Room for the offsets first, so that nothing can fail once the bytes are in.
    ends_.reserve(count() + 1, std::uint64_t(bytes_.size()) + text.size());
    data_.reserveInsert(index);
    const std::uint64_t at = begin(index);
    // The last step that can throw, and it leaves the bytes as they were if it does.
    bytes_.insert(at, text.data(), text.size());
    // With ends 3 and 7, inserting 2 bytes at index 1 gives 3, 5 and 9.
    ends_.insert(index, at + text.size(), text.size());
    data_.inserted(index);
    generation_ = nextGeneration();
    return index;
}

void ItemStore::remove(std::size_t index) {
    requireItem(index, count());
    const std::uint64_t at = begin(index);
    const std::uint64_t length = ends_[index] - at;
    ends_.reserve(count(), bytes_.size());
    bytes_.erase(at, length);
    // The negated length wraps, and adding it modulo 2^64 subtracts: ends 3, 5 and 9 without index
    // 1 become 3 and 7.
    ends_.erase(index, -length);
    data_.removed(index);
    generation_ = nextGeneration();
}

void ItemStore::replace(std::size_t index, std::string_view text) {
    requireItem(index, count());
    const std::uint64_t at = begin(index);
    const std::uint64_t old = ends_[index] - at;
    ends_.reserve(count(), std::max<std::uint64_t>(bytes_.size(), bytes_.size() - old + text.size()));
    // Only the difference is inserted or erased, behind the bytes that are overwritten.
    if (text.size() > old) bytes_.insert(at + old, text.data() + old, text.size() - old);
    else bytes_.erase(at + text.size(), old - text.size());
    // Skipped when either text is empty, as the buffer may then have no memory.
    if (const std::uint64_t overwritten = std::min<std::uint64_t>(old, text.size()))
        std::memcpy(bytes_.data() + at, text.data(), overwritten);
    // Starts at index itself, because the replaced item's own end moves too.
    ends_.shift(index, text.size() - old);
    generation_ = nextGeneration();
}

void ItemStore::setData(std::size_t index, std::uintptr_t value) {
    requireItem(index, count());
    // The generation stays, since the texts and their indexes do.
    data_.set(index, value);
}

void ItemStore::clear() noexcept {
    bytes_.clear();
    ends_.clear();
    data_.clear();
    generation_ = nextGeneration();
}
