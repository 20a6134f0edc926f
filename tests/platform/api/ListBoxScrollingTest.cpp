// Scrolling as a program sees it: the items that fit, bringing an item into
// view, and an event whenever the first item shown changes, whatever moved it.
#include "WindowTestSupport.hpp"

#include <platform/IListBoxScrollHandler.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Key = TestDriver::Key;
using Move = std::pair<std::size_t, std::size_t>;  // previous top, top

// Stands in for a program's handler: it notes each change of the top as a pair of old and new top,
// together with the window the event names, so a test can compare the whole sequence afterwards.
class RecordingScrollHandler : public IListBoxScrollHandler {
public:
    bool topChanged(IListBoxScrollEvent& event) override {
        moves.emplace_back(event.previousTop(), event.top());
        windows.push_back(event.window());
        // The move is noted before the callback runs, so a scroll made from inside it is recorded
        // after the one that led to it. An empty callback has to be skipped, since calling an
        // empty std::function throws.
        if (during) during();
        return true;
    }
    std::vector<Move> moves;
    std::vector<IWindow*> windows;
    std::function<void()> during;
};

constexpr std::size_t itemCount = 100;

class Scrolling : public testing::Test {
protected:
    // The scroll handler is attached last, so nothing the set-up itself does to the list is
    // recorded. A test therefore starts with no moves and, until it scrolls, with the top at 0.
    void SetUp() override {
        box.handler.size = {300, 20};
        box.addItems(itemCount);
        box.frame.setFocus();
        grabItems(box.list);
        scrolls.handleEventsFor(&box.list);
    }
    // Whole division drops a row that is only partly in view: an area 170 high holds 8 rows of 20,
    // not 9.
    std::size_t page() const { return std::size_t(TestDriver::areaSize(box.list).height / 20); }

    FramedListBox box;
    RecordingScrollHandler scrolls;
};

TEST_F(Scrolling, ItemsPerPageAreTheItemsThatFitWholly) {
    ASSERT_GT(page(), 2u);
    EXPECT_EQ(box.list.itemsPerPage(), page());
    box.handler.size = {300, 7};
    box.list.refresh();
    EXPECT_EQ(box.list.itemsPerPage(), std::size_t(TestDriver::areaSize(box.list).height / 7)) << "measured anew at once";
    // A height of 0 can't be divided by, so the list has to answer with a page of one item
    // instead.
    box.handler.size = {300, 0};
    box.list.refresh();
    EXPECT_EQ(box.list.itemsPerPage(), 1u) << "items without height";
}

struct VisibleCase {
    const char* shows;
    std::size_t top;
    std::size_t item;
    // A function rather than a number, because the cases are built before there is a window to
    // measure; the page is handed in when the test runs.
    std::function<std::size_t(std::size_t page)> expectedTop;
    friend void PrintTo(const VisibleCase& c, std::ostream* out) { *out << c.shows; }
};

class MakingVisible : public Scrolling, public testing::WithParamInterface<VisibleCase> {};

TEST_P(MakingVisible, ScrollsAsLittleAsItCan) {
    box.list.setTop(GetParam().top);
    box.list.makeVisible(GetParam().item);
    EXPECT_EQ(box.list.top(), GetParam().expectedTop(page()));
}

// With a page of 8, item 50 asked for from top 0 gives top 50 - 8 + 1 = 43, so rows 43 to 50 show.
// The last item gives 100 - 8 = 92. Index 100 is one past the last item, so the top stays at 30.
INSTANTIATE_TEST_SUITE_P(
    Items, MakingVisible,
    testing::Values(VisibleCase{"belowComesUpToTheBottom", 0, 50, [](std::size_t page) { return 50 - page + 1; }},
                    VisibleCase{"aboveComesDownToTheTop", 40, 10, [](std::size_t) { return std::size_t(10); }},
                    VisibleCase{"shownAlreadyStays", 40, 41, [](std::size_t) { return std::size_t(40); }},
                    VisibleCase{"theFirstShownStays", 40, 40, [](std::size_t) { return std::size_t(40); }},
                    VisibleCase{"theLastItem", 0, itemCount - 1, [](std::size_t page) { return itemCount - page; }},
                    VisibleCase{"outsideTheListChangesNothing", 30, itemCount, [](std::size_t) { return std::size_t(30); }}),
    [](const auto& info) { return std::string(info.param.shows); });

struct MoveCase {
    const char* shows;
    std::function<void(IListBox&)> act;  // from top 10, on a hundred items
    std::function<std::vector<Move>(std::size_t page)> expected;
    friend void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.shows; }
};

class TopChanged : public Scrolling, public testing::WithParamInterface<MoveCase> {};

