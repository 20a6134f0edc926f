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
class MappedMemory {
public:
    MappedMemory() = default;
    ~MappedMemory();
    MappedMemory(const MappedMemory&) = delete;
    MappedMemory& operator=(const MappedMemory&) = delete;

    void* data() const noexcept { return data_; }
    std::size_t capacity() const noexcept { return capacity_; }
    // Makes room for at least `bytes` bytes, keeping what is there.
    void reserve(std::size_t bytes);
    // Gives all of it back.
    void release() noexcept;
    void swap(MappedMemory& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(capacity_, other.capacity_);
    }

private:
    void* data_ = nullptr;
    std::size_t capacity_ = 0;
};
