// Several selected rows: the multiple and the extended style as a person
// selects in them with keys and clicks, Shift and Ctrl; the program's calls
// on the selection; one select event for each change, whatever made it.
#include "WindowTestSupport.hpp"

#include <platform/IFont.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Key = TestDriver::Key;
using Style = IListBox::SelectionStyle;
using Rows = std::vector<std::size_t>;

constexpr int itemCount = 100;
constexpr int itemHeight = 20;

// Where a row lies in the list as it is scrolled now.
IPoint pointOfRow(const IListBox& list, std::size_t row) {
    // Counts from the top row and aims at the middle of the row: with top 10, row 12 lies at (12 -
    // 10) * 20 + 10 = 50. Both numbers are made signed first, so a row above the view gives a
    // negative y instead of a huge one.
    return {10, (LONG(row) - LONG(list.top())) * itemHeight + itemHeight / 2};
}

// Both ends are included, so rowsFrom(2, 5) holds four rows. The last must not lie before the
// first, because the subtraction is unsigned and would wrap to an enormous size.
Rows rowsFrom(std::size_t first, std::size_t last) {
    Rows rows(last - first + 1);
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}

// One thing a person does: a key, a click on a row, Ctrl+A.
struct Gesture {
    std::function<void(const IListBox&)> act;
};

Gesture key(Key key, unsigned modifiers = TestDriver::noModifier) {
    // The key and modifiers are captured by copy, because the gesture is performed long after this
    // function has returned.
    return {[=](const IListBox& list) { TestDriver::pressKey(list, key, modifiers); }};
}
Gesture click(std::size_t row, unsigned modifiers = TestDriver::noModifier) {
    // The point is worked out when the gesture is performed, not when the case is built, so it
    // allows for any scrolling done by the gestures before it. The row has to be in view at that
    // moment for the click to reach it.
    return {[=](const IListBox& list) { TestDriver::click(list, pointOfRow(list, row), modifiers); }};
}
Gesture selectAllKeys() {
    return {[](const IListBox& list) { TestDriver::pressCharacter(list, 'a', TestDriver::control); }};
}

constexpr unsigned shift = TestDriver::shift, ctrl = TestDriver::control;

class SelectionStyles : public testing::Test {
protected:
    // Gives every test a hundred rows of a known height, with the keyboard focus in the frame. The
    // select handler comes last, so the tests see no events from the set-up.
    void SetUp() override {
        box.handler.size = {300, itemHeight};
        box.addItems(itemCount);
        box.frame.setFocus();
        grabItems(box.list);
        events.handleEventsFor(&box.list);
    }
    // Every query of the selection answers alike.
    void expectSelected(const Rows& rows, const std::string& shows) {
        // The rows are compared in ascending order, whatever order they were selected in. That is
        // also why selection() has to equal the front of the expected rows, or notFound when there
        // are none.
        EXPECT_EQ(box.list.selectedItems(), rows) << shows;
        EXPECT_EQ(box.list.selectedCount(), rows.size()) << shows;
        EXPECT_EQ(box.list.selection(), rows.empty() ? IListBox::notFound : rows.front()) << shows;
        std::size_t selected = 0;
        // Adds up the answers as 0 or 1 over a hundred positions, however long the list is by now.
        // After removeAll all of them lie outside the list, and each must answer false for the sum
        // to be 0.
        for (std::size_t i = 0; i < itemCount; ++i) selected += box.list.isSelected(i);
        EXPECT_EQ(selected, rows.size()) << shows;
    }

    FramedListBox box;
    RecordingSelectHandler events;
};

struct GestureCase {
    const char* shows;
    Style style;
    std::vector<Gesture> gestures;
    Rows expected;
    friend void PrintTo(const GestureCase& c, std::ostream* out) { *out << c.shows; }
};

class SelectingByHand : public SelectionStyles, public testing::WithParamInterface<GestureCase> {};

