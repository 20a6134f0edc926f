#pragma once

#include <cstddef>

// The bytes the program has allocated and not yet freed, by the allocator's
// own count: the sanitizers' allocator under AddressSanitizer, glibc's else.
std::size_t heapBytesInUse();
