/*
 * Checks what a select handler hears when a person or the program changes a list box's selection
 * or activates an item. The fixture starts a list with a chosen selection and then attaches a
 * recording handler, so its records hold only what the test itself causes. A table runs clicks,
 * keys and select calls through one test that compares the records with selection(). Further tests
 * cover several handlers on one list, a handler that throws and one that selects again while it is
 * being told.
 */
#include "WindowTestSupport.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Key = TestDriver::Key;
constexpr std::size_t none = IListBox::notFound;
constexpr int itemHeight = 20;
// Also used as the first index outside the list.
constexpr int itemCount = 100;

// A shown list of a hundred items 20 pixels high, with the keyboard, and a
// select handler attached after the starting selection was made.
class ListBoxEvents : public testing::Test {
protected:
    // The handler comes last, or the starting selection would be the first entry in its records.
    // Passing none starts with nothing selected.
    void start(std::size_t selected) {
        box.addItems(itemCount);
        box.frame.setFocus();
        grabItems(box.list);
        box.list.select(selected);
        handler.handleEventsFor(&box.list);
    }
    // The middle of a row, counted from the top of the list: row 3 gives y 70. It fits only while
    // the list is not scrolled.
    static IPoint inRow(int row) { return {10, row * itemHeight + itemHeight / 2}; }

    FramedListBox box;
    // Declared after box and so destroyed before it, while the list still exists.
    RecordingSelectHandler handler;
};

struct InputCase {
    const char* shows;
    std::size_t from;  // none: nothing selected
    std::function<void(IListBox&)> input;
    // What the handler is told in order, with none for a cleared selection. Empty means that
    // nothing changed.
    std::vector<std::size_t> selections;
    // The items activated, in order. An activation can come without a selection change, as with
    // Enter on the selected item.
    std::vector<std::size_t> activations;
    friend void PrintTo(const InputCase& c, std::ostream* out) { *out << c.shows; }
};

class ListBoxInput : public ListBoxEvents, public testing::WithParamInterface<InputCase> {};

TEST_P(ListBoxInput, TellsTheHandlerOfEachChangeOnceAndOfEveryActivation) {
    start(GetParam().from);
    GetParam().input(box.list);
    // Lets waiting events run before the records are read, so that a second report arriving late
    // would be counted too.
    TestDriver::pumpEvents();
    EXPECT_EQ(handler.selections, GetParam().selections);
    EXPECT_EQ(handler.activations, GetParam().activations);
    // The last report must agree with selection(). Without one the selection must still be the
    // starting one.
    const std::size_t last = handler.selections.empty() ? GetParam().from : handler.selections.back();
    EXPECT_EQ(box.list.selection(), last) << "the handler was told something else than selection() answers";
}

// Points such as 3 * itemHeight + 5, which is 65, lie inside row 3. A double click on an
// unselected item gives one selection and one activation, on the selected item only the
// activation. Selecting notFound clears the selection and is told, while selecting itemCount is
// ignored without an event.
INSTANTIATE_TEST_SUITE_P(
    Input, ListBoxInput,
    testing::Values(
        InputCase{"aClick", none, [](IListBox& l) { TestDriver::click(l, {10, 3 * itemHeight + 5}); }, {3}, {}},
        InputCase{"aClickOnTheSelectedItem", 3, [](IListBox& l) { TestDriver::click(l, {10, 3 * itemHeight + 5}); }, {}, {}},
        InputCase{"controlClickOnTheSelectedItem", 3,
                  [](IListBox& l) { TestDriver::click(l, {10, 3 * itemHeight + 5}, TestDriver::control); }, {none}, {}},
        InputCase{"theDownKey", 5, [](IListBox& l) { TestDriver::pressKey(l, Key::Down); }, {6}, {}},
        InputCase{"theUpKeyAtTheFirstItem", 0, [](IListBox& l) { TestDriver::pressKey(l, Key::Up); }, {}, {}},
        InputCase{"endThenHome", 5,
                  [](IListBox& l) {
                      // From 5, End selects item 99 and Home then item 0, and each step is told.
                      TestDriver::pressKey(l, Key::End);
                      TestDriver::pressKey(l, Key::Home);
                  },
                  {itemCount - 1, 0}, {}},
        InputCase{"aDoubleClick", none, [](IListBox& l) { TestDriver::doubleClick(l, {10, 4 * itemHeight + 5}); }, {4}, {4}},
        InputCase{"aDoubleClickOnTheSelectedItem", 4, [](IListBox& l) { TestDriver::doubleClick(l, {10, 4 * itemHeight + 5}); },
                  {}, {4}},
        InputCase{"enterOnTheSelectedItem", 6, [](IListBox& l) { TestDriver::pressKey(l, Key::Enter); }, {}, {6}},
        InputCase{"enterWithNothingSelected", none, [](IListBox& l) { TestDriver::pressKey(l, Key::Enter); }, {}, {}},
        InputCase{"downThenEnter", 6,
                  [](IListBox& l) {
                      TestDriver::pressKey(l, Key::Down);
                      // Enter activates the item Down has just selected, so 7 appears in both
                      // lists.
                      TestDriver::pressKey(l, Key::Enter);
                  },
                  {7}, {7}},
        InputCase{"theProgramSelects", 2, [](IListBox& l) { l.select(9); }, {9}, {}},
        InputCase{"theProgramSelectsTheSelectedItem", 2, [](IListBox& l) { l.select(2); }, {}, {}},
        InputCase{"theProgramSelectsNothing", 2, [](IListBox& l) { l.select(IListBox::notFound); }, {none}, {}},
        InputCase{"theProgramSelectsOutsideTheList", 2, [](IListBox& l) { l.select(itemCount); }, {}, {}}),
    [](const auto& info) { return std::string(info.param.shows); });

