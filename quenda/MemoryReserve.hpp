#pragma once

#include <cstddef>

// Memory held back while the table fills, given back when the object goes:
// once the rows have taken all that the process may have, the window still
// has room to be shown. The pages are never touched, so they cost address
// space and commit charge, not memory. Where not all of it can be had, it
// holds as much as it can.
class MemoryReserve {
public:
    explicit MemoryReserve(std::size_t bytes) noexcept;
    ~MemoryReserve();
    MemoryReserve(const MemoryReserve&) = delete;
    MemoryReserve& operator=(const MemoryReserve&) = delete;

    std::size_t size() const noexcept { return bytes_; }

private:
    void* pages_ = nullptr;
    std::size_t bytes_ = 0;
};
