#pragma once

#include <cstddef>

// Bytes of the process that are in memory now (resident set, /proc/self/statm).
std::size_t residentBytes();

// Gives freed heap memory back to the system, so that the resident figure
// taken next counts only what is still in use.
void releaseFreedMemory();
