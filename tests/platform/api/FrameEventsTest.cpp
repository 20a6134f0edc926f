/*
 * Checks what a frame tells its handlers when it closes or changes size, and how its title is
 * shown and answered. Most tests use a shown frame of 200 by 300 with a recording handler, act on
 * the frame by hand or through the program, and then read what the handler counted or stored. Size
 * changes are recorded as pairs of the old and the new size. Events are pumped between steps,
 * except where a test needs the answer at once.
 */
#include "WindowTestSupport.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// A shown frame with a recording handler.
class FrameEvents : public testing::Test {
protected:
    void SetUp() override {
        frame.moveSizeTo(IRectangle(100, 100, 300, 400));
        frame.show();
        TestDriver::pumpEvents();
        // The handler is attached after the frame has been placed, shown and its events pumped, so
        // that its records start empty and hold just what a test causes.
        handler.handleEventsFor(&frame);
    }

    IFrameWindow frame{1};
    RecordingFrameHandler handler;
};

struct CloseCase {
    const char* shows;
    bool byHand;  // or by close()
    bool keepsOpen;
    friend void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.shows; }
};

// The fixture is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class FrameClosing : public FrameEvents, public testing::WithParamInterface<CloseCase> {};

TEST_P(FrameClosing, AsksTheHandlerWhichMayKeepTheFrameOpen) {
    handler.keepsOpen = GetParam().keepsOpen;
    const auto closeIt = [&] {
        if (GetParam().byHand) TestDriver::closeByHand(frame);
        else frame.close();
    };
    // The empty second step tells the two outcomes apart: a loop ended by the first step gives 1,
    // and one still going after both steps gives nullopt.
    const std::optional<std::size_t> stepsRun = TestDriver::runLoop({closeIt, [] {}});
    EXPECT_EQ(handler.closings, 1);
    EXPECT_EQ(frame.isVisible(), GetParam().keepsOpen);
    // Run goes on while the frame stays open, and ends when it closes.
    EXPECT_EQ(stepsRun, GetParam().keepsOpen ? std::nullopt : std::optional<std::size_t>(1));
}

INSTANTIATE_TEST_SUITE_P(Closes, FrameClosing,
                         testing::Values(CloseCase{"byHandKeptOpen", true, true}, CloseCase{"byHandClosed", true, false},
                                         CloseCase{"byTheProgramKeptOpen", false, true},
                                         CloseCase{"byTheProgramClosed", false, false}),
                         [](const auto& info) { return std::string(info.param.shows); });

TEST_F(FrameEvents, AHandlerThatThrowsWhileClosingIsLoggedAndTheFrameCloses) {
    // The handler would keep the frame open, so a closed frame at the end shows that the failure
    // outweighs its wish.
    handler.keepsOpen = true;
    handler.during = [] { throw std::runtime_error("closing handler is broken"); };
    testing::internal::CaptureStderr();
    frame.close();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("closing handler is broken"), std::string::npos) << log;
    EXPECT_FALSE(frame.isVisible());
}

TEST_F(FrameEvents, TheHandlerAttachedLastIsAskedFirst) {
    RecordingFrameHandler later;
    later.keepsOpen = true;
    later.handleEventsFor(&frame);
    // The later handler deals with this close itself, so the earlier one is not asked and its
    // count stays 0.
    frame.close();
    EXPECT_EQ(later.closings, 1);
    EXPECT_EQ(handler.closings, 0);
    EXPECT_TRUE(frame.isVisible());
    // One that answers false passes the close on; its wish to keep the frame open still counts.
    later.answers = false;
    // Now both are asked. The earlier handler does not ask to keep the frame open, so it is the
    // later one's wish that keeps it visible.
    frame.close();
    EXPECT_EQ(handler.closings, 1);
    EXPECT_TRUE(frame.isVisible());
}

// Destroying a frame is not closing it: the frame goes without a question that a handler could
// answer with a wish to stay open.
TEST_F(FrameEvents, DestroyingAFrameAsksNobody) {
    auto doomed = std::make_unique<IFrameWindow>(2);
    doomed->show();
    RecordingFrameHandler told;
    told.handleEventsFor(doomed.get());
    doomed.reset();
    EXPECT_EQ(told.closings, 0);
}

using SizeChange = std::pair<ISize, ISize>;

