/*
 * Checks how a list box shares the drawing of its items with the handlers attached to it: which
 * items it asks for, in which rectangles and sizes, and when it draws the text itself. A test sets
 * the size or the answer of the recording handler in box, adds items, paints the list with
 * grabItems, and then looks at the recorded requests or at the pixels. Where only a later painting
 * counts, the records are cleared before it. A refresh comes before the painting where a changed
 * size or handler has to take effect.
 */
#include "WindowTestSupport.hpp"

#include <platform/IFont.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace {

constexpr std::uint32_t red = 0xFF0000;

class OwnerDraw : public testing::Test {
protected:
    ISize area() const { return TestDriver::areaSize(box.list); }
    // Finds the first record of the item, or null when it was not drawn. An older drawing
    // therefore hides a newer one until draws is cleared, and the pointer must not be used after
    // draws has changed.
    const RecordingDrawHandler::DrawRequest* drawOf(std::size_t item) const {
        auto it = std::find_if(box.handler.draws.begin(), box.handler.draws.end(), [&](auto& d) { return d.item == item; });
        return it == box.handler.draws.end() ? nullptr : &*it;
    }

    FramedListBox box;
};

TEST_F(OwnerDraw, AsksForTheItemsOnScreenWithRectanglesGrowingUpFromTheBottom) {
    box.addItems(50);
    box.handler.size = {300, 20};
    grabItems(box.list);
    const LONG height = area().height;
    const LONG width = area().width;
    // Rounded up, so that an item cut off at the lower edge counts as shown: a height of 290 gives
    // 309 / 20 = 15 items, the last one half visible.
    const LONG shown = (height + 19) / 20;
    for (LONG row = 0; row < shown; ++row) {
        const auto* draw = drawOf(std::size_t(row));
        ASSERT_TRUE(draw) << "item " << row << " was not drawn";
        // The rectangles count upwards from the bottom edge. With a height of 290, item 0 reaches
        // from 270 to 290 and item 14 from -10 to 10. They are as wide as the area, or as the
        // answered 300 if that is more.
        EXPECT_EQ(draw->rect, IRectangle(0, height - 20 * (row + 1), std::max(width, 300), height - 20 * row)) << "item " << row;
        EXPECT_EQ(draw->window, &box.list);
    }
    EXPECT_FALSE(drawOf(std::size_t(shown))) << "an item below the visible area was drawn";
}

TEST_F(OwnerDraw, ALineAtTheItemBottomLandsOnItsBottomPixelRow) {
    if (TestDriver::showsCells()) GTEST_SKIP() << "a terminal shows nothing smaller than a cell";
    box.addItems(5);
    box.handler.size = {120, 20};
    box.handler.edgeRGB = red;
    const Picture picture = grabItems(box.list);
    for (int row = 0; row < 3; ++row) {
        // Picture rows count downwards from the top, unlike the rectangles. Item 1 covers rows 20
        // to 39: its bottom row 39 must be red, while rows 38 and 20 must not be. A line one pixel
        // off would colour a neighbouring row.
        const int bottom = 20 * row + 19;
        EXPECT_EQ(picture.at(60, bottom), red) << "item " << row;
        EXPECT_NE(picture.at(60, bottom - 1), red) << "item " << row;
        EXPECT_NE(picture.at(60, bottom + 1 - 20), red) << "item " << row << ": its top row";
        EXPECT_EQ(picture.at(0, bottom - 10), red) << "item " << row << ": its left column";
    }
}

struct SizeCase {
    const char* shows;
    ISize answered;
    LONG expectedHeight;  // the item height the list lays out; -1: held within the answer, above 0
    LONG expectedWidth;   // -1: as wide as the item area; -2: held within the answer, above the item area
    friend void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.shows; }
};

class OwnerDrawnSize : public OwnerDraw, public testing::WithParamInterface<SizeCase> {};

