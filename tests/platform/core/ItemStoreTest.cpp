/*
 * Checks the store that keeps a list's item texts with an optional number for each item, and
 * GrowingOffsets, a list of 64-bit offsets that may pass 4 GiB. Items go in by append or insert,
 * are changed by replace, remove and setData, and are read by index through text and data. Edits
 * are checked by a table of single cases and by long random runs beside a plain vector. The
 * remaining tests cover the refusals: an index outside the list, a full store and memory that runs
 * out must leave the items as they were.
 */
#include "core/items/ItemStore.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The item limit for tests that are not about the limit: 2 to the 40th, far more than they add.
constexpr std::size_t anyCount = std::size_t(1) << 40;

// 255 bytes, 1 to 255; the zero byte has a case of its own, innerZero.
std::string everyByteButZero() {
    std::string bytes;
    for (int b = 1; b <= 255; ++b) bytes.push_back(char(b));
    return bytes;
}

struct RoundTrip {
    const char* shows;
    std::string text;
    // Found by GoogleTest through the argument's type, so a failure prints the case's name and not
    // the raw bytes of the struct.
    friend void PrintTo(const RoundTrip& c, std::ostream* out) { *out << c.shows; }
};

class ItemStoreRoundTrip : public testing::TestWithParam<RoundTrip> {};

// The neighbours are there to show a wrong boundary: an item that ended one byte early or late
// would spoil its own text or the next one's.
TEST_P(ItemStoreRoundTrip, KeepsTheBytesBetweenItsNeighbours) {
    ItemStore store(anyCount);
    store.append("before");
    EXPECT_EQ(store.append(GetParam().text), 1u);
    store.append("after");
    EXPECT_EQ(store.text(1), GetParam().text);
    EXPECT_EQ(store.text(0), "before");
    EXPECT_EQ(store.text(2), "after");
}

// GoogleTest builds test names from what the lambda returns and takes no blanks or punctuation
// there, hence the run-together names. The text with the inner zero is given its length, as it
// would otherwise be cut to "a".
INSTANTIATE_TEST_SUITE_P(Texts, ItemStoreRoundTrip,
                         testing::Values(RoundTrip{"empty", ""}, RoundTrip{"everyByteValue", everyByteButZero()},
                                         RoundTrip{"oneMegabyte", std::string(1 << 20, 'x')},
                                         RoundTrip{"innerZero", std::string("a\0b", 3)}),
                         [](const auto& info) { return std::string(info.param.shows); });

TEST(ItemStore, HoldsAMillionItemsInOrder) {
    ItemStore store(anyCount);
    constexpr std::size_t count = 1'000'000;
    // ASSERT stops at the first wrong item, where EXPECT could print a million messages. The texts
    // are read back only after the last append, so damage done by later growth shows too.
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(store.append(std::to_string(i)), i);
    ASSERT_EQ(store.count(), count);
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(store.text(i), std::to_string(i)) << "item " << i;
}

// Reading outside the list gives empty text, while an edit there throws. An empty answer thus does
// not prove that an item exists; count does. The last index is the largest there is, and adding
// one to it would wrap to zero.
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
    // Index 1 held "old two" before the clear and must not bring it back.
    EXPECT_EQ(store.text(1), "");
}

// Empty items need no bytes, so a store of them has no byte buffer at all;
// every edit must still work on it (the sanitizer build sees any null it
// would hand to memmove).
TEST(ItemStore, EditsEmptyItemsInAStoreWithoutBytes) {
    ItemStore store(anyCount);
    // A default string_view has a null data pointer and "" has not, so both kinds of empty text
    // are handed in. The two inserts make three items, the remove leaves two, and the replace
    // further down then brings the store its first bytes.
    store.append(std::string_view());
    store.insert(0, "");
    store.insert(1, std::string_view());
    store.replace(2, std::string_view());
    store.remove(1);
    ASSERT_EQ(store.count(), 2u);
    EXPECT_EQ(store.text(0), "");
    EXPECT_EQ(store.text(1), "");
    store.replace(1, "now some bytes");
    store.remove(0);
    EXPECT_EQ(store.text(0), "now some bytes");
}

TEST(ItemStore, RefusesAnItemBeyondWhatTheViewAddressesInsteadOfWrapping) {
    ItemStore store(3);
    for (const char* text : {"a", "b", "c"}) store.append(text);
    // Caught by hand, not with EXPECT_THROW, because the message is checked too: it has to name
    // the limit, here 3.
    try {
        store.append("d");
        FAIL() << "a fourth item was accepted";
    } catch (const std::length_error& error) {
        EXPECT_NE(std::string(error.what()).find("3"), std::string::npos) << error.what();
    }
    // The refused item must be neither counted nor written over the last one.
    EXPECT_EQ(store.count(), 3u);
    EXPECT_EQ(store.text(2), "c");
}

