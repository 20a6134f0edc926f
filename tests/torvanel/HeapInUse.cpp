#include "HeapInUse.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers' runtime has it; GCC installs no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

std::size_t heapBytesInUse() { return __sanitizer_get_current_allocated_bytes(); }
#else
#include <malloc.h>

// Blocks of the arenas in use, and the large ones mapped on their own.
std::size_t heapBytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
#endif
