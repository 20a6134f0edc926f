/*
 * Handles offsets past 4 GiB and the edits in the middle, which all end in rewrite(). Appending
 * adds boundaries to above4GiB_, whereas an edit builds them anew in spare_ and swaps the two. The
 * edits are noexcept and rely on reserve() having been called first.
 */
#include "core/items/GrowingOffsets.hpp"

#include <algorithm>

std::uint64_t GrowingOffsets::past4GiB(std::size_t index) const noexcept {
    const std::size_t* past = above4GiB_.data();
    // Counts the boundaries at or before index, which is the offset's high half: with boundaries
    // 5, 5 and 9, index 8 gives 2 and index 9 gives 3.
    const std::size_t high = std::size_t(std::upper_bound(past, past + above4GiB_.size(), index) - past);
    return std::uint64_t(high) << 32 | low_[index];
}

void GrowingOffsets::pushPast4GiB(std::uint64_t offset) {
    const std::size_t index = low_.size();
    const std::size_t before = above4GiB_.size();
    try {
        // One item's text may span more than one further 4 GiB.
        while (above4GiB_.size() < (offset >> 32)) above4GiB_.push_back(index);
        // Pushed last, so that a failure here leaves just the boundaries to take back.
        low_.push_back(std::uint32_t(offset));
    } catch (...) {
        while (above4GiB_.size() > before) above4GiB_.pop_back();
        throw;
    }
}

void GrowingOffsets::pop_back() noexcept {
    // Boundaries at the last index must go too, or the next offset pushed there would be read as 4
    // GiB larger for each.
    const std::size_t last = low_.size() - 1;
    while (above4GiB_.size() > 0 && above4GiB_[above4GiB_.size() - 1] == last) above4GiB_.pop_back();
    low_.pop_back();
}

void GrowingOffsets::clear() noexcept {
    low_.clear();
    above4GiB_.clear();
    spare_.clear();
}

void GrowingOffsets::reserve(std::size_t count, std::uint64_t largest) {
    low_.reserve(count);
    const std::size_t boundaries = std::size_t(largest >> 32);
    above4GiB_.reserve(boundaries);
    // As large as above4GiB_, since each edit fills it and then makes it the live list.
    spare_.reserve(boundaries);
}

void GrowingOffsets::insert(std::size_t index, std::uint64_t value, std::uint64_t delta) noexcept {
    const std::uint32_t low = std::uint32_t(value);
    low_.insert(index, &low, 1);  // within the room reserved: cannot throw
    rewrite(index, -1, delta, &value);
}

void GrowingOffsets::erase(std::size_t index, std::uint64_t delta) noexcept {
    low_.erase(index, 1);
    rewrite(index, 1, delta, nullptr);
}

void GrowingOffsets::shift(std::size_t from, std::uint64_t delta) noexcept { rewrite(from, 0, delta, nullptr); }

void GrowingOffsets::rewrite(std::size_t from, std::ptrdiff_t moved, std::uint64_t delta, const std::uint64_t* placed) noexcept {
    const std::size_t* old = above4GiB_.data();
    const std::size_t oldCount = above4GiB_.size();
    spare_.truncate();
    std::size_t b = 0;
    for (; b < oldCount && old[b] < from; ++b) spare_.push_back(old[b]);
    std::uint32_t* low = low_.data();
    for (std::size_t i = from, n = low_.size(); i < n; ++i) {
        std::uint64_t value;
        if (placed && i == from) {
            value = *placed;
        } else {
            // low_ has already been moved by the edit, but old still holds the indexes from
            // before: after an insert at 2, the offset now at 3 is looked up as 2.
            const std::size_t oldIndex = std::size_t(std::ptrdiff_t(i) + moved);
            while (b < oldCount && old[b] <= oldIndex) ++b;
            value = (std::uint64_t(b) << 32 | low[i]) + delta;
        }
        while (spare_.size() < (value >> 32)) spare_.push_back(i);
        low[i] = std::uint32_t(value);
    }
    above4GiB_.swap(spare_);
}
