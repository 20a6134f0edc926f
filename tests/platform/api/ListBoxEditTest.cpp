/*
 * Checks that editing a list box keeps its items, selection, keyboard row, drawing and scroll
 * range in step. Most tests fill a FramedListBox, edit it through insertItem, remove, setItemText
 * or removeAll, and compare what the list answers with what it draws or how it reacts to keys. Two
 * tables drive the parameterized tests: edits that must carry the selection along, and edits
 * outside the list that must throw. Grabbing the list's picture makes it draw, and the draw
 * handler records which items that took.
 */
#include "WindowTestSupport.hpp"

#include <platform/IFont.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Key = TestDriver::Key;
constexpr std::size_t none = IListBox::notFound;

// Copies each text into a std::string, so the result stays as it was when the list is edited
// later.
std::vector<std::string> textsOf(const IListBox& list) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list.count(); ++i) texts.emplace_back(list.itemText(i).view());
    return texts;
}

// Returns the items drawn by one fresh grab. Earlier draws are cleared first so that a removed row
// cannot linger in the result. Sorting and dropping duplicates makes the answer independent of the
// drawing order and of an item being drawn twice.
std::vector<std::size_t> itemsDrawn(RecordingDrawHandler& handler, const IListBox& list) {
    handler.draws.clear();
    grabItems(list);
    std::vector<std::size_t> items;
    for (const auto& draw : handler.draws) items.push_back(draw.item);
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

struct FollowCase {
    const char* shows;
    std::function<void(IListBox&)> edit;  // on ten items, item 5 selected
    // The index selection() must answer after the edit, or none when the edit took the selected
    // item away.
    std::size_t selected;
    // The selections the handler hears during the edit, in order. Empty means that the edit must
    // not be reported, because the selected index did not change.
    std::vector<std::size_t> told;
    std::size_t keyboard;  // the row the keyboard is on after the edit; none in an empty list
    friend void PrintTo(const FollowCase& c, std::ostream* out) { *out << c.shows; }
};

class SelectionFollowsItsItem : public testing::TestWithParam<FollowCase> {};

// Selects item 5 of ten, runs the edit, then checks the selection four ways: by index, by what the
// handler was told, by text and by isSelected of each row.
TEST_P(SelectionFollowsItsItem, AcrossAnEditAndTheListShowsItThere) {
    FramedListBox box;
    box.addItems(10);
    box.frame.setFocus();
    grabItems(box.list);
    box.list.select(5);
    const IString selectedText = box.list.itemText(5);
    RecordingSelectHandler handler;
    // Attached after select(5), so that only what the edit causes is recorded.
    handler.handleEventsFor(&box.list);

    GetParam().edit(box.list);
    EXPECT_EQ(box.list.selection(), GetParam().selected);
    EXPECT_EQ(handler.selections, GetParam().told);
    if (GetParam().selected != none) {
        EXPECT_EQ(box.list.itemText(GetParam().selected), selectedText);
    }
    // With none expected, no index equals it, so this demands that every row is unselected.
    for (std::size_t i = 0; i < box.list.count(); ++i) EXPECT_EQ(box.list.isSelected(i), i == GetParam().selected) << i;

    // The keyboard moved alike: Down goes on from where it is (from the row
    // that took a removed one's place, to nothing in an empty list).
    grabItems(box.list);
    // The keyboard's row is found out indirectly: one Down must select the row after it. After an
    // insert at 2 the keyboard is on 6 of eleven rows, so Down selects 7. The cases keep the
    // keyboard off the last row, where Down would have nowhere to go.
    TestDriver::pressKey(box.list, Key::Down);
    EXPECT_EQ(box.list.selection(), GetParam().keyboard == none ? none : GetParam().keyboard + 1);
}

// The third and fourth values of a case follow from the index edited: an insert at or before 5
// pushes the item to 6 and is told, one behind it leaves 5 and is silent. The replacement text
// equals the old one, so the text check holds there too. Each name becomes part of a test name, so
// it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Edits, SelectionFollowsItsItem,
    testing::Values(FollowCase{"insertBefore", [](IListBox& l) { l.insertItem(2, "new"); }, 6, {6}, 6},
                    FollowCase{"insertAtTheSelectedIndex", [](IListBox& l) { l.insertItem(5, "new"); }, 6, {6}, 6},
                    FollowCase{"insertBehind", [](IListBox& l) { l.insertItem(6, "new"); }, 5, {}, 5},
                    FollowCase{"appendBehind", [](IListBox& l) { l.insertItem(10, "new"); }, 5, {}, 5},
                    FollowCase{"removeBefore", [](IListBox& l) { l.remove(0); }, 4, {4}, 4},
                    FollowCase{"removeBehind", [](IListBox& l) { l.remove(9); }, 5, {}, 5},
                    FollowCase{"removeTheSelected", [](IListBox& l) { l.remove(5); }, none, {none}, 5},
                    FollowCase{"replaceTheSelected", [](IListBox& l) { l.setItemText(5, "item 5"); }, 5, {}, 5},
                    FollowCase{"removeAll", [](IListBox& l) { l.removeAll(); }, none, {none}, none}),
    [](const auto& info) { return std::string(info.param.shows); });