// Each gesture that changes the selection is told once, with the first row
// now selected; one that changes nothing is not told at all.
TEST_P(SelectingByHand, SelectsAsDesktopListsDoAndTellsEachChangeOnce) {
    box.list.setSelectionStyle(GetParam().style);
    ASSERT_EQ(box.list.selectionStyle(), GetParam().style);
    std::size_t step = 0;
    for (const Gesture& gesture : GetParam().gestures) {
        const Rows before = box.list.selectedItems();
        // Cleared before each gesture, so the comparison below covers what this one told and
        // nothing left from the last.
        events.selections.clear();
        gesture.act(box.list);
        const Rows after = box.list.selectedItems();
        // Comparing the rows before and after decides whether one event or none is due. Clicking 2
        // and then 5 in the multiple style tells 2 both times, as 2 is still the first row
        // selected. When the last selected row is switched off, notFound is what must be told.
        const std::vector<std::size_t> told = after == before ? std::vector<std::size_t>{}
                                                              : std::vector<std::size_t>{box.list.selection()};
        EXPECT_EQ(events.selections, told) << "gesture " << step;
        ++step;
    }
    expectSelected(GetParam().expected, GetParam().shows);
}

// In the extended style a plain click sets the anchor and Shift reaches from it: click 5, Shift+8
// gives 5 to 8, then Shift+3 gives 3 to 5 and drops 6 to 8. Ctrl+click moves the anchor, so after
// 2 and Ctrl+6, Ctrl+Shift+8 adds 6 to 8 and keeps 2. Ctrl+Down moves the keyboard's row only,
// from 2 to 4, until Ctrl+Space adds it. The case for Shift+End presses End first to bring row 95
// into view for the click.
INSTANTIATE_TEST_SUITE_P(
    Gestures, SelectingByHand,
    testing::Values(
        GestureCase{"singleShiftDownSelectsOnlyTheNext", Style::single, {click(5), key(Key::Down, shift)}, {6}},
        GestureCase{"singleCtrlClickSelectsAnotherAlone", Style::single, {click(5), click(7, ctrl)}, {7}},
        GestureCase{"singleShiftClickSelectsItAlone", Style::single, {click(5), click(7, shift)}, {7}},
        GestureCase{"singleCtrlASelectsNothingMore", Style::single, {click(5), selectAllKeys()}, {5}},
        GestureCase{"multipleClicksAddRows", Style::multiple, {click(2), click(5)}, {2, 5}},
        GestureCase{"multipleClickAgainDeselects", Style::multiple, {click(2), click(5), click(2)}, {5}},
        GestureCase{"multipleKeysMoveWithoutSelecting", Style::multiple, {click(2), key(Key::Down), key(Key::Down)}, {2}},
        GestureCase{"multipleSpaceSwitchesTheRowMovedTo", Style::multiple,
                    {click(2), key(Key::Down), key(Key::Down), key(Key::Space)}, {2, 4}},
        GestureCase{"multipleSpaceAgainDeselectsIt", Style::multiple,
                    {click(2), key(Key::Down), key(Key::Space), key(Key::Space)}, {2}},
        GestureCase{"multipleCtrlASelectsEveryRow", Style::multiple, {click(2), selectAllKeys()}, rowsFrom(0, itemCount - 1)},
        GestureCase{"extendedClickSelectsAlone", Style::extended, {click(2), click(5)}, {5}},
        GestureCase{"extendedShiftClickReachesFromTheAnchor", Style::extended, {click(2), click(5, shift)}, rowsFrom(2, 5)},
        GestureCase{"extendedShiftClickAgainReachesFromTheSameAnchor", Style::extended,
                    {click(5), click(8, shift), click(3, shift)}, rowsFrom(3, 5)},
        GestureCase{"extendedCtrlClickAddsAndRemoves", Style::extended,
                    {click(2), click(5, ctrl), click(7, ctrl), click(2, ctrl)}, {5, 7}},
        GestureCase{"extendedCtrlShiftClickAddsARangeFromTheLastSwitched", Style::extended,
                    {click(2), click(6, ctrl), click(8, ctrl | shift)}, {2, 6, 7, 8}},
        GestureCase{"extendedShiftDownExtends", Style::extended, {click(2), key(Key::Down, shift), key(Key::Down, shift)},
                    rowsFrom(2, 4)},
        GestureCase{"extendedShiftUpPastTheAnchorTurnsRound", Style::extended,
                    {click(5), key(Key::Down, shift), key(Key::Up, shift), key(Key::Up, shift)}, {4, 5}},
        GestureCase{"extendedDownAloneSelectsOnlyTheNext", Style::extended, {click(2), key(Key::Down, shift), key(Key::Down)},
                    {4}},
        GestureCase{"extendedCtrlDownMovesAndCtrlSpaceAdds", Style::extended,
                    {click(2), key(Key::Down, ctrl), key(Key::Down, ctrl), key(Key::Space, ctrl)}, {2, 4}},
        GestureCase{"extendedShiftSpaceReachesFromTheAnchor", Style::extended,
                    {click(2), key(Key::Down, ctrl), key(Key::Down, ctrl), key(Key::Space, shift)}, rowsFrom(2, 4)},
        GestureCase{"extendedShiftEndReachesTheLastRow", Style::extended, {key(Key::End), click(95), key(Key::End, shift)},
                    rowsFrom(95, itemCount - 1)},
        // The fault it catches: the anchor went along with the current row
        // until a row was clicked, so a second Shift+Down lost the first row.
        GestureCase{"extendedShiftBeforeAnyRowIsChosenKeepsTheFirstAsTheAnchor", Style::extended,
                    {key(Key::Down, shift), key(Key::Down, shift)}, rowsFrom(0, 2)},
        GestureCase{"extendedCtrlASelectsEveryRow", Style::extended, {click(2), selectAllKeys()}, rowsFrom(0, itemCount - 1)}),
    [](const auto& info) { return std::string(info.param.shows); });

