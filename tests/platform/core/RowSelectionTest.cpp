#include "core/listbox/RowSelection.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using Row = std::optional<std::size_t>;

TEST(RowSelection, TheCurrentRowIsTheOneChosenLastOrTheFirst) {
    RowSelection rows;
    EXPECT_EQ(rows.current(10), 0u) << "none chosen yet";
    EXPECT_EQ(rows.current(0), std::nullopt) << "an empty list";
    rows.select(7);
    EXPECT_EQ(rows.current(10), 7u);
    rows.select(std::nullopt);
    EXPECT_EQ(rows.selected(), std::nullopt);
    EXPECT_EQ(rows.current(10), 7u) << "deselecting leaves the keyboard where it was";
    rows.makeCurrent(2);
    EXPECT_EQ(rows.current(10), 2u);
    EXPECT_EQ(rows.selected(), std::nullopt);
}

// Each case: a list of ten rows, row 5 selected and current, then one edit.
struct EditCase {
    const char* shows;
    std::function<void(RowSelection&)> edit;
    std::size_t countAfter;
    Row selected;
    Row current;
};

TEST(RowSelection, FollowsItsRowsAcrossEdits) {
    const EditCase cases[] = {
        {"an insert before moves both down", [](RowSelection& s) { s.inserted(2); }, 11, 6, 6},
        {"an insert at the row moves both down", [](RowSelection& s) { s.inserted(5); }, 11, 6, 6},
        {"an insert after moves neither", [](RowSelection& s) { s.inserted(8); }, 11, 5, 5},
        {"a removal before moves both up", [](RowSelection& s) { s.removed(1, 9); }, 9, 4, 4},
        {"a removal after moves neither", [](RowSelection& s) { s.removed(9, 9); }, 9, 5, 5},
        {"removing the row deselects it; the keyboard stays on the row taking its place",
         [](RowSelection& s) { s.removed(5, 9); }, 9, std::nullopt, 5},
        {"removing everything leaves nothing", [](RowSelection& s) { s.cleared(); }, 0, std::nullopt, std::nullopt},
    };
    for (const EditCase& c : cases) {
        RowSelection rows;
        rows.select(5);
        c.edit(rows);
        EXPECT_EQ(rows.selected(), c.selected) << c.shows;
        EXPECT_EQ(rows.current(c.countAfter), c.current) << c.shows;
    }
}

// The fault it catches: the keyboard jumped to row 0.
TEST(RowSelection, RemovingTheSelectedLastRowLeavesTheKeyboardOnTheNewLastRow) {
    RowSelection rows;
    rows.select(9);
    rows.removed(9, 9);
    EXPECT_EQ(rows.selected(), std::nullopt);
    EXPECT_EQ(rows.current(9), 8u);
    rows.removed(8, 8);
    EXPECT_EQ(rows.current(8), 7u);
}

TEST(RowSelection, RemovingTheOnlyRowLeavesNoCurrentRow) {
    RowSelection rows;
    rows.select(0);
    rows.removed(0, 0);
    EXPECT_EQ(rows.current(0), std::nullopt);
    EXPECT_EQ(rows.current(3), 0u) << "rows added later start at the first again";
}

}  // namespace
