/*
 * Checks that an `ItemStore` gives back exactly the bytes appended to it, and that
 * `GrowingOffsets` keeps 64-bit offsets exact beyond 4 GiB. Items are addressed by the index that
 * `append` answers, which counts up from 0 and starts again after `clear`. Reading outside the
 * list gives empty text, whereas appending beyond the store's limit throws. Each test builds its
 * own store or offsets, so the tests share no state and can run in any order.
 */
#include "ItemStore.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string everyByteButZero() {
    std::string bytes;
    // The counter is an int because an unsigned char could never exceed 255 and the loop would not
    // end. Zero has its own case, `innerZero`.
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
    ItemStore store;
    store.append("before");
    EXPECT_EQ(store.append(GetParam().text), 1u);
    store.append("after");
    EXPECT_EQ(store.text(1), GetParam().text);
    // A boundary that is off by a byte may leave the middle item looking right and show only in a
    // neighbour.
    EXPECT_EQ(store.text(0), "before");
    EXPECT_EQ(store.text(2), "after");
}

// The length 3 is needed for `innerZero`: built from the bare literal, the string would stop at
// the zero and hold just "a".
INSTANTIATE_TEST_SUITE_P(Texts, ItemStoreRoundTrip,
                         testing::Values(RoundTrip{"empty", ""}, RoundTrip{"everyByteValue", everyByteButZero()},
                                         RoundTrip{"oneMegabyte", std::string(1 << 20, 'x')},
                                         RoundTrip{"innerZero", std::string("a\0b", 3)}),
                         [](const auto& info) { return std::string(info.param.shows); });

TEST(ItemStore, HoldsAMillionItemsInOrder) {
    ItemStore store;
    constexpr std::size_t count = 1'000'000;
    // ASSERT ends the test at the first wrong index, instead of reporting up to a million
    // failures.
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(store.append(std::to_string(i)), i);
    ASSERT_EQ(store.count(), count);
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(store.text(i), std::to_string(i)) << "item " << i;
}

TEST(ItemStore, OutsideTheListIsEmptyText) {
    ItemStore store;
    EXPECT_EQ(store.text(0), "");
    store.append("only");
    EXPECT_EQ(store.text(1), "");
    // The largest index is the one for which index + 1 wraps to 0, so a bounds check written that
    // way would let it through.
    EXPECT_EQ(store.text(std::size_t(-1)), "");
}

TEST(ItemStore, ClearStartsOverAtIndexZero) {
    ItemStore store;
    store.append("old one");
    store.append("old two");
    store.clear();
    EXPECT_EQ(store.count(), 0u);
    EXPECT_EQ(store.append("new"), 0u);
    EXPECT_EQ(store.text(0), "new");
    // Index 1 held "old two" before the clear, so a leftover boundary would bring it back.
    EXPECT_EQ(store.text(1), "");
}

TEST(ItemStore, RefusesAnItemBeyondWhatTheViewAddressesInsteadOfWrapping) {
    // The argument is the number of items the store may hold, so the fourth `append` has to throw
    // and leave the first three as they were.
    ItemStore store(3);
    for (const char* text : {"a", "b", "c"}) store.append(text);
    try {
        store.append("d");
        FAIL() << "a fourth item was accepted";
    } catch (const std::length_error& error) {
        // The message must name the limit, here 3.
        EXPECT_NE(std::string(error.what()).find("3"), std::string::npos) << error.what();
    }
    EXPECT_EQ(store.count(), 3u);
    EXPECT_EQ(store.text(2), "c");
}

// Offsets are only numbers: ones far past 4 GiB cost no memory here.
constexpr std::uint64_t gib4 = std::uint64_t(1) << 32;

TEST(GrowingOffsets, KeepsOffsetsPastEach4GiBExactly) {
    // gib4 + 7 and 7 agree in their low 32 bits, so only a correct count of crossed boundaries
    // tells them apart. The step from gib4 + 7 to 3 * gib4 + 1 crosses two at once.
    const std::vector<std::uint64_t> offsets = {
        0, 7, gib4 - 1, gib4, gib4,  // the boundary itself, twice
        gib4 + 7, 3 * gib4 + 1,      // one step past two boundaries
        3 * gib4 + 1, std::uint64_t(1) << 40,
    };
    GrowingOffsets ends;
    for (std::uint64_t offset : offsets) ends.push_back(offset);
    ASSERT_EQ(ends.size(), offsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) EXPECT_EQ(ends[i], offsets[i]) << "offset " << i;
}

TEST(GrowingOffsets, PopBackForgetsTheBoundariesOnlyTheLastOffsetCrossed) {
    GrowingOffsets ends;
    ends.push_back(gib4 - 1);
    // This offset crosses three boundaries, and the one pushed after the pop crosses one. If the
    // pop left any behind, gib4 + 2 would read back too large.
    ends.push_back(3 * gib4 + 5);
    ends.pop_back();
    ends.push_back(gib4 + 2);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0], gib4 - 1);
    EXPECT_EQ(ends[1], gib4 + 2);
    ends.pop_back();
    ends.pop_back();
    // After the list has been emptied, even the first boundary must be forgotten, or 9 would come
    // back as gib4 + 9.
    ends.push_back(9);
    EXPECT_EQ(ends[0], 9u);
}

}  // namespace