TEST_F(SelectionStyles, TheProgramSelectsAndDeselectsRowsAmongOthers) {
    box.list.setSelectionStyle(Style::multiple);
    box.list.setSelected(3).setSelected(7).setSelected(5);
    expectSelected({3, 5, 7}, "three set");
    box.list.setSelected(5, false).setSelected(5, false).setSelected(7, true);
    expectSelected({3, 7}, "one deselected, and twice; one selected again");
    // The first index is one past the last row, the second is the value that stands for no row.
    // Both calls must leave the selection alone and tell nothing.
    box.list.setSelected(itemCount).setSelected(IListBox::notFound, false);
    expectSelected({3, 7}, "rows outside the list");
    // Setting 3, 7 and 5 and deselecting 5 are the four changes, and each tells row 3, the first
    // one selected. Deselecting 5 again, selecting 7 again and the two rows outside the list add
    // no event.
    EXPECT_EQ(events.selections, (std::vector<std::size_t>{3, 3, 3, 3})) << "one event for each change, and only then";
    box.list.select(9);
    expectSelected({9}, "select() keeps no other");
}

TEST_F(SelectionStyles, SelectAllAndDeselectAllTellOnce) {
    box.list.setSelectionStyle(Style::extended);
    box.list.selectAll();
    expectSelected(rowsFrom(0, itemCount - 1), "every row");
    // Everything is selected already, so this call must stay silent, as must the second
    // deselectAll. That leaves two events: row 0 for the full selection and notFound for the empty
    // one.
    box.list.selectAll();
    box.list.deselectAll();
    expectSelected({}, "none");
    box.list.deselectAll();
    EXPECT_EQ(events.selections, (std::vector<std::size_t>{0, IListBox::notFound}));
}

TEST_F(SelectionStyles, TheSingleStyleKeepsOneRowWhateverTheProgramAsks) {
    // No style is set here, so the list still has the single style it was created with. Selecting
    // 7 therefore takes the selection away from 3 instead of adding to it.
    box.list.setSelected(3).setSelected(7);
    expectSelected({7}, "setSelected selects alone");
    box.list.selectAll();
    expectSelected({7}, "selectAll changes nothing");
    box.list.setSelected(7, false);
    expectSelected({}, "deselected");
}

