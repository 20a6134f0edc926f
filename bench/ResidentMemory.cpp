/*
 * Reads memory figures from /proc and prompts the kernel and the allocator around a measurement.
 * The readers open their file anew on each call and give 0 when it cannot be opened or parsed, so
 * 0 stands for unknown. Order matters for the peak: resetPeakResident goes before the measured
 * work, peakResidentBytes after it.
 */
#include "ResidentMemory.hpp"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

// The value in kB of the line of a /proc file that starts with key, in bytes.
std::size_t kibibytesField(const char* path, const char* key) {
    std::FILE* file = std::fopen(path, "r");
    if (!file) return 0;
    char line[256];
    std::size_t bytes = 0;
    const std::size_t keyLength = std::strlen(key);
    while (std::fgets(line, sizeof line, file)) {
        unsigned long long kib = 0;
        // The key carries its colon, and %llu skips the blanks after it: "VmHWM:   2048 kB" gives
        // 2048, shifted to 2097152 bytes.
        if (std::strncmp(line, key, keyLength) == 0 && std::sscanf(line + keyLength, "%llu", &kib) == 1) {
            bytes = std::size_t(kib) << 10;
            break;
        }
    }
    std::fclose(file);
    return bytes;
}

}  // namespace

std::size_t residentBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    unsigned long size = 0, resident = 0;
    const int read = std::fscanf(statm, "%lu %lu", &size, &resident);
    std::fclose(statm);
    // statm counts pages: 500 resident pages of 4096 bytes are 2048000 bytes.
    return read == 2 ? std::size_t(resident) * std::size_t(sysconf(_SC_PAGESIZE)) : 0;
}

std::size_t peakResidentBytes() { return kibibytesField("/proc/self/status", "VmHWM:"); }

void resetPeakResident() {
    if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

void releaseFreedMemory() { malloc_trim(0); }

std::size_t availableMemory() { return kibibytesField("/proc/meminfo", "MemAvailable:"); }

void holdFreeMemory(std::size_t bytes) {
    if (bytes == 0) return;
    void* area = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (area == MAP_FAILED) return;
    ::madvise(area, bytes, MADV_HUGEPAGE);
    auto* page = static_cast<volatile char*>(area);
    const std::size_t pageSize = std::size_t(sysconf(_SC_PAGESIZE));
    // One write a page makes the kernel supply it; volatile keeps the compiler from dropping the
    // writes.
    for (std::size_t at = 0; at < bytes; at += pageSize) page[at] = 1;
    ::munmap(area, bytes);
}
