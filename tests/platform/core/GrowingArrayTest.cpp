#include "core/items/GrowingArray.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Appends in chunks of `chunk` values up to `total`, each value naming its
// place, and checks every value: growing must keep what was there.
struct Filling {
    const char* shows;
    std::size_t chunk;
    std::size_t total;
    friend void PrintTo(const Filling& f, std::ostream* out) { *out << f.shows; }
};

class GrowingArrayFilling : public testing::TestWithParam<Filling> {};

TEST_P(GrowingArrayFilling, KeepsEveryValueAcrossItsGrowths) {
    const Filling& filling = GetParam();
    GrowingArray<std::uint32_t> array;
    std::vector<std::uint32_t> chunk(filling.chunk);
    for (std::size_t at = 0; at < filling.total; at += filling.chunk) {
        for (std::size_t i = 0; i < filling.chunk; ++i) chunk[i] = std::uint32_t(at + i);
        array.append(chunk.data(), chunk.size());
    }
    ASSERT_EQ(array.size(), filling.total);
    for (std::size_t i = 0; i < filling.total; ++i) ASSERT_EQ(array[i], i) << "value " << i;
}

// The first mapping holds 16 Ki of these values, and each growth doubles it.
INSTANTIATE_TEST_SUITE_P(Chunks, GrowingArrayFilling,
                         testing::Values(Filling{"oneAtATimePastSeveralGrowths", 1, 200'000},
                                         Filling{"chunksThatStraddleEachBoundary", 3'000, 300'000},
                                         Filling{"oneChunkThatSkipsGrowths", 5'000'000, 5'000'000},
                                         Filling{"exactlyTheFirstCapacity", 16'384, 16'384}),
                         [](const auto& info) { return std::string(info.param.shows); });

TEST(GrowingArray, ClearGivesItBackAndItFillsAgainFromTheStart) {
    GrowingArray<char> array;
    const std::string first(100'000, 'a');
    array.append(first.data(), first.size());
    array.clear();
    EXPECT_EQ(array.size(), 0u);
    array.push_back('b');
    ASSERT_EQ(array.size(), 1u);
    EXPECT_EQ(array[0], 'b');
}

TEST(GrowingArray, PopBackDropsOnlyTheLastValue) {
    GrowingArray<std::uint64_t> array;
    array.push_back(7);
    array.push_back(8);
    array.pop_back();
    ASSERT_EQ(array.size(), 1u);
    EXPECT_EQ(array[0], 7u);
    array.push_back(9);
    EXPECT_EQ(array[1], 9u);
}

TEST(GrowingArray, AnAppendTooLargeToAddressThrowsAndChangesNothing) {
    GrowingArray<std::uint64_t> array;
    array.push_back(1);
    const std::uint64_t value = 2;
    // Hidden from the optimiser, which would warn about the copy this never reaches.
    volatile std::size_t tooMany = std::size_t(-1) / sizeof(std::uint64_t);
    EXPECT_THROW(array.append(&value, tooMany), std::bad_alloc);
    ASSERT_EQ(array.size(), 1u);
    EXPECT_EQ(array[0], 1u);
}

}  // namespace
