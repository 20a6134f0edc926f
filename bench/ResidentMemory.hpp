#pragma once

#include <cstddef>

// Bytes of the process that are in memory now (resident set, /proc/self/statm).
std::size_t residentBytes();

// The most bytes that were resident at once since the last resetPeakResident
// (VmHWM of /proc/self/status); 0 when the system does not say.
std::size_t peakResidentBytes();
// Starts the peak over from the bytes resident now (/proc/self/clear_refs).
void resetPeakResident();

// Gives freed heap memory back to the system, so that the resident figure
// taken next counts only what is still in use.
void releaseFreedMemory();

// Writes to every page of `bytes` of fresh memory (huge pages where the
// kernel has them) and frees it again, so that a load right after finds
// memory that the machine holds: a virtual machine hands memory that stays
// free for a few seconds back to its host (free page reporting), and the
// first touch of it again costs many times a touch of held memory.
void holdFreeMemory(std::size_t bytes);

// Bytes the system could give the process now without swapping
// (MemAvailable of /proc/meminfo); 0 when it does not say.
std::size_t availableMemory();
