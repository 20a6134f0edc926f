#pragma once

#include "core/items/GrowingArray.hpp"

#include <cstddef>
#include <cstdint>

// Offsets in ascending order, four bytes each however large they get: the
// low 32 bits of every offset, and for each further 4 GiB the index of the
// first offset that lies in it (few, or none below 4 GiB). An offset is its
// low bits plus 4 GiB for every such index at or before it.
//
// Appending costs one four-byte write. An edit moves the offsets behind it
// and rewrites them, after reserve() has made sure that it cannot fail.
class GrowingOffsets {
public:
    std::size_t size() const noexcept { return low_.size(); }
    // Inline below 4 GiB: reading rows one after the other costs a load each.
    std::uint64_t operator[](std::size_t index) const noexcept {
        return above4GiB_.size() == 0 ? low_[index] : past4GiB(index);
    }

    // offset is no smaller than the last one. Leaves the offsets as they
    // were when it throws.
    void push_back(std::uint64_t offset) {
        if ((offset >> 32) == above4GiB_.size()) low_.push_back(std::uint32_t(offset));
        else pushPast4GiB(offset);
    }
    void pop_back() noexcept;
    void clear() noexcept;

    // Room for `count` offsets up to `largest`, so that the edits below
    // cannot throw while they stay within it.
    void reserve(std::size_t count, std::uint64_t largest);
    // Inserts value before index and adds delta (modulo 2^64) to the offsets
    // behind it; the offsets stay ascending.
    void insert(std::size_t index, std::uint64_t value, std::uint64_t delta) noexcept;
    // Removes the offset at index and adds delta to the offsets behind it.
    void erase(std::size_t index, std::uint64_t delta) noexcept;
    // Adds delta to the offsets from `from` on.
    void shift(std::size_t from, std::uint64_t delta) noexcept;

private:
    std::uint64_t past4GiB(std::size_t index) const noexcept;
    void pushPast4GiB(std::uint64_t offset);
    // Writes the offsets from `from` on again, each its old value plus
    // delta, the old one read `moved` places behind (-1, 0 or 1), and the
    // boundaries with them; placed, if any, is written at `from` as it is.
    void rewrite(std::size_t from, std::ptrdiff_t moved, std::uint64_t delta, const std::uint64_t* placed) noexcept;

    GrowingArray<std::uint32_t> low_;
    GrowingArray<std::size_t> above4GiB_;
    GrowingArray<std::size_t> spare_;  // where an edit writes the boundaries anew
};