// The fault it catches: the keyboard jumped to the first row.
TEST(ListBoxEdit, RemovingTheSelectedLastRowLeavesTheKeyboardOnTheNewLastRow) {
    FramedListBox box;
    box.addItems(10);
    box.frame.setFocus();
    grabItems(box.list);
    box.list.select(9);
    // Nine rows are left and the keyboard belongs on row 8, so Up selects 7. From the first row,
    // Up could not get there.
    box.list.remove(9);
    TestDriver::pressKey(box.list, Key::Up);
    EXPECT_EQ(box.list.selection(), 7u);
}

TEST(ListBoxEdit, InsertRemoveAndReplaceChangeTheItemsTheListShows) {
    FramedListBox box;
    box.addItems(3);
    // insertItem answers the index the new item got. An index equal to the count appends, as 5
    // does below.
    EXPECT_EQ(box.list.insertItem(0, "front"), 0u);
    EXPECT_EQ(box.list.insertItem(2, "middle"), 2u);
    EXPECT_EQ(box.list.insertItem(5, "end"), 5u);
    EXPECT_EQ(textsOf(box.list), (std::vector<std::string>{"front", "item 0", "middle", "item 1", "item 2", "end"}));
    EXPECT_EQ(itemsDrawn(box.handler, box.list), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));

    // Each call counts in the list the one before left: remove(1) drops "item 0", which makes
    // "end" item 4 for the next call.
    box.list.remove(1).remove(4).setItemText(0, "first");
    EXPECT_EQ(textsOf(box.list), (std::vector<std::string>{"first", "middle", "item 1", "item 2"}));
    EXPECT_EQ(itemsDrawn(box.handler, box.list), (std::vector<std::size_t>{0, 1, 2, 3})) << "a removed row is still drawn";
}

