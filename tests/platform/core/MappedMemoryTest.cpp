#include "core/items/GrowingArray.hpp"
#include "core/items/MappedMemory.hpp"

#include "OffHugePageMappings.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t hugePage = MappedMemory::hugePage;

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

bool kernelPopulatesPages() {
    void* scratch = ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const bool populates = ::madvise(scratch, 4096, MADV_POPULATE_WRITE) == 0;
    ::munmap(scratch, 4096);
    return populates;
}

// How many pages of [begin, begin + bytes) are in memory.
std::size_t residentPages(const void* begin, std::size_t bytes) {
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> resident(bytes / page);
    if (::mincore(const_cast<void*>(begin), bytes, resident.data()) != 0) return 0;
    std::size_t count = 0;
    for (unsigned char r : resident) count += r & 1;
    return count;
}

// The huge pages after the one being filled are made ready beside the
// filling, so that the filling finds them in memory; no more than a small
// share of what is filled, so that the memory taken stays what is filled,
// and a little.
TEST(MappedMemory, FillingMakesTheNextHugePagesReadyAndNoMore) {
    if (!kernelPopulatesPages()) GTEST_SKIP() << "the kernel cannot populate pages (MADV_POPULATE_WRITE)";
    const std::size_t pages = hugePage / std::size_t(::sysconf(_SC_PAGESIZE));
    GrowingArray<char> array;
    array.reserve(128 * hugePage);
    const std::string chunk(hugePage, 'x');
    // 64 huge pages filled, and a byte of the next: a sixty-fourth of that is one huge page.
    for (int i = 0; i < 64; ++i) array.append(chunk.data(), chunk.size());
    array.push_back('x');
    const char* next = array.data() + 65 * hugePage;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (residentPages(next, hugePage) < pages && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(residentPages(next, hugePage), pages) << "the next huge page is not ready";
    EXPECT_EQ(residentPages(next + hugePage, 8 * hugePage), 0u) << "pages further on were made ready too";
}

// Where little is filled, nothing is made ready: the memory a small list
// takes is what it holds.
TEST(MappedMemory, FillingLittleMakesNothingReady) {
    GrowingArray<char> array;
    array.reserve(16 * hugePage);
    const std::string chunk(hugePage + 1, 'x');
    array.append(chunk.data(), chunk.size());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(residentPages(array.data() + 2 * hugePage, 14 * hugePage), 0u);
}

}  // namespace
