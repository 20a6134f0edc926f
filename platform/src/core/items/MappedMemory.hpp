#pragma once

#include <cstddef>
#include <utility>

// Memory for an array that only grows: an anonymous mapping that the kernel
// extends, or moves by its page tables (mremap), so growing never copies the
// contents, and a page takes memory only once it is written. Capacity starts
// at 64 KiB and doubles. From 2 MiB on, the mapping starts on a huge-page
// boundary and asks for huge pages: where the kernel has them, it fills
// 2 MiB with one fault instead of 512, and moves them whole when it grows.
// Throws std::bad_alloc when nothing can be mapped.
//
// Memory that is filled from its start on can have the huge pages after the
// one being written made ready beside the filling (PageReadier), so that the
// filling finds them zeroed and in place: from 32 MiB filled on, a
// sixty-fourth of what is filled, in whole huge pages, one to eight.
class MappedMemory {
public:
    static constexpr std::size_t hugePage = std::size_t(2) << 20;

    // Whether filling from `before` bytes to `after` writes into another huge page.
    static bool entersAnotherHugePage(std::size_t before, std::size_t after) noexcept {
        return (before + hugePage - 1) / hugePage != (after + hugePage - 1) / hugePage;
    }

    MappedMemory() = default;
    ~MappedMemory();
    MappedMemory(const MappedMemory&) = delete;
    MappedMemory& operator=(const MappedMemory&) = delete;

    void* data() const noexcept { return data_; }
    std::size_t capacity() const noexcept { return capacity_; }
    // Makes room for at least `bytes` bytes, keeping what is there.
    void reserve(std::size_t bytes);
    // The first `used` bytes are written or being written: asks for the huge
    // pages that follow them to be made ready, as far as the capacity goes.
    void readyPagesAfter(std::size_t used) noexcept;
    // Gives all of it back.
    void release() noexcept;
    void swap(MappedMemory& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(capacity_, other.capacity_);
        std::swap(readiedTo_, other.readiedTo_);
    }

private:
    void* data_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t readiedTo_ = 0;  // the end of the pages asked to be made ready
};
