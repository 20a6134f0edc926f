#include "MemoryReserve.hpp"

#include <sys/mman.h>

namespace {

constexpr std::size_t smallest = std::size_t(1) << 20;

}  // namespace

MemoryReserve::MemoryReserve(std::size_t bytes) noexcept {
    for (; bytes >= smallest; bytes /= 2) {
        // Writable and private, so that a kernel that refuses to overcommit
        // counts it, as it counts the rows' own memory.
        void* pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages != MAP_FAILED) {
            pages_ = pages;
            bytes_ = bytes;
            return;
        }
    }
}

MemoryReserve::~MemoryReserve() {
    if (pages_) ::munmap(pages_, bytes_);
}
