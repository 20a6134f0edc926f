/*
 * Drives RowSelection through the selecting, keyboard and edit calls of a list box, then
 * SelectedRows, a set of rows held as runs. The selected rows, the current row and the anchor are
 * separate states, and the tests check both that they move apart and that edits shift them
 * together. The row count is passed in with each question about the current row or the anchor, so
 * the answer can be fitted to the list as it is now. The last test replays random changes on a
 * std::set and compares the two after every step.
 */
#include "core/listbox/RowSelection.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <set>
#include <vector>

namespace {

using Row = std::optional<std::size_t>;

// What a click on row does in the single style.
void selectAlone(RowSelection& rows, std::size_t row) {
    // Both ends of the range are included, so the same row twice selects one row. The current row
    // and the anchor need their own calls.
    rows.selectOnly(row, row);
    rows.makeCurrent(row);
    rows.setAnchor(row);
}

TEST(RowSelection, TheCurrentRowIsTheOneChosenLastOrTheFirst) {
    RowSelection rows;
    EXPECT_EQ(rows.current(10), 0u) << "none chosen yet";
    EXPECT_EQ(rows.current(0), std::nullopt) << "an empty list";
    selectAlone(rows, 7);
    EXPECT_EQ(rows.current(10), 7u);
    rows.deselectAll();
    EXPECT_EQ(rows.count(), 0u);
    EXPECT_EQ(rows.current(10), 7u) << "deselecting leaves the keyboard where it was";
    // Moving the current row selects nothing and leaves the anchor at 7, which is how the two come
    // apart.
    rows.makeCurrent(2);
    EXPECT_EQ(rows.current(10), 2u);
    EXPECT_EQ(rows.anchor(10), 7u) << "the anchor stays where a row was selected last";
}

TEST(RowSelection, TheAnchorIsTheCurrentRowUntilOneIsSet) {
    RowSelection rows;
    EXPECT_EQ(rows.anchor(0), std::nullopt);
    rows.makeCurrent(4);
    EXPECT_EQ(rows.anchor(10), 4u);
    rows.setAnchor(8);
    // The anchor was set to 8, but a list of five rows ends at row 4.
    EXPECT_EQ(rows.anchor(5), 4u) << "held within the list";
}

// Each case: a list of ten rows, row 5 selected, current and the anchor, then one edit.
struct EditCase {
    const char* shows;
    // Makes the edit and passes on its answer; the case for cleared() answers true by itself.
    std::function<bool(RowSelection&)> edit;
    // The length of the list once the edit is done, which current() and anchor() are asked with.
    std::size_t countAfter;
    Row selected;
    Row current;
    bool told;  // whether the edit answers that a selected row went or moved
};

TEST(RowSelection, FollowsItsRowsAcrossEdits) {
    const EditCase cases[] = {
        {"an insert before moves them down", [](RowSelection& s) { return s.inserted(2); }, 11, 6, 6, true},
        {"an insert at the row moves them down", [](RowSelection& s) { return s.inserted(5); }, 11, 6, 6, true},
        {"an insert after moves none", [](RowSelection& s) { return s.inserted(8); }, 11, 5, 5, false},
        {"a removal before moves them up", [](RowSelection& s) { return s.removed(1, 9); }, 9, 4, 4, true},
        {"a removal after moves none", [](RowSelection& s) { return s.removed(9, 9); }, 9, 5, 5, false},
        {"removing the row deselects it; the keyboard stays on the row taking its place",
         [](RowSelection& s) { return s.removed(5, 9); }, 9, std::nullopt, 5, true},
        {"removing everything leaves nothing", [](RowSelection& s) { s.cleared(); return true; }, 0, std::nullopt,
         std::nullopt, true},
    };
    for (const EditCase& c : cases) {
        RowSelection rows;
        selectAlone(rows, 5);
        // Room is reserved before the edit in every case, though just the inserts need it.
        rows.reserveInsert();
        EXPECT_EQ(c.edit(rows), c.told) << c.shows;
        EXPECT_EQ(rows.first(), c.selected) << c.shows;
        EXPECT_EQ(rows.current(c.countAfter), c.current) << c.shows;
        EXPECT_EQ(rows.anchor(c.countAfter), c.current) << c.shows << ": the anchor moves as the current row does";
    }
}

// The fault it catches: the keyboard jumped to row 0.
TEST(RowSelection, RemovingTheSelectedLastRowLeavesTheKeyboardOnTheNewLastRow) {
    RowSelection rows;
    selectAlone(rows, 9);
    // The second argument is the number of rows left. The current row 9 would now lie past the end
    // of nine rows, so it becomes 8.
    rows.removed(9, 9);
    EXPECT_EQ(rows.count(), 0u);
    EXPECT_EQ(rows.current(9), 8u);
    // Nothing is selected any more, yet the current row must still follow the edit, from 8 to 7.
    rows.removed(8, 8);
    EXPECT_EQ(rows.current(8), 7u);
}

TEST(RowSelection, RemovingTheOnlyRowLeavesNoCurrentRow) {
    RowSelection rows;
    selectAlone(rows, 0);
    // With no rows left there is no row to move to, so the current row is given up and a list
    // filled later starts at row 0.
    rows.removed(0, 0);
    EXPECT_EQ(rows.current(0), std::nullopt);
    EXPECT_EQ(rows.current(3), 0u) << "rows added later start at the first again";
}

TEST(RowSelection, SelectOnlyTellsJustTheRowsThatChanged) {
    RowSelection rows;
    rows.set(2, 6, true);
    // The selection goes from 2 to 6 over to 4 to 7. The answer gives the number of changed rows
    // without listing them, so a caller has to ask isListed() before reading the list.
    const SelectionChange change = rows.selectOnly(4, 7);
    EXPECT_EQ(change.rows, 3u) << "2 and 3 go and 7 comes; 4 to 6 stay";
    EXPECT_FALSE(change.isListed());
    EXPECT_EQ(rows.rows(), (std::vector<std::size_t>{4, 5, 6, 7}));
}

// A selection of every row there can be is one run: nothing costs per row.
TEST(SelectedRows, SelectsEveryRowThereCanBeWithoutCostPerRow) {
    SelectedRows rows;
    EXPECT_EQ(rows.set(0, SelectedRows::lastRow, true).rows, SelectedRows::lastRow + 1);
    EXPECT_EQ(rows.count(), SelectedRows::lastRow + 1);
    EXPECT_TRUE(rows.contains(SelectedRows::lastRow / 2));
    // An insert inside a run splits it in two, so room for one more run is reserved first.
    rows.reserveRun();
    rows.inserted(1000);
    EXPECT_FALSE(rows.contains(1000)) << "an inserted row is not selected";
    EXPECT_TRUE(rows.contains(999));
    EXPECT_TRUE(rows.contains(1001));
    // Taking out the unselected row joins the two runs again: what was row 1001 is now row 1000,
    // and selected.
    rows.removed(1000);
    EXPECT_TRUE(rows.contains(1000)) << "the rows on either side met again";
}

// Many changes of every kind at random, each checked against a plain set of
// rows doing the same: the rows, their count, and what each change said it
// changed (every row, while they are few).
TEST(SelectedRows, ChangesAtRandomMatchASetOfRows) {
    // The fixed seed repeats the same steps on each run of a build, so the step number in a
    // failure leads back to the change that caused it.
    std::mt19937 random(11);
    constexpr std::size_t span = 60;
    SelectedRows rows;
    std::set<std::size_t> reference;
    for (int step = 0; step < 5000; ++step) {
        // a is 0 to 59. About one range in four reaches up to 59 rows further, the others at most
        // two, so both long runs and small gaps come about.
        const std::size_t a = random() % span, b = a + random() % (random() % 4 == 0 ? span : 3);
        switch (random() % 4) {
        case 0:
        case 1: {
            const bool selected = random() % 2;
            // Worked out before set() is called and before the reference is updated: the rows in
            // the range whose state differs from the one asked for.
            std::set<std::size_t> changed;
            for (std::size_t row = a; row <= b; ++row)
                if (reference.count(row) != std::size_t(selected)) changed.insert(row);
            const SelectionChange change = rows.set(a, b, selected);
            for (std::size_t row = a; row <= b; ++row)
                if (selected) reference.insert(row);
                else reference.erase(row);
            ASSERT_EQ(change.rows, changed.size()) << "step " << step;
            if (change.isListed()) {
                // The first change.rows entries of the list are the ones that count. As a set
                // drops duplicates, a row listed twice would show up here as a missing one.
                const std::set<std::size_t> listed(change.listed.begin(), change.listed.begin() + std::ptrdiff_t(change.rows));
                ASSERT_EQ(listed, changed) << "step " << step;
            }
            break;
        }
        case 2: {
            rows.reserveRun();
            const bool moved = rows.inserted(a);
            std::set<std::size_t> shifted;
            for (std::size_t row : reference) shifted.insert(row >= a ? row + 1 : row);
            // The answer is true when a selected row lies at or after the insert, which the
            // greatest one decides. With 3 and 7 selected, an insert at 5 moves 7 to 8 and answers
            // true; one at 8 answers false.
            ASSERT_EQ(moved, !reference.empty() && *reference.rbegin() >= a) << "step " << step;
            reference = shifted;
            break;
        }
        case 3: {
            const bool moved = rows.removed(a);
            std::set<std::size_t> shifted;
            for (std::size_t row : reference)
                if (row != a) shifted.insert(row > a ? row - 1 : row);
            // At or after again: a selected row that is itself removed counts as a change, just as
            // one that moves up does.
            ASSERT_EQ(moved, !reference.empty() && *reference.rbegin() >= a) << "step " << step;
            reference = shifted;
            break;
        }
        }
        ASSERT_EQ(rows.rows(), std::vector<std::size_t>(reference.begin(), reference.end())) << "after step " << step;
        ASSERT_EQ(rows.count(), reference.size());
        ASSERT_EQ(rows.first(), reference.empty() ? std::nullopt : std::optional<std::size_t>(*reference.begin()));
        // Looks a little past the span as well, since ranges and inserts can select rows beyond
        // it.
        for (std::size_t row = 0; row < span + 5; ++row) ASSERT_EQ(rows.contains(row), reference.count(row) == 1) << row;
    }
}

}  // namespace
