#include "core/items/MappedMemory.hpp"

#include <sys/mman.h>

#include <new>

namespace {

constexpr std::size_t firstCapacity = std::size_t(64) << 10;

}  // namespace

MappedMemory::~MappedMemory() { release(); }

void MappedMemory::reserve(std::size_t bytes) {
    if (bytes <= capacity_) return;
    std::size_t grown = capacity_ == 0 ? firstCapacity : capacity_;
    while (grown < bytes) {
        if (grown > std::size_t(-1) / 2) throw std::bad_alloc();
        grown *= 2;
    }
    void* moved = data_ ? ::mremap(data_, capacity_, grown, MREMAP_MAYMOVE)
                        : ::mmap(nullptr, grown, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (moved == MAP_FAILED) throw std::bad_alloc();
    data_ = moved;
    capacity_ = grown;
}

void MappedMemory::release() noexcept {
    if (data_) ::munmap(data_, capacity_);
    data_ = nullptr;
    capacity_ = 0;
}
