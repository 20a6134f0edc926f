#include "core/listbox/TypeAhead.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds pause = 400ms;

// A list of rows and a clock that moves only when told; keys come in at
// the pace the test sets, and every row read is counted.
class Typing : public testing::Test {
protected:
    explicit Typing(TypeAhead::Budget budget = {std::chrono::hours(1), 1024})
        : search(budget, [this] { return now; }) {}

    // Types text at the current row as a key typed now, moving to what it finds.
    std::optional<std::size_t> type(std::string_view text) {
        const std::optional<std::size_t> found = search.type(text, current, rows.size(), pause, [this](std::size_t row) {
            ++rowsRead;
            return std::string_view(rows[row]);
        });
        if (found) current = *found;
        return found;
    }
    void wait(std::chrono::milliseconds span) { now += span; }

    std::vector<std::string> rows;
    std::size_t current = 0;
    std::size_t rowsRead = 0;
    TypeAhead::Clock::time_point now{};
    TypeAhead search;
};

TEST_F(Typing, KeysWithinThePauseMakeOnePrefix) {
    rows = {"apple", "Banana", "blueberry", "cherry"};
    EXPECT_EQ(type("b"), 1u);
    wait(pause);
    EXPECT_EQ(type("L"), 2u) << "the prefix was not 'bl'";
    wait(pause + 1ms);
    EXPECT_EQ(type("c"), 3u) << "after the pause the prefix starts anew";
}

TEST_F(Typing, ANewPrefixIsLookedForAfterTheCurrentRowAndWrapsToIt) {
    rows = {"apple", "banana", "avocado", "cherry"};
    current = 2;
    EXPECT_EQ(type("a"), 0u) << "it did not wrap past the last row";
    wait(1s);
    rows = {"apple", "banana", "cherry"};
    current = 1;
    EXPECT_EQ(type("b"), 1u) << "the current row is the last one it looks at";
}

TEST_F(Typing, ALongerPrefixKeepsTheCurrentRowWhileItMatches) {
    rows = {"item 1", "item 2", "iron"};
    EXPECT_EQ(type("i"), 1u);
    EXPECT_EQ(type("t"), 1u);
    EXPECT_EQ(type("e"), 1u);
    wait(1s);
    current = 1;
    EXPECT_EQ(type("i"), 2u);
    EXPECT_EQ(type("t"), 0u) << "'it' no longer matches 'iron', and is looked for after it";
}

TEST_F(Typing, OneLetterTypedAgainStepsThroughTheRowsThatStartWithIt) {
    rows = {"b1", "a", "b2", "b3"};
    EXPECT_EQ(type("b"), 2u);
    EXPECT_EQ(type("b"), 3u);
    EXPECT_EQ(type("b"), 0u);
    EXPECT_EQ(type("b"), 2u);
}

TEST_F(Typing, ASpaceStartsNoSearchButGoesOnAPrefix) {
    rows = {"alpha", "new", "new york", " spaced"};
    EXPECT_EQ(type(" "), std::nullopt) << "a space alone selects; it does not search";
    wait(1s);
    EXPECT_EQ(type("n"), 1u);
    EXPECT_EQ(type("e"), 1u);
    EXPECT_EQ(type("w"), 1u);
    EXPECT_EQ(type(" "), 2u) << "the prefix was not 'new '";
}

TEST_F(Typing, NothingFoundLeavesTheCurrentRow) {
    rows = {"apple", "banana"};
    EXPECT_EQ(type("z"), std::nullopt);
    EXPECT_EQ(type("a"), std::nullopt) << "'za'";
    EXPECT_EQ(current, 0u);
    EXPECT_EQ(type(""), std::nullopt);
    rows.clear();
    EXPECT_EQ(type("a"), std::nullopt) << "an empty list";
}

TEST_F(Typing, AKeyThatFindsNothingDoesNotReadTheListAgainForALongerPrefix) {
    rows.assign(1000, "row");
    EXPECT_EQ(type("z"), std::nullopt);
    EXPECT_EQ(rowsRead, 1000u);
    EXPECT_EQ(type("e"), std::nullopt);
    EXPECT_LE(rowsRead, 1001u) << "'ze' read the rows that did not start with 'z' again";
}

// One block of rows a key: the clock stands still and the budget is nothing.
class BoundedTyping : public Typing {
protected:
    static constexpr std::size_t block = 10;
    BoundedTyping() : Typing({0us, block}) {}
};

TEST_F(BoundedTyping, AKeyReadsABlockOfRowsAndTheNextKeyGoesOnFromThere) {
    rows.assign(100, "row");
    rows[90] = "zebra";
    int keys = 0;
    std::optional<std::size_t> found;
    while (!found && keys < 20) {
        const std::size_t before = rowsRead;
        found = type(keys % 2 == 0 ? "z" : "Z");  // typed again: the same letter
        EXPECT_LE(rowsRead - before, block) << "key " << keys;
        ++keys;
        wait(pause + 1ms);
    }
    EXPECT_EQ(found, 90u);
    EXPECT_EQ(keys, 9) << "rows 1 to 90, ten a key";
    EXPECT_EQ(rowsRead, 90u) << "a row was read twice";
}

TEST_F(BoundedTyping, ALongerPrefixGoesOnWhereTheShorterOneLeftOff) {
    rows.assign(100, "row");
    rows[35] = "zebra";
    EXPECT_EQ(type("z"), std::nullopt);
    EXPECT_EQ(type("e"), std::nullopt);
    EXPECT_EQ(type("b"), std::nullopt);
    EXPECT_EQ(type("r"), 35u);
    EXPECT_LE(rowsRead, 35u + 3) << "beside the current row checked at each longer prefix, each row once";
}

TEST_F(BoundedTyping, ASearchStartsAnewFromAnotherRowOrForOtherText) {
    rows.assign(100, "row");
    rows[95] = "zebra";
    rows[15] = "yak";
    EXPECT_EQ(type("z"), std::nullopt);
    wait(1s);
    current = 50;
    EXPECT_EQ(type("z"), std::nullopt);
    EXPECT_EQ(type("z"), std::nullopt);
    wait(1s);
    EXPECT_EQ(type("z"), std::nullopt);
    wait(1s);
    EXPECT_EQ(type("z"), std::nullopt);
    wait(1s);
    EXPECT_EQ(type("z"), 95u) << "from row 51, ten rows a key";
    wait(1s);
    current = 0;
    EXPECT_EQ(type("y"), std::nullopt);
    wait(1s);
    EXPECT_EQ(type("y"), 15u) << "'y' is other text than 'z'; rows 1 to 20 in two keys";
}

TEST_F(BoundedTyping, ForgettingTheRowsStartsAnew) {
    rows.assign(100, "row");
    EXPECT_EQ(type("z"), std::nullopt);
    rows[5] = "zebra";
    search.forget();
    wait(1s);
    EXPECT_EQ(type("z"), 5u) << "the rows looked through before were taken as read";
}

}  // namespace