// Copies the texts into strings of their own, so a whole store can be compared with a vector in
// one step.
std::vector<std::string> textsOf(const ItemStore& store) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < store.count(); ++i) texts.emplace_back(store.text(i));
    return texts;
}

void fill(ItemStore& store, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) store.append(text);
}

struct Edit {
    const char* shows;
    // Runs on a fresh store of the three items, so a case does not depend on the one before it.
    std::function<void(ItemStore&)> edit;
    std::vector<std::string> expected;  // from {"one", "two", "three"}
    friend void PrintTo(const Edit& e, std::ostream* out) { *out << e.shows; }
};

class ItemStoreEdit : public testing::TestWithParam<Edit> {};

TEST_P(ItemStoreEdit, ChangesOneItemAndKeepsTheOthers) {
    ItemStore store(anyCount);
    fill(store, {"one", "two", "three"});
    GetParam().edit(store);
    EXPECT_EQ(textsOf(store), GetParam().expected);
    // The offsets behind the edit still add up: an append lands after them.
    store.append("tail");
    EXPECT_EQ(store.text(store.count() - 1), "tail");
}

// The cases take the front, the middle and the end, and replacements that are longer, shorter and
// equally long, as the bytes behind then have to move up, down or not at all. Replacing "one" by
// "eleven" adds three bytes, so items that ended at 3, 6 and 11 end at 6, 9 and 14. An insert at
// index 3, the count, is allowed and appends.
INSTANTIATE_TEST_SUITE_P(
    Edits, ItemStoreEdit,
    testing::Values(
        Edit{"insertAtTheFront", [](ItemStore& s) { s.insert(0, "zero"); }, {"zero", "one", "two", "three"}},
        Edit{"insertInTheMiddle", [](ItemStore& s) { s.insert(1, "half"); }, {"one", "half", "two", "three"}},
        Edit{"insertAtTheEndAppends", [](ItemStore& s) { s.insert(3, "four"); }, {"one", "two", "three", "four"}},
        Edit{"insertEmptyText", [](ItemStore& s) { s.insert(1, ""); }, {"one", "", "two", "three"}},
        Edit{"removeTheFirst", [](ItemStore& s) { s.remove(0); }, {"two", "three"}},
        Edit{"removeInTheMiddle", [](ItemStore& s) { s.remove(1); }, {"one", "three"}},
        Edit{"removeTheLast", [](ItemStore& s) { s.remove(2); }, {"one", "two"}},
        Edit{"replaceWithLonger", [](ItemStore& s) { s.replace(0, "eleven"); }, {"eleven", "two", "three"}},
        Edit{"replaceWithShorter", [](ItemStore& s) { s.replace(1, "2"); }, {"one", "2", "three"}},
        Edit{"replaceWithEmpty", [](ItemStore& s) { s.replace(1, ""); }, {"one", "", "three"}},
        Edit{"replaceWithSameLength", [](ItemStore& s) { s.replace(1, "TWO"); }, {"one", "TWO", "three"}},
        Edit{"replaceTheLast", [](ItemStore& s) { s.replace(2, "3"); }, {"one", "two", "3"}},
        Edit{"removeEveryItem", [](ItemStore& s) { for (int i = 0; i < 3; ++i) s.remove(0); }, {}}),
    [](const auto& info) { return std::string(info.param.shows); });

// Many edits of every kind at random places, each checked against a plain
// vector of strings doing the same.
TEST(ItemStore, EditsAtRandomMatchAVectorOfStrings) {
    // The seed is fixed, so a failing step comes up again when the test is run again.
    std::mt19937 random(7);
    std::vector<std::string> reference;
    ItemStore store(anyCount);
    // From 0 to 39 copies of one letter, so empty texts take part as well.
    auto anyText = [&] { return std::string(random() % 40, char('a' + random() % 26)); };
    for (int step = 0; step < 3000; ++step) {
        const std::size_t count = reference.size();
        // Runs from 0 to count, as an insert may go behind the last item; the other edits take it
        // modulo count to stay on an item that exists.
        const std::size_t at = random() % (count + 1);
        // An empty list leaves only the insert, which also keeps the modulo by count from dividing
        // by zero.
        switch (count == 0 ? 0 : random() % 3) {
        case 0: {
            const std::string text = anyText();
            ASSERT_EQ(store.insert(at, text), at);
            reference.insert(reference.begin() + std::ptrdiff_t(at), text);
            break;
        }
        case 1:
            store.remove(at % count);
            reference.erase(reference.begin() + std::ptrdiff_t(at % count));
            break;
        case 2:
            // The text is drawn once, into the reference, and the store is given that same text;
            // drawing again would give another.
            reference[at % count] = anyText();
            store.replace(at % count, reference[at % count]);
            break;
        }
        // Comparing the whole list after every step makes the step named in the failure the one
        // that did the damage.
        ASSERT_EQ(textsOf(store), reference) << "after step " << step;
    }
}