TEST(ListBoxActivation, ADoubleClickBelowTheLastItemActivatesNothing) {
    FramedListBox box;
    box.addItems(2);
    grabItems(box.list);
    RecordingSelectHandler handler;
    handler.handleEventsFor(&box.list);
    // Two items fill y 0 to 39, so y 100 is well below them.
    TestDriver::doubleClick(box.list, {10, itemHeight * 5});
    EXPECT_TRUE(handler.activations.empty());
    EXPECT_TRUE(handler.selections.empty());
}

TEST_F(ListBoxEvents, ClearingTheSelectionShowsNoItemSelected) {
    start(3);
    // Only the selection goes. The keyboard stays on row 3, which is why Down reaches 4 and not
    // the first row.
    box.list.select(IListBox::notFound);
    EXPECT_EQ(box.list.selection(), none);
    EXPECT_FALSE(box.list.isSelected(3));
    // The list shows no selection either, and the keyboard stays on its row:
    // the next Down goes on from there.
    TestDriver::pressKey(box.list, Key::Down);
    EXPECT_EQ(box.list.selection(), 4u);
}

TEST_F(ListBoxEvents, EveryEventNamesTheListBox) {
    start(none);
    TestDriver::doubleClick(box.list, inRow(2));
    // One selection and one activation, since nothing was selected before the double click.
    ASSERT_EQ(handler.windows.size(), 2u);
    EXPECT_EQ(handler.windows[0], &box.list);
    EXPECT_EQ(handler.windows[1], &box.list);
}

TEST_F(ListBoxEvents, TheHandlerAttachedLastIsAskedFirstAndAFalseAnswerPassesOn) {
    start(none);
    // A local handler, gone before the fixture's list and handler are.
    RecordingSelectHandler later;
    later.handleEventsFor(&box.list);
    TestDriver::click(box.list, inRow(1));
    EXPECT_EQ(later.selections, std::vector<std::size_t>{1});
    EXPECT_TRUE(handler.selections.empty()) << "the earlier handler was asked although the later one answered";
    // A handler's answer decides whether the next one is asked. The second click therefore reaches
    // both, but the first handler has only item 2 in its records because it never heard of item 1.
    later.answers = false;
    TestDriver::click(box.list, inRow(2));
    EXPECT_EQ(handler.selections, std::vector<std::size_t>{2});
}

TEST_F(ListBoxEvents, AnOwnerDrawHandlerAndASelectHandlerEachGetTheirOwnEvents) {
    start(none);
    // Forgets the draws made by start, so that the check below sees only those after the click.
    box.handler.draws.clear();
    TestDriver::click(box.list, inRow(1));
    grabItems(box.list);
    EXPECT_EQ(handler.selections, std::vector<std::size_t>{1});
    EXPECT_FALSE(box.handler.draws.empty()) << "the select handler in front of it kept the draw requests";
}

// The exception must not leave the click: its text goes to the log, the earlier handler is not
// asked, and item 3 stays selected. With the failing handler detached, Down moves on to 4 and the
// earlier handler hears it.
TEST_F(ListBoxEvents, AHandlerThatThrowsIsLoggedAndStopsThereAndTheListGoesOn) {
    start(none);
    RecordingSelectHandler failing;
    failing.during = [] { throw std::runtime_error("selection handler is broken"); };
    failing.handleEventsFor(&box.list);
    // The log is written to stderr, so it is captured around the click alone.
    testing::internal::CaptureStderr();
    TestDriver::click(box.list, inRow(3));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("selection handler is broken"), std::string::npos) << log;
    EXPECT_TRUE(handler.selections.empty()) << "the failure went on to the next handler";
    EXPECT_EQ(box.list.selection(), 3u);
    failing.stopHandlingEventsFor(&box.list);
    TestDriver::pressKey(box.list, Key::Down);
    EXPECT_EQ(handler.selections, std::vector<std::size_t>{4});
}

TEST_F(ListBoxEvents, AHandlerMaySelectAgainWhileItIsTold) {
    start(none);
    // Keeps the selection off item 5, as a program might skip a heading.
    handler.during = [&] {
        if (box.list.selection() == 5) box.list.select(6);
    };
    TestDriver::click(box.list, inRow(5));
    EXPECT_EQ(handler.selections, (std::vector<std::size_t>{5, 6}));
    EXPECT_EQ(box.list.selection(), 6u);
    // From 6 the next row is 7. If the list had kept its keyboard on the clicked row 5, Down would
    // give 6.
    TestDriver::pressKey(box.list, Key::Down);
    EXPECT_EQ(box.list.selection(), 7u) << "the list shows another item selected than the one the program chose";
}

}  // namespace
