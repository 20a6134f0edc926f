/*
 * Loads a file of lines in the barest ways, to serve as baselines: read into anonymous memory and
 * scanned for newlines, on one thread or on several, or merely mapped and counted. Both loaders
 * size their buffers from the file's size at opening, before any byte is read. A recorded end is
 * the position of the line's newline, so the text of a line stops just before it and the next line
 * starts one past it.
 */
#include "LoadLimits.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t hugePage = std::size_t(2) << 20;

struct OpenFile {
    int descriptor;
    std::size_t size;

    explicit OpenFile(const char* path) : descriptor(::open(path, O_RDONLY | O_CLOEXEC)) {
        struct stat status {};
        if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
            // A destructor does not run for an object whose constructor throws, so a descriptor
            // that opened but could not be examined is closed here.
            if (descriptor >= 0) ::close(descriptor);
            throw std::runtime_error(std::string("cannot read ") + path);
        }
        size = std::size_t(status.st_size);
    }
    ~OpenFile() { ::close(descriptor); }
};

// Records where each line of [from, to) of the file's bytes ends; the last
// line of the file counts without its '\n' too.
template <typename End>
std::size_t scanLineEnds(const char* bytes, std::size_t from, std::size_t to, std::size_t size, End* ends) {
    const char* end = bytes + to;
    std::size_t count = 0;
    for (const char* at = bytes + from; at < end;) {
        const void* found = std::memchr(at, '\n', std::size_t(end - at));
        if (!found) {
            // A stretch that stops short of the file's end leaves its unfinished line to the next
            // stretch, whose scan meets the newline. For the whole file "ab\ncd" the ends are 2
            // and 5.
            if (to == size) ends[count++] = End(size);  // the last line, without its '\n'
            break;
        }
        at = static_cast<const char*>(found) + 1;
        ends[count++] = End(at - bytes - 1);
    }
    return count;
}

template <typename End>
std::size_t scanLineEnds(const char* bytes, std::size_t size, End* ends) {
    return scanLineEnds(bytes, 0, size, size, ends);
}

// Reads [from, to) of the file into the same place of bytes; how many it read.
std::size_t readStretch(int descriptor, char* bytes, std::size_t from, std::size_t to) {
    std::size_t at = from;
    while (at < to) {
        // pread takes its own offset and leaves the descriptor's position alone, so several
        // threads can share one descriptor. It may return less than asked, hence the loop.
        const ssize_t n = ::pread(descriptor, bytes + at, to - at, off_t(at));
        if (n <= 0) break;
        at += std::size_t(n);
    }
    return at - from;
}

}  // namespace

