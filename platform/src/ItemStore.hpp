#pragma once

#include "GrowingArray.hpp"

#include <platform/Export.hpp>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Offsets that only grow, four bytes each however large they get: the low
// 32 bits of every offset, and for each further 4 GiB the index of the first
// offset that lies in it (few, or none below 4 GiB). An offset is its low
// bits plus 4 GiB for every such index at or before it.
class PLATFORM_EXPORT GrowingOffsets {
public:
    std::size_t size() const noexcept { return low_.size(); }
    std::uint64_t operator[](std::size_t index) const noexcept;

    // offset is no smaller than the last one. Leaves the offsets as they
    // were when it throws.
    void push_back(std::uint64_t offset) {
        if ((offset >> 32) == above4GiB_.size()) low_.push_back(std::uint32_t(offset));
        else pushPast4GiB(offset);
    }
    void pop_back() noexcept;
    void clear() noexcept;

private:
    void pushPast4GiB(std::uint64_t offset);

    GrowingArray<std::uint32_t> low_;
    GrowingArray<std::size_t> above4GiB_;
};

// The texts of a list box's items: every item's bytes in one growing buffer
// and the offset where each ends (GrowingOffsets), so a row costs four bytes
// beside its text, which may exceed 4 GiB. Both grow without copying what
// they hold (GrowingArray): filling the store costs only the bytes added.
class PLATFORM_EXPORT ItemStore {
public:
    // The view addresses rows with an int.
    static constexpr std::size_t viewLimit = INT_MAX;

    explicit ItemStore(std::size_t maxCount = viewLimit) : maxCount_(maxCount) {}

    // Appends one item; returns its index. Throws std::length_error when the
    // store already holds maxCount items. A failed append changes nothing.
    std::size_t append(std::string_view text) {
        if (ends_.size() >= maxCount_) refuseAsFull();
        ends_.push_back(std::uint64_t(bytes_.size()) + text.size());
        try {
            bytes_.append(text.data(), text.size());
        } catch (...) {
            ends_.pop_back();
            throw;
        }
        return ends_.size() - 1;
    }
    std::size_t count() const noexcept { return ends_.size(); }
    std::size_t maxCount() const noexcept { return maxCount_; }
    // The bytes of item index; valid until the store next changes.
    std::string_view text(std::size_t index) const noexcept;
    void clear() noexcept;

private:
    [[noreturn]] void refuseAsFull() const;

    GrowingArray<char> bytes_;
    GrowingOffsets ends_;
    std::size_t maxCount_;
};
