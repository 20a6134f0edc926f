/*
 * Checks searching a list by typed letters: how keys join into a prefix, which rows are looked at
 * and in what order, and how a long search is split into steps. The Typing fixture plays the list
 * and its clock: it hands TypeAhead the current row and the row count with each key, answers its
 * questions through find(), and moves the current row to what was found. With its large budget a
 * key's search ends within the key; SteppedTyping allows one block a step, so tests can change the
 * list or the current row between steps.
 */
#include "core/listbox/TypeAhead.hpp"

#include "core/text/CaseFold.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds pause = 400ms;

// A list of rows and a clock that moves only when told; keys come in at
// the pace the test sets, and every row read is counted. A search that
// goes on is stepped only when the test says so.
class Typing : public testing::Test {
protected:
    // The clock stands still during a search, so the hour is not used up and a key goes through
    // the whole list in blocks of up to 1024 rows.
    explicit Typing(TypeAhead::Budget budget = {std::chrono::hours(1), 1024})
        : search(budget, [this] { return now; }) {}

    TypeAhead::Find find() {
        // Looks at the rows from from up to but not including to. Answering to itself means that
        // none of them matched; unreadable tells the search to give up.
        return [this](std::size_t from, std::size_t to, std::string_view prefix) {
            for (std::size_t row = from; row < to; ++row) {
                // Counted before the row is compared, so the unreadable row counts as read too.
                ++rowsRead;
                if (row == unreadableRow) return TypeAhead::unreadable;
                if (startsWithIgnoringCase(rows.at(row), prefix)) return row;
            }
            return to;
        };
    }
    // Types text at the current row as a key typed now, moving to what it finds.
    std::optional<std::size_t> type(std::string_view text) { return moved(search.type(text, current, rows.size(), pause, find())); }
    // One further step of the search.
    std::optional<std::size_t> resume() { return moved(search.resume(current, rows.size(), find())); }
    // Steps until the search ends; steps counts them.
    std::optional<std::size_t> finish() {
        std::optional<std::size_t> found;
        // The limit of 1000 steps makes a search that does not end fail its test and not hang it.
        for (steps = 0; !found && search.searching() && steps < 1000; ++steps) found = resume();
        return found;
    }
    std::optional<std::size_t> moved(std::optional<std::size_t> found) {
        // A list box would do the same: the found row becomes the current one, and the next key or
        // step is told so. Finding nothing leaves it alone.
        if (found) current = *found;
        return found;
    }
    void wait(std::chrono::milliseconds span) { now += span; }

    std::vector<std::string> rows;
    std::size_t current = 0;
    std::size_t rowsRead = 0;
    std::size_t steps = 0;
    // The greatest value there is, which no row reaches, so all rows can be read unless a test
    // sets it.
    std::size_t unreadableRow = std::size_t(-1);
    TypeAhead::Clock::time_point now{};
    // Declared after now, which its clock reads, so that now is set first.
    TypeAhead search;
};

TEST_F(Typing, KeysWithinThePauseMakeOnePrefix) {
    rows = {"apple", "Banana", "blueberry", "cherry"};
    EXPECT_EQ(type("b"), 1u);
    // Exactly the pause still joins the keys, and one millisecond more does not. The prefix is
    // then "bL", which matches blueberry because case is ignored.
    wait(pause);
    EXPECT_EQ(type("L"), 2u) << "the prefix was not 'bl'";
    wait(pause + 1ms);
    EXPECT_EQ(type("c"), 3u) << "after the pause the prefix starts anew";
}

TEST_F(Typing, ANewPrefixIsLookedForAfterTheCurrentRowAndWrapsToIt) {
    rows = {"apple", "banana", "avocado", "cherry"};
    current = 2;
    // Looks at row 3, then 0; row 2 itself would match but comes last.
    EXPECT_EQ(type("a"), 0u) << "it did not wrap past the last row";
    wait(1s);
    rows = {"apple", "banana", "cherry"};
    current = 1;
    // Row 1 comes after 2 and 0, so the only match is found where the search began.
    EXPECT_EQ(type("b"), 1u) << "the current row is the last one it looks at";
    wait(1s);
    current = 2;
    EXPECT_EQ(type("c"), 2u) << "from the last row, every row once";
}