TEST_F(SelectionStyles, GoingToTheSingleStyleKeepsTheKeyboardsRowWhenItIsSelected) {
    box.list.setSelectionStyle(Style::multiple);
    TestDriver::click(box.list, pointOfRow(box.list, 2));
    TestDriver::click(box.list, pointOfRow(box.list, 6));
    // Row 4 is clicked last, so the keyboard is on it while 2, 4 and 6 are selected. As 4 is
    // neither the first nor the last of them, keeping it can only come from the keyboard's row.
    TestDriver::click(box.list, pointOfRow(box.list, 4));
    events.selections.clear();
    box.list.setSelectionStyle(Style::single);
    expectSelected({4}, "the row clicked last");
    EXPECT_EQ(events.selections, std::vector<std::size_t>{4});

    // Starts from row 4 alone. Clicking 8 adds it, and the two clicks on 2 select and deselect
    // that row, leaving 4 and 8 selected with the keyboard on 2. That row can't be kept, so the
    // choice falls to 4, the lower of the two.
    box.list.setSelectionStyle(Style::multiple);
    TestDriver::click(box.list, pointOfRow(box.list, 8));
    TestDriver::click(box.list, pointOfRow(box.list, 2));
    TestDriver::click(box.list, pointOfRow(box.list, 2));  // deselected, and the keyboard's row
    box.list.setSelectionStyle(Style::single);
    expectSelected({4}, "the first of those selected");
}

TEST(SelectionStyleAtCreation, IsTakenFromTheStyleFlags) {
    const struct {
        const char* shows;
        IListBox::Style style;
        Style expected;
    } cases[] = {
        {"default", IListBox::defaultStyle(), Style::single},
        {"multiple", IListBox::defaultStyle() | IListBox::multipleSelect, Style::multiple},
        {"extended", IListBox::defaultStyle() | IListBox::extendedSelect, Style::extended},
        {"both: extended wins", IListBox::defaultStyle() | IListBox::multipleSelect | IListBox::extendedSelect, Style::extended},
    };
    IFrameWindow frame(1);
    for (const auto& c : cases) {
        IListBox list(7, &frame, &frame, IRectangle(), c.style);
        EXPECT_EQ(list.selectionStyle(), c.expected) << c.shows;
        // This second object is built from the handle alone and never sees the flags, so it can
        // give the right style only by asking the window.
        IListBox takenOver(list.handle());
        EXPECT_EQ(takenOver.selectionStyle(), c.expected) << c.shows << ": the style is the window's";
    }
}

struct EditCase {
    const char* shows;
    std::function<void(IListBox&)> edit;  // rows 2, 3, 4 and 8 selected
    Rows expected;
    // Whether an event is due depends on the row numbers, not on the items: an insertion at the
    // front keeps the same items selected, but their rows change from 2, 3, 4, 8 to 3, 4, 5, 9,
    // and that is told.
    bool told;
    friend void PrintTo(const EditCase& c, std::ostream* out) { *out << c.shows; }
};

class SeveralRowsAcrossAnEdit : public SelectionStyles, public testing::WithParamInterface<EditCase> {};

TEST_P(SeveralRowsAcrossAnEdit, FollowTheirItems) {
    box.list.setSelectionStyle(Style::multiple);
    for (std::size_t row : {2, 3, 4, 8}) box.list.setSelected(row);
    // Selecting the four rows told events of its own; they are dropped so that only those of the
    // edit are counted.
    events.selections.clear();
    GetParam().edit(box.list);
    expectSelected(GetParam().expected, GetParam().shows);
    EXPECT_EQ(events.selections.size(), GetParam().told ? 1u : 0u);
}

// Each selected row at or behind the place of an insertion moves up by one, and each one behind a
// removed row moves down by one. Inserting at 3 leaves 2 in place, makes 3, 4, 8 into 4, 5, 9 and
// leaves the new row 3 unselected. Removing 3 drops that row and makes 4 and 8 into 3 and 7.
INSTANTIATE_TEST_SUITE_P(
    Edits, SeveralRowsAcrossAnEdit,
    testing::Values(EditCase{"insertBeforeMovesThem", [](IListBox& l) { l.insertItem(0, "new"); }, {3, 4, 5, 9}, true},
                    EditCase{"insertAmongThemIsNotSelected", [](IListBox& l) { l.insertItem(3, "new"); }, {2, 4, 5, 9}, true},
                    EditCase{"insertBehindMovesNone", [](IListBox& l) { l.insertItem(9, "new"); }, {2, 3, 4, 8}, false},
                    EditCase{"removeOneOfThem", [](IListBox& l) { l.remove(3); }, {2, 3, 7}, true},
                    EditCase{"removeBetweenThem", [](IListBox& l) { l.remove(6); }, {2, 3, 4, 7}, true},
                    EditCase{"removeBehindMovesNone", [](IListBox& l) { l.remove(9); }, {2, 3, 4, 8}, false},
                    EditCase{"replaceOneKeepsIt", [](IListBox& l) { l.setItemText(3, "new text"); }, {2, 3, 4, 8}, false},
                    EditCase{"removeAll", [](IListBox& l) { l.removeAll(); }, {}, true}),
    [](const auto& info) { return std::string(info.param.shows); });