HugePageBuffer::HugePageBuffer(std::size_t bytes) {
    // Mapped a huge page larger and trimmed, so that it starts on one.
    const std::size_t rounded = (bytes / hugePage + 1) * hugePage;
    // The length is never zero, which mmap would refuse: zero bytes still get one huge page, and
    // an exact multiple gets one more than it needs.
    void* area = ::mmap(nullptr, rounded + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (area == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(area);
    // An area starting at 5 MiB is aligned up to 6 MiB: 1 MiB is unmapped in front and the other 1
    // MiB of the extra huge page behind.
    const std::uintptr_t aligned = (start + hugePage - 1) & ~(hugePage - 1);
    if (aligned > start) ::munmap(area, aligned - start);
    const std::uintptr_t tail = aligned + rounded;
    if (start + rounded + hugePage > tail) ::munmap(reinterpret_cast<void*>(tail), start + rounded + hugePage - tail);
    data_ = reinterpret_cast<char*>(aligned);
    mapped_ = rounded;
    ::madvise(data_, mapped_, MADV_HUGEPAGE);
}

HugePageBuffer::~HugePageBuffer() {
    if (data_) ::munmap(data_, mapped_);
}

HugePageBuffer::HugePageBuffer(HugePageBuffer&& other) noexcept : data_(other.data_), mapped_(other.mapped_) {
    // Leaves the source with nothing to unmap, so that the mapping keeps a single owner.
    other.data_ = nullptr;
    other.mapped_ = 0;
}

LoadedLines LoadedLines::atPhysicalLimit(const char* path) {
    const OpenFile file(path);
    // An end can equal the file's size, and 4 GiB is the first value that 32 bits cannot hold.
    const bool wide = file.size >= (std::size_t(1) << 32);
    // Room for a line a byte; only the entries written take memory.
    LoadedLines loaded{HugePageBuffer(file.size), HugePageBuffer((file.size + 1) * (wide ? 8 : 4))};
    while (loaded.size < file.size) {
        // Linux transfers at most about 2 GiB in one read, so a larger file needs several rounds.
        const ssize_t n = ::read(file.descriptor, loaded.bytes.data() + loaded.size, file.size - loaded.size);
        if (n <= 0) break;
        loaded.size += std::size_t(n);
    }
    loaded.lines = wide ? scanLineEnds(loaded.bytes.data(), loaded.size, reinterpret_cast<std::uint64_t*>(loaded.lineEnds.data()))
                        : scanLineEnds(loaded.bytes.data(), loaded.size, reinterpret_cast<std::uint32_t*>(loaded.lineEnds.data()));
    return loaded;
}

LoadedLines LoadedLines::atPhysicalLimitOn(const char* path, std::size_t threads) {
    const OpenFile file(path);
    const bool wide = file.size >= (std::size_t(1) << 32);
    // A line a byte at most: the stretch of the index from a stretch's first
    // byte on has room for all of its lines.
    LoadedLines loaded{HugePageBuffer(file.size), HugePageBuffer((file.size + 1) * (wide ? 8 : 4))};
    threads = std::max<std::size_t>(threads, 1);
    // Stretches of whole huge pages, so that no page is filled by two threads.
    const std::size_t stretch = ((file.size / threads) / hugePage + 1) * hugePage;
    std::vector<std::size_t> read(threads), lines(threads);
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < threads; ++t) {
        // The thread number is captured by value because the loop goes on changing it; the rest is
        // shared by reference and must outlive the joins below.
        workers.emplace_back([&, t] {
            const std::size_t from = std::min(file.size, t * stretch);
            const std::size_t to = std::min(file.size, from + stretch);
            read[t] = readStretch(file.descriptor, loaded.bytes.data(), from, to);
            // Entries start at the index of the stretch's first byte, so the index has gaps
            // between threads and cannot be walked as one run of ends.
            lines[t] = wide ? scanLineEnds(loaded.bytes.data(), from, to, file.size,
                                           reinterpret_cast<std::uint64_t*>(loaded.lineEnds.data()) + from)
                            : scanLineEnds(loaded.bytes.data(), from, to, file.size,
                                           reinterpret_cast<std::uint32_t*>(loaded.lineEnds.data()) + from);
        });
    }
    for (std::thread& worker : workers) worker.join();
    // The totals are summed after the joins, since each worker fills just its own slot, without a
    // lock.
    for (std::size_t t = 0; t < threads; ++t) {
        loaded.size += read[t];
        loaded.lines += lines[t];
    }
    return loaded;
}

std::size_t countMappedLines(const char* path) {
    const OpenFile file(path);
    // mmap refuses a length of zero, so an empty file is answered before it.
    if (file.size == 0) return 0;
    void* mapped = ::mmap(nullptr, file.size, PROT_READ, MAP_PRIVATE, file.descriptor, 0);
    if (mapped == MAP_FAILED) throw std::runtime_error(std::string("cannot map ") + path);
    const char* at = static_cast<const char*>(mapped);
    const char* end = at + file.size;
    std::size_t lines = 0;
    while (const void* found = std::memchr(at, '\n', std::size_t(end - at))) {
        ++lines;
        at = static_cast<const char*>(found) + 1;
    }
    // Bytes after the last newline count as a line too: "a\nb" has two.
    if (at < end) ++lines;
    ::munmap(mapped, file.size);
    return lines;
}
