#include "core/items/MappedMemory.hpp"

#include "core/items/PageReadier.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace {

constexpr std::size_t firstCapacity = std::size_t(64) << 10;
constexpr std::size_t hugePage = MappedMemory::hugePage;
// Pages made ready ahead of the filling: a share of what is filled, in
// whole huge pages, so that what is ready and never filled stays a small
// part of the memory (none below 32 MiB, one page up to 256 MiB), and
// enough that a thread that makes them ready and waits a few milliseconds
// for a core keeps ahead.
constexpr std::size_t leastFilled = std::size_t(32) << 20;
constexpr std::size_t readiedShare = 64;
constexpr std::size_t mostReadied = 8 * hugePage;

// An inaccessible range of `bytes` that starts on a huge-page boundary, for
// a mapping to be put in its place; MAP_FAILED when there is none.
void* alignedRange(std::size_t bytes) {
    if (bytes > std::size_t(-1) - hugePage) return MAP_FAILED;
    void* area = ::mmap(nullptr, bytes + hugePage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (area == MAP_FAILED) return MAP_FAILED;
    const auto start = reinterpret_cast<std::uintptr_t>(area);
    const std::uintptr_t aligned = (start + hugePage - 1) & ~(hugePage - 1);
    if (aligned > start) ::munmap(area, aligned - start);
    const std::uintptr_t end = start + bytes + hugePage;
    if (end > aligned + bytes) ::munmap(reinterpret_cast<void*>(aligned + bytes), end - aligned - bytes);
    return reinterpret_cast<void*>(aligned);
}

// A mapping of `bytes` (a power of two of at least 2 MiB) on a huge-page
// boundary holding what `old` held: grown in place where the addresses
// after it are free, else moved by its page tables.
void* hugePageMapping(void* old, std::size_t oldBytes, std::size_t bytes) {
    if (old && oldBytes >= hugePage) {
        void* grown = ::mremap(old, oldBytes, bytes, 0);
        if (grown != MAP_FAILED) return grown;
    }
    void* target = alignedRange(bytes);
    if (target == MAP_FAILED) return MAP_FAILED;
    void* placed = old ? ::mremap(old, oldBytes, bytes, MREMAP_MAYMOVE | MREMAP_FIXED, target)
                       : ::mmap(target, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (placed == MAP_FAILED) ::munmap(target, bytes);
    return placed;
}

}  // namespace

MappedMemory::~MappedMemory() { release(); }

void MappedMemory::reserve(std::size_t bytes) {
    if (bytes <= capacity_) return;
    std::size_t grown = capacity_ == 0 ? firstCapacity : capacity_;
    while (grown < bytes) {
        if (grown > std::size_t(-1) / 2) throw std::bad_alloc();
        grown *= 2;
    }
    if (data_) PageReadier::forget(data_, capacity_);
    void* moved;
    if (grown < hugePage) {
        moved = data_ ? ::mremap(data_, capacity_, grown, MREMAP_MAYMOVE)
                      : ::mmap(nullptr, grown, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    } else {
        moved = hugePageMapping(data_, capacity_, grown);
        // Only advice: without it the kernel still gives small pages.
        if (moved != MAP_FAILED) ::madvise(moved, grown, MADV_HUGEPAGE);
    }
    if (moved == MAP_FAILED) throw std::bad_alloc();
    data_ = moved;
    capacity_ = grown;
}

void MappedMemory::readyPagesAfter(std::size_t used) noexcept {
    const std::size_t next = (used + hugePage - 1) & ~(hugePage - 1);
    if (used < leastFilled) return;
    const std::size_t ahead = std::clamp((used / readiedShare) & ~(hugePage - 1), hugePage, mostReadied);
    const std::size_t from = std::max(next, readiedTo_);
    const std::size_t to = std::min(capacity_, next + ahead);
    if (capacity_ < hugePage || from >= to) return;
    PageReadier::ready(static_cast<char*>(data_) + from, to - from);
    readiedTo_ = to;
}

void MappedMemory::release() noexcept {
    if (data_) {
        PageReadier::forget(data_, capacity_);
        ::munmap(data_, capacity_);
    }
    readiedTo_ = 0;
    data_ = nullptr;
    capacity_ = 0;
}
