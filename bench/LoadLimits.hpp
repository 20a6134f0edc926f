#pragma once

#include <cstddef>

// The limits of loading a file of lines, for the viewer's load to be set
// against: what no load that keeps every line's bytes can beat.

// An anonymous mapping aligned to a huge page and advised for them, so the
// kernel fills it with one fault and one zeroed page a 2 MiB where it can.
// Only the pages written take memory.
class HugePageBuffer {
public:
    explicit HugePageBuffer(std::size_t bytes);
    ~HugePageBuffer();
    HugePageBuffer(HugePageBuffer&& other) noexcept;
    HugePageBuffer(const HugePageBuffer&) = delete;
    HugePageBuffer& operator=(const HugePageBuffer&) = delete;

    char* data() const noexcept { return data_; }

private:
    char* data_ = nullptr;
    std::size_t mapped_ = 0;
};

// The physical limit: one read of the whole file into a huge-page buffer
// and a memchr scan that records where each line ends, four bytes a line
// (eight in a file of 4 GiB or more) in another.
struct LoadedLines {
    HugePageBuffer bytes;
    HugePageBuffer lineEnds;
    std::size_t size = 0;
    std::size_t lines = 0;

    static LoadedLines atPhysicalLimit(const char* path);
    // The same on `threads` threads at once, each reading and scanning a
    // stretch of the file of its own, into its own stretch of the index;
    // more than one thread can do, as more than one thread loads the viewer.
    static LoadedLines atPhysicalLimitOn(const char* path, std::size_t threads);
};

// Less than a load: the file mapped and its lines counted with memchr, in
// place, nothing kept.
std::size_t countMappedLines(const char* path);
