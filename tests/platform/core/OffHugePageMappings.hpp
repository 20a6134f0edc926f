#pragma once

// While one lives, anonymous mappings of a huge page or more that this
// program asks the kernel to place, and those that mremap moves, land a page
// past a huge-page boundary, as a kernel that does not align them may place
// them (Linux before 6.7 never did; later ones align those of whole huge
// pages). The linker routes every mmap and mremap of the program through
// here (--wrap); otherwise they pass unchanged.
class OffHugePageMappings {
public:
    OffHugePageMappings();
    ~OffHugePageMappings();
    OffHugePageMappings(const OffHugePageMappings&) = delete;
    OffHugePageMappings& operator=(const OffHugePageMappings&) = delete;
};