TEST_P(TopChanged, IsToldOnceForEachNewTopWhateverMovedIt) {
    box.list.setTop(10);
    // The move to 10 was recorded too and has to go, or it would stand in front of the moves the
    // case expects.
    scrolls.moves.clear();
    GetParam().act(box.list);
    TestDriver::pumpEvents();
    EXPECT_EQ(scrolls.moves, GetParam().expected(page()));
    // Without a move the top must still be the 10 it started from; otherwise the last event must
    // have told the top the list really has.
    EXPECT_EQ(box.list.top(), scrolls.moves.empty() ? 10 : scrolls.moves.back().second);
}

// One notch of the wheel is three items, hence 10 to 13. With a page of 8, setTop(200) stops at
// 92, and so does End. Where the top does not change, the expected list is empty, even though the
// call was made.
INSTANTIATE_TEST_SUITE_P(
    Moves, TopChanged,
    testing::Values(
        MoveCase{"setTop", [](IListBox& l) { l.setTop(30); }, [](std::size_t) { return std::vector<Move>{{10, 30}}; }},
        MoveCase{"setTopWhereItIs", [](IListBox& l) { l.setTop(10); }, [](std::size_t) { return std::vector<Move>{}; }},
        MoveCase{"setTopPastTheEnd", [](IListBox& l) { l.setTop(itemCount * 2); },
                 [](std::size_t page) { return std::vector<Move>{{10, itemCount - page}}; }},
        MoveCase{"theWheel", [](IListBox& l) { TestDriver::turnWheel(l, {10, 10}, 1); },
                 [](std::size_t) { return std::vector<Move>{{10, 13}}; }},
        MoveCase{"aKeyThatLeavesTheView", [](IListBox& l) { TestDriver::pressKey(l, Key::End); },
                 [](std::size_t page) { return std::vector<Move>{{10, itemCount - page}}; }},
        MoveCase{"selectingAnItemOutOfView", [](IListBox& l) { l.select(2); },
                 [](std::size_t) { return std::vector<Move>{{10, 2}}; }},
        MoveCase{"makeVisible", [](IListBox& l) { l.makeVisible(0); }, [](std::size_t) { return std::vector<Move>{{10, 0}}; }},
        MoveCase{"removeAll", [](IListBox& l) { l.removeAll(); }, [](std::size_t) { return std::vector<Move>{{10, 0}}; }},
        MoveCase{"aListTooShortToStay",
                 [](IListBox& l) {
                     // Rows go until five more than a page are left, so the highest top possible
                     // is 5. The many removals are expected to give a single move from 10 to 5,
                     // not one for each step on the way.
                     const std::size_t page = std::size_t(TestDriver::areaSize(l).height / 20);
                     while (l.count() > page + 5) l.remove(0);
                 },
                 [](std::size_t) { return std::vector<Move>{{10, 5}}; }},
        MoveCase{"anEditThatLeavesTheTopWhereItIs", [](IListBox& l) { l.insertItem(0, "new"); },
                 [](std::size_t) { return std::vector<Move>{}; }}),
    [](const auto& info) { return std::string(info.param.shows); });

TEST_F(Scrolling, TheEventNamesTheListBox) {
    box.list.setTop(5);
    ASSERT_EQ(scrolls.windows.size(), 1u);
    EXPECT_EQ(scrolls.windows.front(), &box.list);
}

// A program that follows the end of a growing list, and a handler that
// scrolls again while it is told.
TEST_F(Scrolling, AHandlerMayScrollWhileItIsTold) {
    // The condition ends the recursion: setTop(20) calls this handler again from within, and by
    // then the top is 20, so no further scroll follows. The moves come out as 0 to 5, then 5 to
    // 20.
    scrolls.during = [this] {
        if (box.list.top() < 20) box.list.setTop(20);
    };
    box.list.setTop(5);
    EXPECT_EQ(box.list.top(), 20u);
    EXPECT_EQ(scrolls.moves, (std::vector<Move>{{0, 5}, {5, 20}}));
}

TEST_F(Scrolling, FollowingTheEndOfAGrowingList) {
    box.list.makeVisible(itemCount - 1);
    for (int i = 0; i < 5; ++i) {
        // The index addItem returns is the new last row. With a page of 8 and 101 items the top
        // must become 93, and 93 + 8 is the count again.
        box.list.makeVisible(box.list.addItem("more"));
        EXPECT_EQ(box.list.top() + page(), box.list.count()) << "the last item is the last shown";
    }
}

// The frame is destroyed while the list object lives on. Its calls must still return: a page of 0
// items, and a top that stays 0 even when an item added earlier is asked for.
TEST(ScrollingGone, AListWhoseWindowIsGoneFitsNothingAndScrollsNowhere) {
    auto frame = std::make_unique<IFrameWindow>(1);
    IListBox list(5, frame.get(), frame.get(), IRectangle(), IListBox::defaultStyle());
    list.addItem("a");
    frame.reset();
    EXPECT_EQ(list.itemsPerPage(), 0u);
    list.makeVisible(0);
    EXPECT_EQ(list.top(), 0u);
}

}  // namespace
