/*
 * Checks that a list box works the same however its object came to be, and that its items, style
 * and geometry hold up at the edges. The parameterized test runs one body over three factory
 * functions, which either create the window along with the object or wrap a window made
 * beforehand. The tests after it build their own frames and lists, covering wrappers that share a
 * window, refused handles, odd texts, a very long list, visibility and coordinates. Where drawing
 * matters, the events are recorded by a handler and compared with the items the list holds.
 */
#include "WindowTestSupport.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>

namespace {

constexpr ULONG listId = 42;

// The three ways a list box object comes into being, each on a real window
// inside a shown frame.
struct Construction {
    const char* shows;
    // Receives the frame by reference and makes the list its child, so the frame has to outlive
    // the returned object.
    std::unique_ptr<IListBox> (*make)(IFrameWindow& frame);
    friend void PrintTo(const Construction& c, std::ostream* out) { *out << c.shows; }
};

std::unique_ptr<IListBox> created(IFrameWindow& frame) {
    return std::make_unique<IListBox>(listId, &frame, &frame, IRectangle(0, 0, 200, 300), IListBox::defaultStyle());
}

// The handle that createWindow() returns is dropped on purpose: the object has to find the window
// by its identifier among the frame's children.
std::unique_ptr<IListBox> takenOverById(IFrameWindow& frame) {
    IListBox::createWindow(listId, frame.handle(), frame.handle(), IRectangle(0, 0, 200, 300));
    return std::make_unique<IListBox>(listId, &frame);
}

// The counterpart without a search: the handle goes straight to the constructor, which is told
// neither identifier nor parent. The test later expects both to be known all the same.
std::unique_ptr<IListBox> takenOverByHandle(IFrameWindow& frame) {
    return std::make_unique<IListBox>(IListBox::createWindow(listId, frame.handle(), frame.handle(), IRectangle(0, 0, 200, 300)));
}

class ListBoxConstruction : public testing::TestWithParam<Construction> {};

// First compares identity and relations of the window, then adds items, then shows the frame and
// looks at what was drawn. A wrapper bound to the wrong window would fail before any painting.
TEST_P(ListBoxConstruction, GivesAWorkingOwnerDrawnListBox) {
    IFrameWindow frame(1);
    std::unique_ptr<IListBox> list = GetParam().make(frame);
    ASSERT_TRUE(list->handle().isValid());
    EXPECT_EQ(list->id(), listId);
    EXPECT_EQ(list->parentHandle(), frame.handle());
    EXPECT_EQ(list->ownerHandle(), frame.handle());
    EXPECT_EQ(IWindow::handleWithId(listId, frame.handle()), list->handle());

    RecordingDrawHandler handler;
    // Asked for explicitly, so that all three ways are owner drawn whatever style their window was
    // made with.
    list->setOwnerDraw();
    EXPECT_TRUE(list->isOwnerDraw());
    handler.handleEventsFor(list.get());
    EXPECT_EQ(list->addItem("first"), 0u);
    EXPECT_EQ(list->addItem("second"), 1u);
    EXPECT_EQ(list->count(), 2u);
    EXPECT_EQ(list->itemText(1), "second");

    frame.setClient(list.get());
    frame.moveSizeTo(IRectangle(0, 0, 250, 300));
    frame.show();
    grabItems(*list);
    EXPECT_GT(handler.sizeRequests, 0);
    // A set, because a row may be drawn several times; what counts is that rows 0 and 1 were drawn
    // and no others.
    std::set<std::size_t> drawn;
    for (const auto& draw : handler.draws) {
        drawn.insert(draw.item);
        EXPECT_EQ(draw.window, list.get());
    }
    EXPECT_EQ(drawn, (std::set<std::size_t>{0, 1}));
}

INSTANTIATE_TEST_SUITE_P(ThreeWays, ListBoxConstruction,
                         testing::Values(Construction{"created", created}, Construction{"takenOverById", takenOverById},
                                         Construction{"takenOverByHandle", takenOverByHandle}),
                         [](const auto& info) { return std::string(info.param.shows); });

TEST(ListBoxTakeOver, ANewWrapperSeesTheItemsOfTheWindow) {
    IFrameWindow frame(1);
    IWindowHandle window = IListBox::createWindow(listId, frame.handle(), frame.handle(), IRectangle());
    // This wrapper is a temporary, gone at the end of the statement. The item must survive it for
    // the next wrapper, which finds the same window by identifier, to count 1.
    IListBox(window).addItem("kept by the window");
    IListBox again(listId, &frame);
    EXPECT_EQ(again.count(), 1u);
    EXPECT_EQ(again.itemText(0), "kept by the window");
}

TEST(ListBoxTakeOver, RefusesWhatIsNoListBox) {
    IFrameWindow frame(1);
    IFrameWindow other(2);
    EXPECT_THROW((void)IListBox(other.handle()), std::invalid_argument) << "a frame";
    // Without the cast to void this statement would declare a function named IWindowHandle, and
    // nothing would be constructed or thrown.
    EXPECT_THROW((void)IListBox(IWindowHandle()), std::invalid_argument) << "a null handle";
    EXPECT_THROW((void)IListBox(listId, &frame), std::invalid_argument) << "an identifier no child has";
    EXPECT_THROW((void)IListBox(listId, nullptr), std::invalid_argument) << "no parent";
}

TEST(ListBoxItems, TextEndsAtItsZero) {
    IListBox list(1, nullptr, nullptr, IRectangle(), IListBox::Style());
    // The literal goes on after its zero byte, but the item is just "ab". The empty text and the
    // null pointer below each still take a row, which makes the count 3.
    list.addItem("ab\0cd");
    list.addItem("");
    list.addItem(nullptr);
    EXPECT_EQ(list.itemText(0), "ab");
    EXPECT_EQ(list.itemText(1), "");
    EXPECT_EQ(list.itemText(2), "");
    EXPECT_EQ(list.itemText(3), "") << "outside the list";
    EXPECT_EQ(list.count(), 3u);
}

TEST(ListBoxItems, RemoveAllEmptiesTheListAndItsSelection) {
    FramedListBox box;
    box.addItems(10);
    box.list.select(4);
    box.list.removeAll();
    EXPECT_EQ(box.list.count(), 0u);
    EXPECT_EQ(box.list.selection(), IListBox::notFound);
    EXPECT_EQ(box.list.itemText(0), "");
    // The index starts from 0 again, so no trace of the ten removed rows is left in the numbering.
    EXPECT_EQ(box.list.addItem("again"), 0u);
    // Forgets earlier draws, so that the check below sees only those made after the list was
    // emptied and refilled.
    box.handler.draws.clear();
    grabItems(box.list);
    // It may be drawn more than once (as it becomes the current row, say), but it is the only one drawn.
    ASSERT_FALSE(box.handler.draws.empty());
    for (const auto& draw : box.handler.draws) EXPECT_EQ(draw.item, 0u) << "the list shows other items than the one it holds";
}

TEST(ListBoxItems, AMillionItemsAddedBeforeShowingAreAllThere) {
    FramedListBox box;
    // Hidden while the rows are added, so that the list first has to show them when it already
    // holds all of them.
    box.frame.show(false);
    for (int i = 0; i < 1'000'000; ++i) box.list.addItem("row");
    box.list.addItem("last");
    box.frame.show();
    grabItems(box.list);
    // Asks for the last item as the top row, which the list cannot grant without empty space
    // below. It stops where the last item is at the bottom: with rows 20 high and an area 300
    // high, 15 rows fit and the top is 1,000,001 - 15 = 999,986.
    box.list.setTop(1'000'000);
    EXPECT_EQ(box.list.top(), 1'000'001u - std::size_t(TestDriver::areaSize(box.list).height / 20))
        << "the list scrolls to another last item";
    box.list.select(1'000'000);
    EXPECT_EQ(box.list.selection(), 1'000'000u);
    EXPECT_EQ(box.list.itemText(1'000'000), "last");
}

TEST(ListBoxStyle, VisibleDecidesWhetherTheWindowShowsWithItsParent) {
    IFrameWindow frame(1);
    IListBox shown(1, &frame, &frame, IRectangle(0, 0, 50, 50), IListBox::visible);
    // Differs from the other list in its style alone: the empty style lacks visible, so showing
    // the frame must leave this one hidden.
    IListBox hidden(2, &frame, &frame, IRectangle(0, 0, 50, 50), IListBox::Style());
    frame.show();
    TestDriver::pumpEvents();
    EXPECT_TRUE(shown.isVisible());
    EXPECT_FALSE(hidden.isVisible());
}

TEST(ListBoxGeometry, RectIsInTheParentsCoordinatesWithYUp) {
    IFrameWindow frame(1);
    frame.moveSizeTo(IRectangle(0, 0, 400, 300));
    // The rectangle runs from (10, 20) at the lower left to (110, 70) at the upper right. Its
    // distances to the edges differ, so a y axis turned over would not give back 20 and 70.
    IListBox list(1, &frame, &frame, IRectangle(10, 20, 110, 70), IListBox::visible);
    EXPECT_EQ(list.rect(), IRectangle(10, 20, 110, 70));
    list.moveSizeTo(IRectangle(0, 0, 400, 300));
    EXPECT_EQ(list.rect(), IRectangle(0, 0, 400, 300));
}

}  // namespace
