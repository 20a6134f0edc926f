/*
 * Takes the place of mmap and mremap in the program, so that large mappings can be made to start
 * off a huge-page boundary. A flag, set and cleared by the life of an OffHugePageMappings,
 * switches this on; offBoundary then reserves a fitting range, and the wrappers put the mapping
 * over it.
 */
#include "OffHugePageMappings.hpp"

#include <atomic>
#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include <sys/mman.h>
#include <sys/types.h>

extern "C" {
void* __real_mmap(void* address, std::size_t bytes, int protection, int flags, int descriptor, off_t offset);
void* __real_mremap(void* old, std::size_t oldBytes, std::size_t bytes, int flags, ...);
void* __wrap_mmap(void* address, std::size_t bytes, int protection, int flags, int descriptor, off_t offset);
void* __wrap_mremap(void* old, std::size_t oldBytes, std::size_t bytes, int flags, ...);
}

namespace {

constexpr std::size_t hugePage = std::size_t(2) << 20;
constexpr std::size_t page = 4096;

std::atomic<bool> offHugePages{false};

// A reserved range of `bytes` that starts a page past a huge-page boundary,
// for a mapping to take its place; none when there is no room.
void* offBoundary(std::size_t bytes) {
    // The two extra huge pages leave room to round the start up and add a page.
    void* room = __real_mmap(nullptr, bytes + 2 * hugePage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) return nullptr;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(room);
    // A start of 0x7f0000123000 rounds up to 0x7f0000200000 and gives 0x7f0000201000.
    const std::uintptr_t at = ((start + hugePage - 1) & ~(hugePage - 1)) + page;
    ::munmap(room, bytes + 2 * hugePage);
    // The range was just unmapped, so another thread may have taken it: NOREPLACE then fails
    // instead of overwriting that mapping.
    void* reserved = __real_mmap(reinterpret_cast<void*>(at), bytes, PROT_NONE,
                                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE, -1, 0);
    return reserved == MAP_FAILED ? nullptr : reserved;
}

}  // namespace

OffHugePageMappings::OffHugePageMappings() { offHugePages = true; }

OffHugePageMappings::~OffHugePageMappings() { offHugePages = false; }

void* __wrap_mmap(void* address, std::size_t bytes, int protection, int flags, int descriptor, off_t offset) {
    if (offHugePages && address == nullptr && (flags & MAP_ANONYMOUS) && bytes >= hugePage)
        if (void* at = offBoundary(bytes)) return __real_mmap(at, bytes, protection, flags | MAP_FIXED, descriptor, offset);
    return __real_mmap(address, bytes, protection, flags, descriptor, offset);
}

void* __wrap_mremap(void* old, std::size_t oldBytes, std::size_t bytes, int flags, ...) {
    // The fifth argument is passed with this flag, so it is read only here.
    if (flags & MREMAP_FIXED) {
        va_list rest;
        va_start(rest, flags);
        void* target = va_arg(rest, void*);
        va_end(rest);
        return __real_mremap(old, oldBytes, bytes, flags, target);
    }
    if (offHugePages && (flags & MREMAP_MAYMOVE) && bytes >= hugePage) {
        // Without MAYMOVE this grows in place or fails, leaving the old mapping as it was.
        void* grown = __real_mremap(old, oldBytes, bytes, 0);
        if (grown != MAP_FAILED) return grown;
        if (void* at = offBoundary(bytes)) {
            void* moved = __real_mremap(old, oldBytes, bytes, flags | MREMAP_FIXED, at);
            // A failed move leaves the reservation unused, so it is given back.
            if (moved == MAP_FAILED) ::munmap(at, bytes);
            return moved;
        }
    }
    return __real_mremap(old, oldBytes, bytes, flags);
}
