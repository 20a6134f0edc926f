/*
 * Checks where frames are placed, how a frame treats its client window, and when the application's
 * loop ends. Placement is a round trip of rectangles given as left, bottom, right and top. The
 * client tests let the frame size, adopt and focus a list box. The loop tests hand runLoop a list
 * of steps and compare its answer: the number of steps run when the loop ended by itself, or
 * nullopt when it was still going after the last one.
 */
#include "WindowTestSupport.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct PlaceCase {
    const char* shows;
    unsigned char creation;
    IRectangle rect;
    friend void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.shows; }
};

class FramePlacement : public testing::TestWithParam<PlaceCase> {};

TEST_P(FramePlacement, MoveSizeToAndRectRoundTripFromTheBottomOfTheScreen) {
    IFrameWindow frame(1, GetParam().creation);
    const IRectangle& rect = GetParam().rect;
    frame.moveSizeTo(rect);
    frame.show();
    TestDriver::TestDriver::pumpEvents();
    EXPECT_EQ(frame.rect(), rect);
    // Placing it again works also for a frame of fixed size.
    IRectangle moved(rect.left() + 10, rect.bottom() + 20, rect.right() + 40, rect.top() + 50);
    // Both corners move by different amounts, so position and size change together: (100, 100,
    // 300, 400) becomes (110, 120, 340, 450), which is 230 by 330 instead of 200 by 300.
    frame.moveSizeTo(moved);
    EXPECT_EQ(frame.rect(), moved);
}

INSTANTIATE_TEST_SUITE_P(Frames, FramePlacement,
                         testing::Values(PlaceCase{"sizingBorder", IFrameWindow::sizingBorder, IRectangle(100, 100, 300, 400)},
                                         PlaceCase{"thinBorder", IFrameWindow::thinBorder, IRectangle(100, 100, 300, 400)},
                                         PlaceCase{"noBorder", IFrameWindow::noBorder, IRectangle(0, 0, 50, 40)},
                                         PlaceCase{"smallerThanTheClientWouldLike", 2, IRectangle(5, 5, 25, 25)}),
                         [](const auto& info) { return std::string(info.param.shows); });

TEST(FrameClient, FillsTheFrameAndFollowsItsSize) {
    if (TestDriver::showsCells()) GTEST_SKIP() << "a frame on a terminal fills the terminal";
    IFrameWindow frame(1);
    // The list is made with an empty rectangle, so the size found later can come from the frame
    // alone.
    IListBox list(2, &frame, &frame, IRectangle(), IListBox::defaultStyle());
    frame.setClient(&list);
    EXPECT_EQ(frame.client(), &list);
    frame.moveSizeTo(IRectangle(100, 100, 300, 400));
    frame.show();
    TestDriver::pumpEvents();
    // The client's rectangle is counted from the frame's own corner: 300 - 100 = 200 wide and 400
    // - 100 = 300 high. After the next move it is 350 by 150.
    EXPECT_EQ(list.rect(), IRectangle(0, 0, 200, 300));
    frame.moveSizeTo(IRectangle(100, 100, 450, 250));
    TestDriver::pumpEvents();
    EXPECT_EQ(list.rect(), IRectangle(0, 0, 350, 150));
}

TEST(FrameClient, AWindowMadeElsewhereMovesIntoTheFrame) {
    if (TestDriver::showsCells()) GTEST_SKIP() << "a frame on a terminal fills the terminal";
    IFrameWindow frame(1);
    // This list has no parent and a size of its own, and setClient has to change both.
    IListBox list(2, nullptr, nullptr, IRectangle(0, 0, 10, 10), IListBox::visible);
    frame.setClient(&list);
    frame.moveSizeTo(IRectangle(0, 0, 120, 80));
    frame.show();
    TestDriver::pumpEvents();
    EXPECT_EQ(list.parentHandle(), frame.handle());
    // The frame must also find its new child by id, not just be named as the child's parent.
    EXPECT_EQ(IWindow::handleWithId(2, frame.handle()), list.handle());
    EXPECT_EQ(list.rect(), IRectangle(0, 0, 120, 80));
}

TEST(FrameClient, ShowAndFocusGiveTheClientTheKeyboard) {
    IFrameWindow frame(1);
    IListBox list(2, &frame, &frame, IRectangle(), IListBox::defaultStyle());
    frame.setClient(&list);
    frame.moveSizeTo(IRectangle(100, 100, 300, 400));
    frame.show(true);
    // The focus is set on the frame, and the frame has to pass it on to its client.
    frame.setFocus();
    TestDriver::pumpEvents();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(list.isVisible());
    EXPECT_TRUE(list.hasFocus());
}

TEST(ApplicationLoop, ClosingTheFrameEndsRun) {
    IFrameWindow frame(1);
    frame.moveSizeTo(IRectangle(0, 0, 100, 100));
    frame.show();
    // The answer 1 means that the loop ended after the closing step and before the empty one.
    EXPECT_EQ(TestDriver::runLoop({[&] { frame.close(); }, [] {}}), 1u);
    EXPECT_FALSE(frame.isVisible());
}

TEST(ApplicationLoop, RunEndsOnlyWhenTheLastFrameCloses) {
    IFrameWindow first(1), second(2);
    first.show();
    second.show();
    // After the first frame closes, the second is still shown and the loop goes on to the next
    // step, so two of the three steps run.
    EXPECT_EQ(TestDriver::runLoop({[&] { first.close(); }, [&] { second.close(); }, [] {}}), 2u);
}

TEST(ApplicationLoop, AListBoxWithoutParentDoesNotKeepRunAlive) {
    // The list box is visible and still exists when the frame closes, yet it does not count as a
    // window that keeps the loop going.
    IListBox loose(3, nullptr, nullptr, IRectangle(0, 0, 50, 50), IListBox::visible);
    IFrameWindow frame(1);
    frame.show();
    EXPECT_EQ(TestDriver::runLoop({[&] { frame.close(); }, [] {}}), 1u);
}

TEST(ApplicationLoop, DestroyingTheLastShownFrameEndsRun) {
    auto frame = std::make_unique<IFrameWindow>(1);
    frame->show();
    // The frame is destroyed inside the loop without being closed first, and that has to end the
    // loop just as a close does.
    EXPECT_EQ(TestDriver::runLoop({[&] { frame.reset(); }, [] {}}), 1u);
}

// Nothing could end the loop: run returns before the driver's first step.
TEST(ApplicationLoop, RunReturnsAtOnceWhenNoFrameIsShown) {
    IFrameWindow hidden(1);
    EXPECT_EQ(TestDriver::runLoop({[] {}}), 0u);
}

TEST(ApplicationLoop, RunReturnsAtOnceWhenTheFrameClosedBeforeIt) {
    IFrameWindow frame(1);
    frame.show();
    // The close happens before the loop starts, so a loop that waited for a frame to close would
    // never end. It has to see that no frame is shown.
    frame.close();
    EXPECT_EQ(TestDriver::runLoop({[] {}}), 0u);
}

TEST(ApplicationLoop, RunGoesOnWhileAFrameIsShown) {
    IFrameWindow frame(1);
    frame.show();
    // Neither step closes the frame, so the loop is still going after both and there is no number
    // to answer.
    EXPECT_EQ(TestDriver::runLoop({[] {}, [] {}}), std::nullopt);
}

}  // namespace
