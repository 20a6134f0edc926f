#include "core/items/ItemStore.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace {

constexpr std::size_t anyCount = std::size_t(1) << 40;

std::string everyByteButZero() {
    std::string bytes;
    for (int b = 1; b <= 255; ++b) bytes.push_back(char(b));
    return bytes;
}

struct RoundTrip {
    const char* shows;
    std::string text;
    friend void PrintTo(const RoundTrip& c, std::ostream* out) { *out << c.shows; }
};

class ItemStoreRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(ItemStoreRoundTrip, KeepsTheBytesBetweenItsNeighbours) {
    ItemStore store(anyCount);
    store.append("before");
    EXPECT_EQ(store.append(GetParam().text), 1u);
    store.append("after");
    EXPECT_EQ(store.text(1), GetParam().text);
    EXPECT_EQ(store.text(0), "before");
    EXPECT_EQ(store.text(2), "after");
}

INSTANTIATE_TEST_SUITE_P(Texts, ItemStoreRoundTrip,
                         testing::Values(RoundTrip{"empty", ""}, RoundTrip{"everyByteValue", everyByteButZero()},
                                         RoundTrip{"oneMegabyte", std::string(1 << 20, 'x')},
                                         RoundTrip{"innerZero", std::string("a\0b", 3)}),
                         [](const auto& info) { return std::string(info.param.shows); });

TEST(ItemStore, HoldsAMillionItemsInOrder) {
    ItemStore store(anyCount);
    constexpr std::size_t count = 1'000'000;
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(store.append(std::to_string(i)), i);
    ASSERT_EQ(store.count(), count);
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(store.text(i), std::to_string(i)) << "item " << i;
}

TEST(ItemStore, OutsideTheListIsEmptyText) {
    ItemStore store(anyCount);
    EXPECT_EQ(store.text(0), "");
    store.append("only");
    EXPECT_EQ(store.text(1), "");
    EXPECT_EQ(store.text(std::size_t(-1)), "");
}

TEST(ItemStore, ClearStartsOverAtIndexZero) {
    ItemStore store(anyCount);
    store.append("old one");
    store.append("old two");
    store.clear();
    EXPECT_EQ(store.count(), 0u);
    EXPECT_EQ(store.append("new"), 0u);
    EXPECT_EQ(store.text(0), "new");
    EXPECT_EQ(store.text(1), "");
}

TEST(ItemStore, RefusesAnItemBeyondWhatTheViewAddressesInsteadOfWrapping) {
    ItemStore store(3);
    for (const char* text : {"a", "b", "c"}) store.append(text);
    try {
        store.append("d");
        FAIL() << "a fourth item was accepted";
    } catch (const std::length_error& error) {
        EXPECT_NE(std::string(error.what()).find("3"), std::string::npos) << error.what();
    }
    EXPECT_EQ(store.count(), 3u);
    EXPECT_EQ(store.text(2), "c");
}

// Memory that runs out while an item's bytes are added leaves the store as it
// was: no end offset without its bytes. Run apart, as the address space of
// the whole process is limited.
TEST(ItemStoreDeathTest, AnAppendThatRunsOutOfMemoryLeavesTheStoreAsItWas) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer needs address space of its own that such a limit takes away";
#endif
    EXPECT_EXIT(
        {
            const std::string item(std::size_t(1) << 20, 'x');
            ItemStore store(anyCount);
            store.append("first");
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = std::size_t(256) << 20;
            if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < limit.rlim_cur) limit.rlim_cur = limit.rlim_max;
            setrlimit(RLIMIT_AS, &limit);
            std::size_t added = 1;
            try {
                for (;; ++added) store.append(item);
            } catch (const std::bad_alloc&) {
            }
            bool kept = store.count() == added && store.text(0) == "first" && store.text(added).empty();
            for (std::size_t i = 1; i < added; ++i) kept = kept && store.text(i) == item;
            _exit(kept ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
