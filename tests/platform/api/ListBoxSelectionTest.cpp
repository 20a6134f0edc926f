/*
 * Moves through a list box by calls, keys, clicks and the wheel, and checks which row ends up
 * selected and whether it can be seen. Most tests share a fixture that fills a list with a hundred
 * rows 20 high, gives the frame the focus and draws the list once. Three tables of key cases run
 * on it: from a selected row, from the current row, and after the wheel has scrolled that row
 * away. The current row is where the keyboard is, and it need not be selected, so the tables treat
 * the two apart. Results that depend on the window's size are worked out when a test runs.
 */
#include "WindowTestSupport.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int itemCount = 100;

class ListBoxSelection : public testing::Test {
protected:
    void SetUp() override {
        box.handler.size = {300, 20};
        box.addItems(itemCount);
        box.frame.setFocus();
        grabItems(box.list);
    }
    int rowsPerPage() const { return TestDriver::areaSize(box.list).height / 20; }
    void press(TestDriver::Key key) { TestDriver::pressKey(box.list, key); }

    FramedListBox box;
};

TEST_F(ListBoxSelection, NothingIsSelectedAtFirst) {
    EXPECT_EQ(box.list.selection(), IListBox::notFound);
    EXPECT_FALSE(box.list.isSelected(0));
}

TEST_F(ListBoxSelection, SelectingOneItemDeselectsTheOther) {
    box.list.select(3);
    box.list.select(7);
    EXPECT_EQ(box.list.selection(), 7u);
    EXPECT_TRUE(box.list.isSelected(7));
    EXPECT_FALSE(box.list.isSelected(3));
    // The index is one past the last row, so the call has to be ignored and must not clear the
    // selection either.
    box.list.select(itemCount);
    EXPECT_EQ(box.list.selection(), 7u) << "selecting outside the list changed the selection";
}

struct KeyCase {
    const char* shows;
    std::size_t from;
    std::vector<TestDriver::Key> keys;
    std::size_t expected;
    int plusPages = 0;  // rows that fit in the list, added to expected
    friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.shows; }
};

class KeyboardSelection : public ListBoxSelection, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardSelection, MovesTheSelectionAndShowsIt) {
    box.list.select(GetParam().from);
    for (TestDriver::Key key : GetParam().keys) press(key);
    // For a page up the product is negative and wraps when it is made unsigned, and adding it
    // wraps back to the right row: with 8 rows to a page, 50 and -1 page give 42.
    std::size_t expected = GetParam().expected + GetParam().plusPages * rowsPerPage();
    EXPECT_EQ(box.list.selection(), expected);
    std::size_t top = box.list.top();
    // The row is in view when it lies from the top row up to, but not including, top plus a page;
    // a last row that is partly cut off does not count.
    EXPECT_LE(top, expected);
    EXPECT_LT(expected, top + rowsPerPage()) << "the selected item is out of sight";
}

using Key = TestDriver::Key;

// The cases that stop at an end count on the page being large enough: a page up from 5 must reach
// row 0, which takes at least five rows, and a page down from 95 must reach 99, which takes at
// least four.
INSTANTIATE_TEST_SUITE_P(Keys, KeyboardSelection,
                         testing::Values(KeyCase{"down", 5, {Key::Down}, 6}, KeyCase{"up", 5, {Key::Up}, 4},
                                         KeyCase{"upAtTheFirstStays", 0, {Key::Up}, 0},
                                         KeyCase{"pageUpMovesOnePage", 50, {Key::PageUp}, 50, -1},
                                         KeyCase{"downAtTheLastStays", itemCount - 1, {Key::Down}, itemCount - 1},
                                         KeyCase{"end", 5, {Key::End}, itemCount - 1}, KeyCase{"home", 50, {Key::Home}, 0},
                                         KeyCase{"pageDownMovesOnePage", 5, {Key::PageDown}, 5, 1},
                                         KeyCase{"pageDownStopsAtTheLast", 95, {Key::PageDown}, itemCount - 1},
                                         KeyCase{"pageUpStopsAtTheFirst", 5, {Key::PageUp}, 0},
                                         KeyCase{"endThenUp", 5, {Key::End, Key::Up}, itemCount - 2}),
                         [](const auto& info) { return std::string(info.param.shows); });