// Measures the first rectangle drawn for each answered size. The refresh after adding the items
// makes the list lay them out with that size before it is painted.
TEST_P(OwnerDrawnSize, ItemsHaveTheAnsweredSizeWithinWhatQtLaysOut) {
    box.handler.size = GetParam().answered;
    box.addItems(30);
    box.list.refresh();
    grabItems(box.list);
    const SizeCase& c = GetParam();
    // With no height nothing is drawn, so there is no rectangle to measure and the expected width
    // of such a case is not looked at.
    if (c.expectedHeight == 0) {
        EXPECT_TRUE(box.handler.draws.empty()) << "items without height were drawn";
    } else {
        ASSERT_FALSE(box.handler.draws.empty());
        const IRectangle rect = box.handler.draws.front().rect;
        if (c.expectedHeight > 0) EXPECT_EQ(rect.height(), c.expectedHeight);
        else EXPECT_TRUE(rect.height() > 0 && rect.height() < c.answered.height) << rect.height();
        if (c.expectedWidth >= 0) EXPECT_EQ(rect.width(), c.expectedWidth);
        else if (c.expectedWidth == -1) EXPECT_EQ(rect.width(), area().width);
        else EXPECT_TRUE(rect.width() > area().width && rect.width() < c.answered.width) << rect.width();
    }
    // The view still works: it scrolls, selects and paints.
    box.list.select(29).setTop(10);
    EXPECT_EQ(box.list.selection(), 29u);
    // Nothing is compared after this painting; it has to get through with item 29 selected and
    // item 10 asked for as the top, even at the extreme sizes.
    grabItems(box.list);
}

// The largest case answers INT_MAX for 30 items, whose heights added up are far more than an int
// holds. The list has to limit the size, which is why that case expects bounds rather than exact
// numbers.
INSTANTIATE_TEST_SUITE_P(Sizes, OwnerDrawnSize,
                         testing::Values(SizeCase{"widerThanTheViewport", {500, 24}, 24, 500},
                                         SizeCase{"narrowerThanTheViewport", {10, 15}, 15, -1},
                                         SizeCase{"negativeIsEmpty", {-5, -7}, 0, -1},
                                         SizeCase{"absurdIsHeldToWhatTheListLaysOut", {INT_MAX, INT_MAX}, -1, -2}),
                         [](const auto& info) { return std::string(info.param.shows); });

TEST(OwnerDrawnLayout, ASizeChangedAfterAttachingAndBeforeTheFirstLayoutShows) {
    IFrameWindow frame(2);
    IListBox list(7, &frame, &frame, IRectangle(), IListBox::defaultStyle());
    RecordingDrawHandler handler;
    list.setOwnerDraw();
    handler.handleEventsFor(&list);
    list.addItem("one");
    list.addItem("two");
    handler.size = {200, 33};  // changed after attaching, before anything was laid out
    frame.setClient(&list);
    frame.moveSizeTo(IRectangle(0, 0, 300, 300));
    frame.show();
    grabItems(list);
    ASSERT_FALSE(handler.draws.empty());
    // A size remembered from the moment of attaching would give another height than 33.
    EXPECT_EQ(handler.draws.front().rect.height(), 33);
}

TEST_F(OwnerDraw, AWideItemScrollsSidewaysUpToItsWidth) {
    box.handler.size = {1000, 20};
    box.addItems(3);
    grabItems(box.list);
    // What sticks out beyond the area can be scrolled: in an area 300 wide, 1000 - 300 = 700.
    EXPECT_EQ(TestDriver::horizontalScrollMaximum(box.list), 1000 - area().width);
    TestDriver::setHorizontalScroll(box.list, 50);
    // Without this, drawOf(0) would find the record of the first painting, whose left edge is
    // still 0. Scrolled by 50, the item runs from -50 to 950 and keeps its width of 1000.
    box.handler.draws.clear();
    grabItems(box.list);
    const auto* draw = drawOf(0);
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->rect.left(), -50);
    EXPECT_EQ(draw->rect.right(), 950);
}

TEST_F(OwnerDraw, TheHandlerAttachedLastIsAskedFirst) {
    RecordingDrawHandler later;
    later.size = {300, 40};
    later.handleEventsFor(&box.list);
    box.addItems(3);
    box.list.refresh();
    grabItems(box.list);
    EXPECT_FALSE(later.draws.empty());
    EXPECT_TRUE(box.handler.draws.empty()) << "the earlier handler was asked although the later one answered";
    EXPECT_EQ(drawnItemHeight(later), 40);

    // From here the later handler declines, and both questions go on to the earlier one: it gets
    // the drawing requests, and the height falls from 40 back to its 20.
    later.answers = false;
    box.list.refresh();
    grabItems(box.list);
    EXPECT_FALSE(box.handler.draws.empty()) << "a handler that answers false does not pass the request on";
    EXPECT_EQ(drawnItemHeight(box.handler), 20);
}

