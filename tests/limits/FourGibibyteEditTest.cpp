// An edit that moves an item's end across 4 GiB of text while memory has run
// out: the store must refuse it before it changes anything, as it does every
// edit that memory runs out for, and never end the program. It holds 4 GiB
// in a child process of its own, and is skipped on a machine that has less
// to spare.
#include "core/items/ItemStore.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <new>
#include <string>

namespace {

constexpr std::uint64_t gib4 = std::uint64_t(1) << 32;

std::size_t availableBytes() {
    std::ifstream meminfo("/proc/meminfo");
    for (std::string line; std::getline(meminfo, line);)
        if (line.starts_with("MemAvailable:")) return std::stoull(line.substr(line.find(':') + 1)) << 10;
    return 0;
}

// Lets the process have no more address space than it has now: the next
// mapping fails.
void limitAddressSpaceToWhatItHas() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    const bool read = statm && std::fscanf(statm, "%lu", &pages) == 1;
    if (statm) std::fclose(statm);
    if (!read) _exit(2);
    rlimit limit{};
    ::getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE));
    ::setrlimit(RLIMIT_AS, &limit);
}

// The last item grows by ten bytes so that it ends exactly at 4 GiB, which
// the bytes' mapping still holds: only the offsets need memory, a note of
// where their first 4 GiB boundary lies, and there is none left for it.
TEST(FourGibibyteEditDeathTest, AReplaceAcrossFourGibibytesWithoutMemoryIsRefusedAndChangesNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer needs address space of its own that such a limit takes away";
#endif
    if (availableBytes() < std::size_t(6) << 30) GTEST_SKIP() << "needs 6 GiB of available memory";
    EXPECT_EXIT(
        {
            const std::string filler(std::size_t(256) << 20, 'x');
            ItemStore store(std::size_t(1) << 40);
            std::uint64_t bytes = 0;
            while (bytes + filler.size() < gib4 - 10) {
                store.append(filler);
                bytes += filler.size();
            }
            store.append(std::string(gib4 - 10 - 1 - bytes, 'y'));
            store.append("z");
            const std::size_t last = store.count() - 1;
            const std::string longer = "z" + std::string(10, '+');
            limitAddressSpaceToWhatItHas();
            bool refused = false;
            try {
                store.replace(last, longer);
            } catch (const std::bad_alloc&) {
                refused = true;
            }
            const bool kept = refused ? store.text(last) == "z" : store.text(last) == longer;
            _exit(kept && store.text(0).size() == filler.size() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