// Each item's value goes wherever its text goes: many edits at random,
// checked against a vector of (text, value) pairs doing the same.
TEST(ItemStore, ItemDataFollowsItsItemThroughEditsAtRandom) {
    std::mt19937 random(13);
    std::vector<std::pair<std::string, std::uintptr_t>> reference;
    ItemStore store(anyCount);
    for (int step = 0; step < 3000; ++step) {
        const std::size_t count = reference.size();
        const std::size_t at = random() % (count + 1);
        // 3 and 4 both fall to the default case, so two of five edits set a value and there are
        // plenty to be moved about.
        switch (count == 0 ? 0 : random() % 5) {
        case 0:
            store.insert(at, std::to_string(step));
            // A new item starts with the value 0, even when it is put between items that have
            // values.
            reference.insert(reference.begin() + std::ptrdiff_t(at), {std::to_string(step), 0});
            break;
        case 1:
            store.remove(at % count);
            reference.erase(reference.begin() + std::ptrdiff_t(at % count));
            break;
        case 2:
            // Only the text changes; the reference keeps its second member, so the item's value
            // has to survive the replacement.
            store.replace(at % count, "replaced");
            reference[at % count].first = "replaced";
            break;
        default:
            // Zero now and then, which is what an item without a value reads as.
            const std::uintptr_t value = random() % 3 == 0 ? 0 : std::uintptr_t(step) + 1;
            // A value that is not zero is the step plus one, so no two steps set the same and one
            // that slid to a neighbour is noticed.
            store.setData(at % count, value);
            reference[at % count].second = value;
            break;
        }
        ASSERT_EQ(store.count(), reference.size());
        for (std::size_t i = 0; i < reference.size(); ++i) {
            ASSERT_EQ(store.text(i), reference[i].first) << "step " << step << ", item " << i;
            ASSERT_EQ(store.data(i), reference[i].second) << "step " << step << ", item " << i;
        }
        // Holding fewer values than items is fine, as the items behind the last held value read as
        // 0.
        ASSERT_LE(store.dataHeldCount(), store.count()) << "a value is held for an item that is gone";
    }
}