// Appended items wait to be announced to the view until the event loop runs;
// edits among them and before them must keep the rows in order.
TEST(ListBoxEdit, ItemsAddedWithoutAnEventLoopCanBeEditedAtOnce) {
    FramedListBox box;
    box.addItems(2);
    grabItems(box.list);
    box.addItems(3);  // item 0, item 1, item 0, item 1, item 2
    // The list now reads item 0, this one, item 1, item 0, item 1, item 2. Removing 4 takes the
    // second "item 1", the insert at 5 lands at the end, and 3 is the second "item 0".
    box.list.insertItem(1, "before the waiting ones");
    box.list.remove(4);
    box.list.insertItem(5, "among them");
    box.list.setItemText(3, "changed while waiting");
    EXPECT_EQ(textsOf(box.list), (std::vector<std::string>{"item 0", "before the waiting ones", "item 1", "changed while waiting",
                                                          "item 2", "among them"}));
    EXPECT_EQ(itemsDrawn(box.handler, box.list), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
    box.list.select(5);
    EXPECT_EQ(box.list.selection(), 5u);
}

// Ninety items are left, so the last possible top is 90 less the rows of a page: with ten rows to
// a page it would be 80.
TEST(ListBoxEdit, RemovingItemsShortensTheScrollRange) {
    FramedListBox box;
    box.addItems(100);
    grabItems(box.list);
    // Whole rows only: the division drops a row cut off at the bottom.
    const std::size_t rowsPerPage = std::size_t(TestDriver::areaSize(box.list).height / 20);
    for (int i = 0; i < 10; ++i) box.list.remove(0);
    // Far past the end on purpose, so that the list has to limit it to its current range.
    box.list.setTop(1000);
    EXPECT_EQ(box.list.top(), 90 - rowsPerPage);
}

// What a person sees: the highlight moves with the selected item, and
// removing that item highlights no other.
TEST(ListBoxEdit, TheHighlightFollowsTheSelectedItemAndGoesWithIt) {
    FramedListBox box;
    // With owner drawing off the list paints its rows itself, highlight included, and a row is as
    // high as its font.
    box.list.setOwnerDraw(false);
    box.addItems(4);
    box.list.select(1);
    const LONG height = box.list.font().maxAscender() + box.list.font().maxDescender();
    const std::uint32_t highlight = rgbOf(box.list.hiliteBackgroundColor());
    // Answers the highlighted rows by probing one pixel halfway down each row, near the right
    // edge. Five rows cover the list at its longest, after the insert.
    auto highlighted = [&] {
        const Picture picture = grabItems(box.list);
        std::vector<int> rows;
        for (int row = 0; row < 5; ++row)
            // Left of the mark of the current row, one pixel inside the item's edge.
            if (picture.at(picture.width - 4, row * height + height / 2) == highlight) rows.push_back(row);
        return rows;
    };
    ASSERT_EQ(highlighted(), std::vector<int>{1});
    box.list.insertItem(0, "new");
    EXPECT_EQ(highlighted(), std::vector<int>{2});
    // The selected item, which the insert moved from 1 to 2.
    box.list.remove(2);
    EXPECT_EQ(highlighted(), std::vector<int>{});

    // An item a person unselected stays the list's current one; removing it selects no other.
    TestDriver::click(box.list, {10, height + height / 2});
    TestDriver::click(box.list, {10, height + height / 2}, TestDriver::control);
    ASSERT_EQ(box.list.selection(), none);
    box.list.remove(1);
    EXPECT_EQ(highlighted(), std::vector<int>{});
    EXPECT_EQ(box.list.selection(), none);
}

struct ErrorCase {
    const char* shows;
    std::function<void(IListBox&)> edit;  // on two items
    friend void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.shows; }
};

class ListBoxEditOutsideTheList : public testing::TestWithParam<ErrorCase> {};

TEST_P(ListBoxEditOutsideTheList, ThrowsAndChangesNothing) {
    FramedListBox box;
    box.addItems(2);
    // A selection to lose, so that an edit which throws only after changing something would show.
    box.list.select(1);
    EXPECT_THROW(GetParam().edit(box.list), std::out_of_range);
    EXPECT_EQ(textsOf(box.list), (std::vector<std::string>{"item 0", "item 1"}));
    EXPECT_EQ(box.list.selection(), 1u);
}

// Two items make 2 the first index that remove and setItemText refuse, while insertItem still
// takes 2 as an append and refuses 3.
INSTANTIATE_TEST_SUITE_P(Edits, ListBoxEditOutsideTheList,
                         testing::Values(ErrorCase{"insertPastTheEnd", [](IListBox& l) { l.insertItem(3, "x"); }},
                                         ErrorCase{"removePastTheEnd", [](IListBox& l) { l.remove(2); }},
                                         ErrorCase{"removeNotFound", [](IListBox& l) { l.remove(IListBox::notFound); }},
                                         ErrorCase{"replacePastTheEnd", [](IListBox& l) { l.setItemText(2, "x"); }}),
                         [](const auto& info) { return std::string(info.param.shows); });

TEST(ListBoxEdit, EditsOfAListWhoseWindowIsGoneThrow) {
    // Held by pointer so that the window can be destroyed while the IListBox object lives on.
    auto frame = std::make_unique<IFrameWindow>(1);
    IListBox list(5, frame.get(), frame.get(), IRectangle(), IListBox::defaultStyle());
    list.addItem("kept");
    frame.reset();
    EXPECT_THROW(list.insertItem(0, "x"), std::logic_error);
    EXPECT_THROW(list.remove(0), std::logic_error);
    EXPECT_THROW(list.setItemText(0, "x"), std::logic_error);
    EXPECT_EQ(list.count(), 0u) << "a list box that is gone answers as for no window";
}

}  // namespace
