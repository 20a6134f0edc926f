/*
 * Checks the row that rowAfterMove gives for a cursor move in a list box, as a pure function of
 * the move, the row it starts from, the number of rows and the rows in a page. A table runs the
 * moves over one list, and two single checks cover the smallest sizes.
 */
#include "core/listbox/ListBoxCursor.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ListBoxCursor, EachKeyLandsWithinTheList) {
    struct Case {
        const char* shows;
        CursorMove move;
        std::size_t from;
        std::size_t expected;
    } cases[] = {
        {"down", CursorMove::down, 4, 5},
        {"down on the last row stays", CursorMove::down, 99, 99},
        {"up", CursorMove::up, 4, 3},
        {"up on the first row stays", CursorMove::up, 0, 0},
        {"page down", CursorMove::pageDown, 4, 14},
        {"page down near the end stops at the last row", CursorMove::pageDown, 95, 99},
        {"page down a whole page before the end", CursorMove::pageDown, 89, 99},
        {"page up", CursorMove::pageUp, 50, 40},
        {"page up near the start stops at the first row", CursorMove::pageUp, 5, 0},
        {"page up a whole page after the start", CursorMove::pageUp, 10, 0},
        {"home", CursorMove::home, 50, 0},
        {"end", CursorMove::end, 5, 99},
    };
    // Rows count from 0, so with 100 rows the last is 99: page down from 95 would reach 105 and
    // stops at 99.
    for (const Case& c : cases) EXPECT_EQ(rowAfterMove(c.move, c.from, 100, 10), c.expected) << c.shows;
    EXPECT_EQ(rowAfterMove(CursorMove::pageDown, 0, 1, 10), 0u) << "a list of one row";
    EXPECT_EQ(rowAfterMove(CursorMove::pageDown, 0, 100, 0), 1u) << "a page is at least a row";
}

}  // namespace