// A list of a hundred million rows that sets no value must not pay eight
// bytes a row for the chance; one that sets a value pays up to that item.
TEST(ItemStore, ItemDataTakesRoomOnlyUpToTheLastItemGivenAValue) {
    ItemStore store(anyCount);
    for (int i = 0; i < 100'000; ++i) store.append("row");
    EXPECT_EQ(store.dataHeldCount(), 0u);
    // Even at an index far into the list a zero must not make the store hold 50,001 values.
    store.setData(50'000, 0);
    EXPECT_EQ(store.dataHeldCount(), 0u) << "a zero is what every item reads as already";
    // A value for item 9 needs places for items 0 to 9, hence ten. The append and the insert at
    // 5,000 come behind them and add none, while the insert at 0 moves the value to item 10 and
    // makes it eleven.
    store.setData(9, 1);
    EXPECT_EQ(store.dataHeldCount(), 10u);
    store.append("more");
    store.insert(5'000, "inserted behind the values");
    EXPECT_EQ(store.dataHeldCount(), 10u);
    store.insert(0, "inserted before them");
    EXPECT_EQ(store.dataHeldCount(), 11u);
    EXPECT_EQ(store.data(10), 1u);
    store.clear();
    EXPECT_EQ(store.dataHeldCount(), 0u);
}

// The first index refused differs: insert takes the count itself, 2, and so fails from 3 on, while
// remove, replace and setData need an item that exists and fail at 2.
TEST(ItemStore, AnEditOutsideTheListThrowsAndChangesNothing) {
    ItemStore store(anyCount);
    fill(store, {"a", "b"});
    EXPECT_THROW(store.insert(3, "x"), std::out_of_range);
    EXPECT_THROW(store.remove(2), std::out_of_range);
    EXPECT_THROW(store.replace(2, "x"), std::out_of_range);
    EXPECT_THROW(store.remove(std::size_t(-1)), std::out_of_range);
    EXPECT_THROW(store.setData(2, 1), std::out_of_range);
    EXPECT_EQ(textsOf(store), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(store.dataHeldCount(), 0u);
}

TEST(ItemStore, AnInsertIntoAFullStoreThrowsAndChangesNothing) {
    ItemStore store(2);
    fill(store, {"a", "b"});
    // Index 0 and index 2 are both valid places in a list of two, so what is refused here is the
    // third item, by length_error and not by out_of_range.
    EXPECT_THROW(store.insert(0, "x"), std::length_error);
    EXPECT_THROW(store.insert(2, "x"), std::length_error);
    EXPECT_EQ(textsOf(store), (std::vector<std::string>{"a", "b"}));
}

// Lets the rest of the process have some 256 MiB of address space in all.
void limitAddressSpaceTo256MiB() {
    // Reads the limits first so that the hard limit is kept as it is and only the soft one is
    // changed.
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = std::size_t(256) << 20;
    // A soft limit above the hard one is refused by setrlimit, so a hard limit below 256 MiB is
    // used as it stands.
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < limit.rlim_cur) limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_AS, &limit);
}

// Memory that runs out while an item's bytes are added leaves the store as it
// was: no end offset without its bytes. Run apart, as the address space of
// the whole process is limited.
TEST(ItemStoreDeathTest, AnAppendThatRunsOutOfMemoryLeavesTheStoreAsItWas) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer needs address space of its own that such a limit takes away";
#endif
    // The block runs in a child process, so the limit ends with it. Its findings can only come
    // back as the exit code, 0 when the store was kept, and _exit leaves at once without the
    // parent's exit handlers. The item is built before the limit is set, so the appends are what
    // runs short.
    EXPECT_EXIT(
        {
            const std::string item(std::size_t(1) << 20, 'x');
            ItemStore store(anyCount);
            store.append("first");
            limitAddressSpaceTo256MiB();
            std::size_t added = 1;
            try {
                // ++added runs only after an append that returned, so when bad_alloc ends the loop
                // added equals the number of items in the store, "first" included. With 1 MiB an
                // item, that happens before 256 are in.
                for (;; ++added) store.append(item);
            } catch (const std::bad_alloc&) {
            }
            bool kept = store.count() == added && store.text(0) == "first" && store.text(added).empty();
            for (std::size_t i = 1; i < added; ++i) kept = kept && store.text(i) == item;
            _exit(kept ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// The same for an insert before the last item and a replacement by a longer
// text: each grows the bytes inside the store, not at its end.
TEST(ItemStoreDeathTest, AnEditThatRunsOutOfMemoryLeavesTheStoreAsItWas) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer needs address space of its own that such a limit takes away";
#endif
    // added starts at 0 here and counts the inserted items alone, so the store has to hold added +
    // 2 with "first" and "last" around them.
    EXPECT_EXIT(
        {
            const std::string item(std::size_t(1) << 20, 'x');
            ItemStore store(anyCount);
            store.append("first");
            store.append("last");
            limitAddressSpaceTo256MiB();
            std::size_t added = 0;
            try {
                // Index added + 1 is always the place of "last", so each insert has to move that
                // text up, and a failed one must leave it where it was.
                for (;; ++added) store.insert(added + 1, item);
            } catch (const std::bad_alloc&) {
            }
            bool kept = store.count() == added + 2 && store.text(0) == "first" && store.text(added + 1) == "last";
            for (std::size_t i = 1; i <= added; ++i) kept = kept && store.text(i) == item;
            bool replacedKept = false;
            try {
                store.replace(0, std::string(std::size_t(512) << 20, 'y'));
            } catch (const std::bad_alloc&) {
                replacedKept = store.text(0) == "first" && store.text(added + 1) == "last";
            }
            _exit(kept && replacedKept ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Offsets are only numbers: ones far past 4 GiB cost no memory here.
constexpr std::uint64_t gib4 = std::uint64_t(1) << 32;

// Reads the offsets back through size and the index operator, so a comparison covers both the
// number of offsets and their values.
std::vector<std::uint64_t> valuesOf(const GrowingOffsets& ends) {
    std::vector<std::uint64_t> values;
    for (std::size_t i = 0; i < ends.size(); ++i) values.push_back(ends[i]);
    return values;
}

TEST(GrowingOffsets, KeepsOffsetsPastEach4GiBExactly) {
    // The low 32 bits alone would not do: gib4 + 7 would read as 7, the second offset in the list.
    // The last one, 2 to the 40th, is 256 times 4 GiB and so passes many boundaries in one step.
    const std::vector<std::uint64_t> offsets = {
        0, 7, gib4 - 1, gib4, gib4,  // the boundary itself, twice
        gib4 + 7, 3 * gib4 + 1,      // one step past two boundaries
        3 * gib4 + 1, std::uint64_t(1) << 40,
    };
    GrowingOffsets ends;
    for (std::uint64_t offset : offsets) ends.push_back(offset);
    EXPECT_EQ(valuesOf(ends), offsets);
}

TEST(GrowingOffsets, PopBackForgetsTheBoundariesOnlyTheLastOffsetCrossed) {
    GrowingOffsets ends;
    ends.push_back(gib4 - 1);
    // Passes three boundaries at once, at 1, 2 and 3 times 4 GiB. After the pop, gib4 + 2 lies
    // past the first alone, so a boundary still remembered from here would make it read wrong.
    ends.push_back(3 * gib4 + 5);
    ends.pop_back();
    ends.push_back(gib4 + 2);
    EXPECT_EQ(valuesOf(ends), (std::vector<std::uint64_t>{gib4 - 1, gib4 + 2}));
    ends.pop_back();
    ends.pop_back();
    // With both offsets gone the list has to start below 4 GiB again, and 9 must come back as 9.
    ends.push_back(9);
    EXPECT_EQ(valuesOf(ends), std::vector<std::uint64_t>{9});
}

// An edit moves the offsets behind it across the 4 GiB boundaries either
// way; what it leaves must be what the same offsets appended would be.
TEST(GrowingOffsets, EditsMoveTheOffsetsBehindThemAcrossFourGibibytes) {
    // End offsets of six items. insert takes an index, the new item's end and its length:
    // insert(1, 50, 40) puts 50 behind 10 and adds 40 to the rest, so gib4 - 20 becomes gib4 + 20
    // and crosses the boundary. erase(3, -8) drops gib4 + 3, whose item began at gib4 - 5 and was
    // 8 bytes long, and 2 * gib4 + 1 becomes 2 * gib4 - 7. The negative amounts are unsigned and
    // rely on wrapping around: adding 2 to the 64th less 8 takes 8 away.
    const std::vector<std::uint64_t> start = {10, gib4 - 20, gib4 - 5, gib4 + 3, 2 * gib4 + 1, 5 * gib4};
    struct Case {
        const char* shows;
        std::function<void(GrowingOffsets&)> edit;
        std::vector<std::uint64_t> expected;
    } cases[] = {
        {"insert 40 bytes before the boundary", [](GrowingOffsets& e) { e.insert(1, 50, 40); },
         {10, 50, gib4 + 20, gib4 + 35, gib4 + 43, 2 * gib4 + 41, 5 * gib4 + 40}},
        {"insert 4 GiB at the front", [](GrowingOffsets& e) { e.insert(0, gib4, gib4); },
         {gib4, gib4 + 10, 2 * gib4 - 20, 2 * gib4 - 5, 2 * gib4 + 3, 3 * gib4 + 1, 6 * gib4}},
        {"remove the item that crosses a boundary", [](GrowingOffsets& e) { e.erase(3, -std::uint64_t(8)); },
         {10, gib4 - 20, gib4 - 5, 2 * gib4 - 7, 5 * gib4 - 8}},
        {"shrink an item back below a boundary", [](GrowingOffsets& e) { e.shift(3, -std::uint64_t(10)); },
         {10, gib4 - 20, gib4 - 5, gib4 - 7, 2 * gib4 - 9, 5 * gib4 - 10}},
        {"grow the last item", [](GrowingOffsets& e) { e.shift(5, gib4); }, {10, gib4 - 20, gib4 - 5, gib4 + 3, 2 * gib4 + 1, 6 * gib4}},
    };
    for (const Case& c : cases) {
        GrowingOffsets ends;
        for (std::uint64_t offset : start) ends.push_back(offset);
        // Makes room ahead of the edit for one more offset and for values up to 7 * gib4, above
        // the 6 * gib4 that the cases reach at most.
        ends.reserve(start.size() + 1, 7 * gib4);
        c.edit(ends);
        EXPECT_EQ(valuesOf(ends), c.expected) << c.shows;
        // The same offsets built by appending alone, as the yardstick for the edited list.
        GrowingOffsets appended;
        for (std::uint64_t offset : c.expected) appended.push_back(offset);
        // Comparing values right after the edit may miss a boundary kept in the wrong place, so
        // one more offset, past all the others, goes onto both lists and has to read the same.
        ends.push_back(8 * gib4);
        appended.push_back(8 * gib4);
        EXPECT_EQ(valuesOf(ends), valuesOf(appended)) << c.shows << ", then appended to";
    }
}

}  // namespace