// Keys move from the current row, which is the first row until another is
// chosen and stays when Ctrl+Space deselects it.
struct CurrentRowCase {
    const char* shows;
    // Left empty, no row is selected before the keys, which is not the same as selecting row 0:
    // the keyboard is on the first row, but selection() is still notFound.
    std::optional<std::size_t> selectFirst;
    std::vector<std::pair<TestDriver::Key, unsigned>> keys;
    std::size_t expected;
    int plusPages = 0;  // rows that fit in the list, added to expected
    friend void PrintTo(const CurrentRowCase& c, std::ostream* out) { *out << c.shows; }
};

class KeysFromTheCurrentRow : public ListBoxSelection, public testing::WithParamInterface<CurrentRowCase> {};

TEST_P(KeysFromTheCurrentRow, MoveFromWhereTheKeyboardIs) {
    if (GetParam().selectFirst) box.list.select(*GetParam().selectFirst);
    for (auto [key, modifiers] : GetParam().keys) TestDriver::pressKey(box.list, key, modifiers);
    EXPECT_EQ(box.list.selection(), GetParam().expected + GetParam().plusPages * rowsPerPage());
}

// With nothing selected, Down goes from row 0 to row 1, while Up has nowhere to go and selects row
// 0 itself. After Ctrl+Space has deselected row 5 the keyboard is still there, so Down gives 6 and
// a plain Space selects 5 again.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeysFromTheCurrentRow,
    testing::Values(CurrentRowCase{"firstDownGoesToTheSecondRow", std::nullopt, {{Key::Down, 0}}, 1},
                    CurrentRowCase{"firstUpSelectsTheFirstRow", std::nullopt, {{Key::Up, 0}}, 0},
                    CurrentRowCase{"firstSpaceSelectsTheFirstRow", std::nullopt, {{Key::Space, 0}}, 0},
                    CurrentRowCase{"firstPageDownGoesAPageOn", std::nullopt, {{Key::PageDown, 0}}, 0, 1},
                    CurrentRowCase{"downAfterCtrlSpaceGoesOnFromTheDeselectedRow", 5,
                                   {{Key::Space, TestDriver::control}, {Key::Down, 0}}, 6},
                    CurrentRowCase{"spaceAfterCtrlSpaceSelectsTheRowAgain", 5,
                                   {{Key::Space, TestDriver::control}, {Key::Space, 0}}, 5}),
    [](const auto& info) { return std::string(info.param.shows); });

TEST_F(ListBoxSelection, CtrlSpaceDeselectsTheCurrentRow) {
    box.list.select(5);
    TestDriver::pressKey(box.list, Key::Space, TestDriver::control);
    EXPECT_EQ(box.list.selection(), IListBox::notFound);
}

// The wheel scrolls the current row out of sight; a key then brings the row
// it lands on back, also when that is the current row itself.
struct ScrolledCase {
    const char* shows;
    std::optional<std::size_t> selectFirst;
    // Positive notches scroll towards the end of the list and negative ones towards its start, so
    // each case turns away from the row it begins on.
    int notches;
    TestDriver::Key key;
    std::size_t expected;
    friend void PrintTo(const ScrolledCase& c, std::ostream* out) { *out << c.shows; }
};

class KeysAfterTheWheel : public ListBoxSelection, public testing::WithParamInterface<ScrolledCase> {};

