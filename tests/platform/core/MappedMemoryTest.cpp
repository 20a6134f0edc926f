#include "core/items/MappedMemory.hpp"

#include "OffHugePageMappings.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t hugePage = std::size_t(2) << 20;

std::uintptr_t addressOf(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }

// A huge page can only back a mapping that starts on its boundary: growing,
// in place or moved, must keep the start there and the bytes in it, also
// where the kernel would place the mapping off one.
TEST(MappedMemory, FromTwoMebibytesOnItStartsOnAHugePageBoundaryAcrossGrowths) {
    const OffHugePageMappings anywhere;
    void* plain = ::mmap(nullptr, 4 * hugePage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(plain, MAP_FAILED);
    ::munmap(plain, 4 * hugePage);
    ASSERT_NE(addressOf(plain) % hugePage, 0u) << "mappings are not placed off huge pages, so this test shows nothing";

    MappedMemory memory;
    memory.reserve(hugePage);
    static_cast<char*>(memory.data())[0] = 'a';
    static_cast<char*>(memory.data())[hugePage - 1] = 'z';
    EXPECT_EQ(addressOf(memory.data()) % hugePage, 0u) << "at 2 MiB";
    for (std::size_t bytes = hugePage + 1; bytes <= 64 * hugePage; bytes *= 2) {
        // A page right after it keeps it from growing in place: it moves.
        void* after = ::mmap(static_cast<char*>(memory.data()) + memory.capacity(), 4096, PROT_NONE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
        memory.reserve(bytes);
        if (after != MAP_FAILED) ::munmap(after, 4096);
        ASSERT_GE(memory.capacity(), bytes);
        EXPECT_EQ(addressOf(memory.data()) % hugePage, 0u) << "after growing to " << bytes;
        EXPECT_EQ(static_cast<char*>(memory.data())[0], 'a');
        EXPECT_EQ(static_cast<char*>(memory.data())[hugePage - 1], 'z');
    }
}

// The flags the kernel keeps for the mapping that holds address
// (VmFlags in /proc/self/smaps), each followed by a blank.
std::string mappingFlagsOf(const void* address) {
    std::ifstream maps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t start = 0, end = 0;
        char dash = 0;
        if (std::istringstream(line) >> std::hex >> start >> dash >> end && dash == '-') {
            inside = start <= addressOf(address) && addressOf(address) < end;
        } else if (inside && line.starts_with("VmFlags:")) {
            return line.substr(8) + ' ';
        }
    }
    return "";
}

// Where the kernel gives huge pages only to memory that asks for them
// (transparent_hugepage "madvise", as Debian sets it), memory that does not
// ask fills 2 MiB with 512 faults and zeroed pages instead of one.
TEST(MappedMemory, FromTwoMebibytesOnItAsksForHugePages) {
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage")) GTEST_SKIP() << "the kernel has no huge pages";
    MappedMemory memory;
    for (std::size_t bytes = hugePage / 4; bytes <= 16 * hugePage; bytes *= 2) {
        memory.reserve(bytes);
        const bool asks = mappingFlagsOf(memory.data()).find(" hg ") != std::string::npos;
        EXPECT_EQ(asks, bytes >= hugePage) << "at " << bytes << " bytes: " << mappingFlagsOf(memory.data());
    }
}

}  // namespace