TEST_F(Typing, ALongerPrefixKeepsTheCurrentRowWhileItMatches) {
    rows = {"item 1", "item 2", "iron"};
    EXPECT_EQ(type("i"), 1u);
    // A longer prefix tries the current row first, unlike a new one: "item 2" matches "it" and
    // stays, though "item 1" would too.
    EXPECT_EQ(type("t"), 1u);
    EXPECT_EQ(type("e"), 1u);
    wait(1s);
    current = 1;
    EXPECT_EQ(type("i"), 2u);
    EXPECT_EQ(type("t"), 0u) << "'it' no longer matches 'iron', and is looked for after it";
}

TEST_F(Typing, OneLetterTypedAgainStepsThroughTheRowsThatStartWithIt) {
    rows = {"b1", "a", "b2", "b3"};
    // The clock stands still, so all four keys fall within the pause; the same letter again moves
    // to the next match and is not read as "bb". From row 0 the matches come as 2, 3, 0, 2.
    EXPECT_EQ(type("b"), 2u);
    EXPECT_EQ(type("b"), 3u);
    EXPECT_EQ(type("b"), 0u);
    EXPECT_EQ(type("b"), 2u);
}

TEST_F(Typing, ASpaceStartsNoSearchButGoesOnAPrefix) {
    rows = {"alpha", "new", "new york", " spaced"};
    // Row 3 does start with a space, so finding nothing shows that no search was made.
    EXPECT_EQ(type(" "), std::nullopt) << "a space alone selects; it does not search";
    EXPECT_FALSE(search.searching());
    wait(1s);
    EXPECT_EQ(type("n"), 1u);
    EXPECT_EQ(type("e"), 1u);
    EXPECT_EQ(type("w"), 1u);
    // Row 1, "new", matched up to here but has no blank after it, so the search goes on to row 2.
    EXPECT_EQ(type(" "), 2u) << "the prefix was not 'new '";
}

TEST_F(Typing, NothingFoundLeavesTheCurrentRow) {
    rows = {"apple", "banana"};
    EXPECT_EQ(type("z"), std::nullopt);
    EXPECT_EQ(type("a"), std::nullopt) << "'za'";
    EXPECT_FALSE(search.searching());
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
    // What does not start with "z" cannot start with "ze", so at most the current row is looked at
    // again.
    EXPECT_LE(rowsRead, 1001u) << "'ze' read the rows that did not start with 'z' again";
}

TEST_F(Typing, ARowThatCannotBeReadEndsTheSearch) {
    rows = {"a", "b", "c", "zebra"};
    unreadableRow = 2;
    EXPECT_EQ(type("z"), std::nullopt);
    EXPECT_FALSE(search.searching());
    // The search starts after row 0, reads row 1, and stops at row 2 without coming to "zebra".
    EXPECT_EQ(rowsRead, 2u) << "rows were read past the one that could not be";
}

// One block of rows a step: the clock stands still and the budget is nothing.
class SteppedTyping : public Typing {
protected:
    static constexpr std::size_t block = 10;
    // With no time to spend, a step ends after its first block.
    SteppedTyping() : Typing({0us, block}) {}
};

TEST_F(SteppedTyping, OneKeyGoesOnByItselfUntilItFindsTheRowEachStepABlock) {
    rows.assign(100, "row");
    rows[90] = "zebra";
    EXPECT_EQ(type("z"), std::nullopt);
    EXPECT_TRUE(search.searching());
    EXPECT_EQ(rowsRead, block) << "the key's own step";
    // The key itself read rows 1 to 10; eight more blocks end exactly at row 90.
    EXPECT_EQ(finish(), 90u);
    EXPECT_EQ(steps, 8u) << "rows 11 to 90, ten a step";
    EXPECT_EQ(rowsRead, 90u) << "a row was read twice";
    EXPECT_FALSE(search.searching());
}

TEST_F(SteppedTyping, ASearchEndsOnceEveryRowWasLookedAtOnce) {
    rows.assign(95, "row");
    current = 40;
    EXPECT_EQ(type("z"), std::nullopt);
    EXPECT_EQ(finish(), std::nullopt);
    // Rows 41 to 94 are 54 and rows 0 to 40 are 41, together 95: the search ends at the row it
    // started from.
    EXPECT_EQ(rowsRead, 95u);
    EXPECT_FALSE(search.searching());
    EXPECT_EQ(current, 40u);
}

