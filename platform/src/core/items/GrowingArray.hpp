#pragma once

#include "core/items/MappedMemory.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

// An array of trivially copyable values that grows at its end without ever
// copying what it holds (MappedMemory), so filling it costs only the values
// written, and its memory is what they take, rounded up to a page, and the
// huge pages after them that appending has made ready.
template <typename T>
class GrowingArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    std::size_t size() const noexcept { return size_; }
    const T* data() const noexcept { return static_cast<const T*>(memory_.data()); }
    T* data() noexcept { return static_cast<T*>(memory_.data()); }
    T operator[](std::size_t index) const noexcept { return data()[index]; }

    // Both leave the array as it was when they throw.
    void push_back(T value) { append(&value, 1); }
    void append(const T* values, std::size_t count) {
        if (count == 0) return;
        if (memory_.capacity() / sizeof(T) - size_ < count) {
            if (count > std::size_t(-1) / sizeof(T) - size_) throw std::bad_alloc();
            memory_.reserve((size_ + count) * sizeof(T));
        }
        std::memcpy(static_cast<T*>(memory_.data()) + size_, values, count * sizeof(T));
        const std::size_t before = size_ * sizeof(T);
        size_ += count;
        const std::size_t after = size_ * sizeof(T);
        if (MappedMemory::entersAnotherHugePage(before, after)) memory_.readyPagesAfter(after);
    }
    // count copies of value.
    void appendCopies(T value, std::size_t count) {
        if (count == 0) return;
        if (count > std::size_t(-1) / sizeof(T) - size_) throw std::bad_alloc();
        reserve(size_ + count);
        std::fill_n(data() + size_, count, value);
        size_ += count;
    }
    void pop_back() noexcept { --size_; }

    // Room for `total` values, so that growing to that many cannot throw.
    void reserve(std::size_t total) {
        if (total > std::size_t(-1) / sizeof(T)) throw std::bad_alloc();
        memory_.reserve(total * sizeof(T));
    }
    // Inserts count values before index, moving the values behind it up: the
    // time it takes grows with them. values must not lie in the array. Leaves
    // the array as it was when it throws.
    void insert(std::size_t index, const T* values, std::size_t count) {
        if (count == 0) return;  // an array without memory has no data() to move
        if (count > std::size_t(-1) / sizeof(T) - size_) throw std::bad_alloc();
        reserve(size_ + count);
        T* at = data() + index;
        std::memmove(at + count, at, (size_ - index) * sizeof(T));
        std::memcpy(at, values, count * sizeof(T));
        size_ += count;
    }
    // Removes count values from index on, moving the values behind them down;
    // the memory stays the array's.
    void erase(std::size_t index, std::size_t count) noexcept {
        if (count == 0) return;
        T* at = data() + index;
        std::memmove(at, at + count, (size_ - index - count) * sizeof(T));
        size_ -= count;
    }
    // Empties the array and gives its memory back.
    void clear() noexcept {
        memory_.release();
        size_ = 0;
    }
    // Empties the array and keeps its memory, so that refilling it to its
    // capacity cannot throw.
    void truncate() noexcept { size_ = 0; }
    void swap(GrowingArray& other) noexcept {
        memory_.swap(other.memory_);
        std::swap(size_, other.size_);
    }

private:
    MappedMemory memory_;
    std::size_t size_ = 0;
};