TEST_F(OwnerDraw, AHandlerThatThrowsIsLoggedAndTheListGoesOn) {
    box.addItems(3);
    box.handler.beforeDrawing = [](std::size_t item) {
        if (item == 1) throw std::runtime_error("item one is broken");
    };
    // The exception does not leave grabItems but ends up as text on stderr, so the capture has to
    // begin before the painting.
    testing::internal::CaptureStderr();
    grabItems(box.list);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("item one is broken"), std::string::npos) << log;
    EXPECT_TRUE(drawOf(2)) << "drawing stopped at the failing item";
}

struct PlainCase {
    const char* shows;
    bool ownerDraw;
    bool handlerAnswers;
    friend void PrintTo(const PlainCase& c, std::ostream* out) { *out << c.shows; }
};

class PlainDrawing : public OwnerDraw, public testing::WithParamInterface<PlainCase> {};

// Reaches the list's own drawing in two ways, with owner drawing off and with a handler that
// declines, and expects the same picture from both.
TEST_P(PlainDrawing, TheListDrawsTheTextItselfWithTheSelectionInHighlightColours) {
    box.list.setOwnerDraw(GetParam().ownerDraw);
    box.handler.answers = GetParam().handlerAnswers;
    box.list.addItem("WWWWWWWW");
    box.list.addItem("WWWWWWWW");
    box.list.select(1);
    // The items as drawn, without the mark of the current row.
    TestDriver::moveFocusAway(box.list);
    const Picture picture = grabItems(box.list);
    // Plain items are a line of the list's font high.
    const IFont font = box.list.font();
    // Item 0 covers the picture rows from 0 to height - 1 and item 1 the same number below it.
    // With a height of 16, the background is read in rows 8 and 24.
    const int height = font.maxAscender() + font.maxDescender();
    ASSERT_GT(height, 0);
    const std::uint32_t highlight = rgbOf(box.list.hiliteBackgroundColor());
    const std::uint32_t base = rgbOf(box.list.backgroundColor());
    // Two pixels from the right edge, beyond the text, so that the background colour is read and
    // not a letter.
    EXPECT_EQ(picture.at(picture.width - 2, height + height / 2), highlight);
    EXPECT_EQ(picture.at(picture.width - 2, height / 2), base);
    // One pixel of exactly this colour is enough. Smoothed edges of letters blend text and
    // background, so a fixed position could not be relied on.
    auto hasColour = [&](int top, std::uint32_t colour) {
        for (int y = top; y < top + height; ++y)
            for (int x = 0; x < 120; ++x)
                if (picture.at(x, y) == colour) return true;
        return false;
    };
    EXPECT_TRUE(hasColour(0, rgbOf(box.list.foregroundColor()))) << "no text in the unselected item";
    EXPECT_TRUE(hasColour(height, rgbOf(box.list.hiliteForegroundColor()))) << "no text in the selected item";
}

INSTANTIATE_TEST_SUITE_P(WhenNoHandlerDraws, PlainDrawing,
                         testing::Values(PlainCase{"ownerDrawingOff", false, true},
                                         PlainCase{"handlerAnswersFalse", true, false}),
                         [](const auto& info) { return std::string(info.param.shows); });

TEST_F(OwnerDraw, ADestroyedHandlerIsNoLongerAsked) {
    box.addItems(3);
    {
        RecordingDrawHandler shortLived;
        shortLived.handleEventsFor(&box.list);
        // Proves that the short-lived handler really takes the requests; otherwise its absence
        // later would show nothing.
        grabItems(box.list);
        EXPECT_FALSE(shortLived.draws.empty());
    }
    // The list outlives the handler attached last. Once that one is gone, the requests have to
    // reach box.handler again, and the cleared records make sure they are new.
    box.handler.draws.clear();
    box.list.refresh();
    grabItems(box.list);
    EXPECT_FALSE(box.handler.draws.empty());
}

}  // namespace