TEST_P(KeysAfterTheWheel, BringTheRowTheyLandOnIntoView) {
    const ScrolledCase& c = GetParam();
    if (c.selectFirst) box.list.select(*c.selectFirst);
    const std::size_t current = c.selectFirst.value_or(0);
    TestDriver::turnWheel(box.list, {10, 10}, c.notches);
    // If the row were still in view, the checks after the key would hold without any scrolling and
    // prove nothing, so the test stops here instead.
    ASSERT_TRUE(current < box.list.top() || current >= box.list.top() + rowsPerPage()) << "the wheel did not scroll it away";
    press(c.key);
    EXPECT_EQ(box.list.selection(), c.expected);
    EXPECT_LE(box.list.top(), c.expected);
    EXPECT_LT(c.expected, box.list.top() + rowsPerPage()) << "the row is out of sight";
}

// In the cases that begin and end on the same selected row the selection doesn't change, so
// scrolling back must not depend on a change. Down from row 0 must give row 1, not a row next to
// those the wheel brought into view.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeysAfterTheWheel,
    testing::Values(ScrolledCase{"homeOnTheFirstRow", 0, 10, Key::Home, 0},
                    ScrolledCase{"homeBeforeAnyRowIsSelected", std::nullopt, 10, Key::Home, 0},
                    ScrolledCase{"upOnTheFirstRow", 0, 10, Key::Up, 0},
                    ScrolledCase{"pageUpOnTheFirstRow", 0, 10, Key::PageUp, 0},
                    ScrolledCase{"downFromTheFirstRow", 0, 10, Key::Down, 1},
                    ScrolledCase{"endOnTheLastRow", itemCount - 1, -10, Key::End, itemCount - 1},
                    ScrolledCase{"downOnTheLastRow", itemCount - 1, -10, Key::Down, itemCount - 1},
                    ScrolledCase{"pageDownOnTheLastRow", itemCount - 1, -10, Key::PageDown, itemCount - 1}),
    [](const auto& info) { return std::string(info.param.shows); });

TEST_F(ListBoxSelection, AClickSelectsTheItemUnderTheMouse) {
    TestDriver::click(box.list, {10, 20 * 3 + 5});
    EXPECT_EQ(box.list.selection(), 3u);
    box.list.setTop(10);
    // y = 59 is the last pixel of the third row shown, which covers 40 to 59. Counted from top 10,
    // that is row 10 + 2 = 12.
    TestDriver::click(box.list, {10, 20 * 2 + 19});
    EXPECT_EQ(box.list.selection(), 12u) << "the click did not count from the top item";
}

// Uses a box of its own with two rows, because the fixture's hundred rows leave no empty space
// below them to click on.
TEST(ListBoxClick, BelowTheLastItemKeepsTheSelection) {
    FramedListBox box;
    box.addItems(2);
    box.list.select(1);
    grabItems(box.list);
    ASSERT_EQ(box.list.selection(), 1u);
    TestDriver::click(box.list, {10, 20 * 5});
    EXPECT_EQ(box.list.selection(), 1u);
}

TEST_F(ListBoxSelection, SetTopScrollsByWholeItems) {
    box.list.setTop(40);
    EXPECT_EQ(box.list.top(), 40u);
    // Drops the draws made during set-up, so that the first one recorded belongs to the picture
    // taken after the scroll.
    box.handler.draws.clear();
    grabItems(box.list);
    ASSERT_FALSE(box.handler.draws.empty());
    EXPECT_EQ(box.handler.draws.front().item, 40u);
    const LONG height = TestDriver::areaSize(box.list).height;
    // Draw rectangles count y upwards from the bottom edge, so the top of the first row shown lies
    // at the full height of the area and not at 0. Mouse points in these tests count downwards
    // from the top.
    EXPECT_EQ(box.handler.draws.front().rect.top(), height) << "the top item does not start at the top edge";
    box.list.setTop(itemCount + 5);
    EXPECT_EQ(box.list.top(), std::size_t(itemCount - rowsPerPage())) << "scrolled past the last page";
}

// No events are pumped between adding and selecting: the index addItem returns must be valid for
// select() straight away.
TEST_F(ListBoxSelection, ItemsAddedWithoutAnEventLoopCanBeSelectedAtOnce) {
    std::size_t added = box.list.addItem("fresh");
    box.list.select(added);
    EXPECT_EQ(box.list.selection(), added);
}

}  // namespace