TEST_F(SteppedTyping, ALongerPrefixGoesOnWhereTheShorterOneWas) {
    rows.assign(100, "row");
    rows[35] = "zebra";
    EXPECT_EQ(type("z"), std::nullopt);
    EXPECT_EQ(type("e"), std::nullopt);
    EXPECT_EQ(type("b"), std::nullopt);
    EXPECT_EQ(finish(), 35u);
    // The keys read rows 1 to 10, 11 to 20 and 21 to 30, and the last step 31 to 35. The two
    // longer prefixes add one look each at row 0.
    EXPECT_LE(rowsRead, 35u + 2) << "beside the current row checked at each longer prefix, each row once";
}

TEST_F(SteppedTyping, TheSameLetterAgainWhileItsSearchGoesOnDoesNotSkipRows) {
    rows.assign(100, "row");
    rows[25] = "zebra";
    rows[60] = "zulu";
    EXPECT_EQ(type("z"), std::nullopt);
    // Nothing was found yet, so the second z takes the same search one block further and does not
    // ask for the next match, which would be row 60.
    EXPECT_EQ(type("z"), std::nullopt) << "rows 11 to 20";
    EXPECT_EQ(finish(), 25u) << "the second key started after where the first had got to";
}

TEST_F(SteppedTyping, MovingTheCurrentRowEndsTheSearch) {
    rows.assign(100, "row");
    rows[90] = "zebra";
    EXPECT_EQ(type("z"), std::nullopt);
    current = 5;
    // The step is told the current row, 5, which is not the one the search set out from, so it
    // stops.
    EXPECT_EQ(resume(), std::nullopt);
    EXPECT_FALSE(search.searching()) << "the search would select a row after the person moved on";
    EXPECT_EQ(current, 5u);
}

// The fault it catches: an insert did not restart a search that goes on, which
// then passed over the row inserted before where it had got to.
TEST_F(SteppedTyping, RowsInsertedWhileItSearchesStartItAgainFromTheCurrentRow) {
    rows.assign(100, "row");
    rows[90] = "zebra";
    EXPECT_EQ(type("z"), std::nullopt);
    EXPECT_EQ(resume(), std::nullopt) << "rows 1 to 20 looked at";
    rows.insert(rows.begin() + 3, "zulu");
    // Row 3 lies among the rows already looked at, so the search has to begin again after row 0 to
    // meet it.
    search.rowsChanged(current);
    EXPECT_EQ(finish(), 3u);
}

TEST_F(SteppedTyping, RowsRemovedOrChangedStartItAgainToo) {
    rows.assign(100, "row");
    EXPECT_EQ(type("z"), std::nullopt);
    EXPECT_EQ(resume(), std::nullopt);
    rows[2] = "zebra";
    rows.erase(rows.begin() + 50);
    // Called once the list is changed, with the current row to start from. Row 2 had been passed
    // as "row", and what is known of it no longer holds.
    search.rowsChanged(current);
    EXPECT_EQ(finish(), 2u);
}

TEST_F(SteppedTyping, RowsAppendedAreLookedAtByASearchThatGoesOnAndStopAFinishedOneFromHolding) {
    rows.assign(30, "row");
    EXPECT_EQ(type("z"), std::nullopt);
    rows.push_back("zebra");
    // Appending moves no row, so the search need not begin again and the current row is not asked
    // for; the list just ends later.
    search.rowsAppended();
    EXPECT_EQ(finish(), 30u) << "a search that has not come round past the end meets the rows appended";

    wait(1s);
    current = 0;
    EXPECT_EQ(type("q"), std::nullopt);
    EXPECT_EQ(finish(), std::nullopt);
    rows.push_back("quince");
    // The search for "q" had gone through all 31 rows in vain. That result must not stand for row
    // 31, which has come since.
    search.rowsAppended();
    wait(1s);
    EXPECT_EQ(type("q"), std::nullopt) << "the key's own step";
    EXPECT_EQ(finish(), 31u) << "the rows appended were taken as looked at";
}

TEST_F(SteppedTyping, RemovingEveryRowEndsTheSearch) {
    rows.assign(100, "row");
    EXPECT_EQ(type("z"), std::nullopt);
    rows.clear();
    // With no rows there is no current row to start again from, so the search ends at once and a
    // further step finds nothing.
    search.rowsChanged(std::nullopt);
    EXPECT_FALSE(search.searching());
    EXPECT_EQ(resume(), std::nullopt);
}

}  // namespace