// The fault it catches: rows on either side of a removed unselected row that
// became neighbours were read as one row, or as a gap.
TEST_F(SelectionStyles, RowsThatBecomeNeighboursByARemovalStaySelected) {
    box.list.setSelectionStyle(Style::multiple);
    for (std::size_t row : {1, 2, 4, 5}) box.list.setSelected(row);
    // Rows 4 and 5 move down to 3 and 4 and so join 1 and 2 as one run from 1 to 4. Deselecting 3
    // afterwards must split that run without losing 4, the row that was 5 before.
    box.list.remove(3);
    expectSelected(rowsFrom(1, 4), "joined");
    box.list.setSelected(3, false);
    expectSelected({1, 2, 4}, "and parted again");
}

TEST_F(SelectionStyles, EnterActivatesTheKeyboardsRowOnlyWhileItIsSelected) {
    box.list.setSelectionStyle(Style::multiple);
    TestDriver::click(box.list, pointOfRow(box.list, 2));
    TestDriver::click(box.list, pointOfRow(box.list, 5));
    TestDriver::pressKey(box.list, Key::Enter);
    // The keyboard stays on row 5 after Space has deselected it, while row 2 is still selected.
    // The second Enter must therefore activate nothing, neither 5 nor 2, which leaves the one
    // activation recorded.
    TestDriver::pressKey(box.list, Key::Space);  // deselects 5
    TestDriver::pressKey(box.list, Key::Enter);
    EXPECT_EQ(events.activations, std::vector<std::size_t>{5});
}

// What a person sees: every selected row in the highlight colours.
TEST(SelectionStylesPainted, EverySelectedRowIsHighlighted) {
    FramedListBox box;
    box.list.setOwnerDraw(false);
    box.addItems(6);
    box.list.setSelectionStyle(Style::extended);
    box.list.setSelected(1).setSelected(3).setSelected(4);
    // With owner draw off, the row height comes from the list's font and no longer from the
    // handler, so it is worked out from the font here.
    const LONG height = box.list.font().maxAscender() + box.list.font().maxDescender();
    const std::uint32_t highlight = rgbOf(box.list.hiliteBackgroundColor());
    const Picture picture = grabItems(box.list);
    std::vector<int> highlighted;
    // Looks at one pixel of each row, near the right edge and halfway down. With rows 16 high, row
    // 3 is read at y = 3 * 16 + 8 = 56.
    for (int row = 0; row < 6; ++row)
        if (picture.at(picture.width - 4, row * height + height / 2) == highlight) highlighted.push_back(row);
    EXPECT_EQ(highlighted, (std::vector<int>{1, 3, 4}));
}

TEST(SelectionStylesGone, AListWhoseWindowIsGoneHasNoSelection) {
    auto frame = std::make_unique<IFrameWindow>(1);
    IListBox list(5, frame.get(), frame.get(), IRectangle(), IListBox::defaultStyle() | IListBox::multipleSelect);
    list.addItem("a");
    list.addItem("b");
    // Both rows are selected while the window exists, so the empty answers below show that the
    // selection went with the window, not that there never was one.
    list.selectAll();
    frame.reset();
    EXPECT_EQ(list.selectedCount(), 0u);
    EXPECT_EQ(list.selectedItems(), Rows{});
    // Nothing is compared after these calls: the test asks only that each of them returns, and
    // returns a list the next one can be called on, without a window behind it.
    list.selectAll().deselectAll().setSelected(0);
}

}  // namespace