TEST_F(FrameEvents, ASizeSetByTheProgramIsToldOnceAndAMoveNotAtAll) {
    // The size goes from 200 by 300 to 350 - 100 = 250 by 420 - 100 = 320. The next rectangle is
    // also 260 - 10 = 250 by 340 - 20 = 320, so it moves the frame and must add no second entry.
    frame.moveSizeTo(IRectangle(100, 100, 350, 420));
    TestDriver::pumpEvents();
    frame.moveSizeTo(IRectangle(10, 20, 260, 340));  // moved, same size
    TestDriver::pumpEvents();
    EXPECT_EQ(handler.sizes, (std::vector<SizeChange>{{{200, 300}, {250, 320}}}));
    ASSERT_FALSE(handler.windows.empty());
    EXPECT_EQ(handler.windows.front(), &frame);
}

// The size told is the whole frame's, as rect() answers it, decorations and all.
TEST_F(FrameEvents, ASizeSetByHandIsTold) {
    TestDriver::resizeByHand(frame, {240, 180});
    TestDriver::pumpEvents();
    // The frame's size after a change by hand need not be exactly the size asked for, so the test
    // reads it back, checks its bounds and expects the handler to have been told the same numbers.
    const ISize now{frame.rect().width(), frame.rect().height()};
    EXPECT_GE(now.width, 240);
    EXPECT_LT(now.height, 300);
    EXPECT_EQ(handler.sizes, (std::vector<SizeChange>{{{200, 300}, now}}));
}

// No events are pumped between the move and the check, so a hidden frame has to tell its handler
// within moveSizeTo itself. Showing it later changes no size and must leave the count at 1.
TEST(FrameSize, AHiddenFrameIsToldAtOnceAndNotAgainWhenShown) {
    IFrameWindow frame(1);
    frame.moveSizeTo(IRectangle(0, 0, 120, 90));
    RecordingFrameHandler handler;
    handler.handleEventsFor(&frame);
    frame.moveSizeTo(IRectangle(0, 0, 150, 100));
    ASSERT_EQ(handler.sizes, (std::vector<SizeChange>{{{120, 90}, {150, 100}}}));
    frame.show();
    TestDriver::pumpEvents();
    EXPECT_EQ(handler.sizes.size(), 1u) << "showing the frame told the size again";
}

// The title given and the title shown are kept apart because they may differ: the window system
// shows text, while the frame gives back the bytes it was handed.
struct TitleCase {
    const char* shows;
    std::string title;
    std::string shown;
    friend void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.shows; }
};

class FrameTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(FrameTitle, IsShownAsGivenAndAnsweredByteForByte) {
    IFrameWindow frame(1);
    frame.setTitle(IString(GetParam().title));
    frame.show();
    TestDriver::pumpEvents();
    // Shown and answered titles are asked separately. For "a\xFF" "b" the window shows U+FFFD,
    // which is EF BF BD in UTF-8, in place of the invalid byte, but title() still answers FF.
    EXPECT_EQ(TestDriver::title(frame), GetParam().shown);
    EXPECT_EQ(std::string(frame.title().view()), GetParam().title);
}

// The literals are split after some escapes because a hex escape takes in every hex digit that
// follows, and the "b" would become part of it. Qt treats "[*]" in a window title as the place of
// its modified mark, so that case checks that it is shown as plain text.
INSTANTIATE_TEST_SUITE_P(Titles, FrameTitle,
                         testing::Values(TitleCase{"plain", "Orders", "Orders"},
                                         TitleCase{"utf8", "\xC3\x9C" "bersicht \xE2\x80\x93 Q1", "\xC3\x9C" "bersicht \xE2\x80\x93 Q1"},
                                         TitleCase{"invalidBytes", "a\xFF" "b", "a\xEF\xBF\xBD" "b"},
                                         TitleCase{"qtsModifiedMark", "draft [*] copy", "draft [*] copy"},
                                         TitleCase{"empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.shows); });

TEST(FrameTitle, IsEmptyUntilSetAndFollowsAChange) {
    IFrameWindow frame(1);
    EXPECT_EQ(frame.title(), "");
    frame.show();
    TestDriver::pumpEvents();
    EXPECT_EQ(TestDriver::title(frame), "");
    // The calls chain on the same frame, and the last title set is the one that shows, here
    // without pumping events first.
    frame.setTitle("first").setTitle("second");
    EXPECT_EQ(TestDriver::title(frame), "second");
}

}  // namespace
