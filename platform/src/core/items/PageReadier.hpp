#pragma once

#include <cstddef>

// Makes pages of private anonymous memory ready to be written, faulted in
// and zeroed by the kernel, on a thread of its own: memory that is filled as
// fast as it can be is then found ready, and the zeroing of fresh pages,
// about half of what filling them costs, happens beside the filling. Only
// advice: where the thread cannot start or the kernel cannot populate pages
// (MADV_POPULATE_WRITE, Linux 5.14), pages are faulted in when first written,
// as always. Memory of any thread may be asked for; the thread starts at the
// first request.
namespace PageReadier {

// Asks for [begin, begin + bytes) to be made ready, after what was asked
// before. A request that finds too many waiting is dropped.
void ready(void* begin, std::size_t bytes) noexcept;

// Returns once nothing of [begin, begin + bytes) is being made ready or is
// still to be: before that memory is moved or unmapped.
void forget(const void* begin, std::size_t bytes) noexcept;

}  // namespace PageReadier
