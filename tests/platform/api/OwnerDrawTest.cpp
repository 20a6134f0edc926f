#include "WindowTestSupport.hpp"

#include "qt/QtAccess.hpp"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace {

constexpr ULONG red = 0xFF0000;

class OwnerDraw : public testing::Test {
protected:
    QWidget& viewport() const { return *qtViewport(box.list.handle()); }
    QRect itemRect(int row) const {
        QAbstractItemView* view = itemView(box.list);
        return view->visualRect(view->model()->index(row, 0));
    }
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
    int height = viewport().height();
    int width = viewport().width();
    int shown = (height + 19) / 20;
    for (int row = 0; row < shown; ++row) {
        const auto* draw = drawOf(std::size_t(row));
        ASSERT_TRUE(draw) << "item " << row << " was not drawn";
        EXPECT_EQ(draw->rect, IRectangle(0, height - 20 * (row + 1), std::max(width, 300), height - 20 * row)) << "item " << row;
        EXPECT_EQ(draw->window, &box.list);
    }
    EXPECT_FALSE(drawOf(std::size_t(shown))) << "an item below the visible area was drawn";
}

TEST_F(OwnerDraw, ALineAtTheItemBottomLandsOnItsBottomPixelRow) {
    box.addItems(5);
    box.handler.size = {120, 20};
    box.handler.edgeRGB = red;
    QImage image = grabItems(box.list);
    for (int row = 0; row < 3; ++row) {
        int bottom = 20 * row + 19;
        EXPECT_EQ(image.pixelColor(60, bottom), QColor(Qt::red)) << "item " << row;
        EXPECT_NE(image.pixelColor(60, bottom - 1), QColor(Qt::red)) << "item " << row;
        EXPECT_NE(image.pixelColor(60, bottom + 1 - 20), QColor(Qt::red)) << "item " << row << ": its top row";
        EXPECT_EQ(image.pixelColor(0, bottom - 10), QColor(Qt::red)) << "item " << row << ": its left column";
    }
}

struct SizeCase {
    const char* shows;
    ISize answered;
    int expectedHeight;  // the item height the view lays out
    int expectedWidth;   // -1: as wide as the viewport
    friend void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.shows; }
};

class OwnerDrawnSize : public OwnerDraw, public testing::WithParamInterface<SizeCase> {};

TEST_P(OwnerDrawnSize, ItemsHaveTheAnsweredSizeWithinWhatQtLaysOut) {
    box.handler.size = GetParam().answered;
    box.addItems(30);
    box.list.refresh();
    grabItems(box.list);
    QRect rect = itemRect(0);
    int expectedWidth = GetParam().expectedWidth < 0 ? viewport().width() : GetParam().expectedWidth;
    EXPECT_EQ(rect.height(), GetParam().expectedHeight);
    EXPECT_EQ(rect.width(), expectedWidth);
    // The view still works: it scrolls, selects and paints.
    box.list.select(29).setTop(10);
    EXPECT_EQ(box.list.selection(), 29u);
    grabItems(box.list);
}

INSTANTIATE_TEST_SUITE_P(Sizes, OwnerDrawnSize,
                         testing::Values(SizeCase{"widerThanTheViewport", {500, 24}, 24, 500},
                                         SizeCase{"narrowerThanTheViewport", {10, 15}, 15, -1},
                                         SizeCase{"negativeIsEmpty", {-5, -7}, 0, -1},
                                         SizeCase{"absurdIsClampedToWhatQtLaysOut", {INT_MAX, INT_MAX}, QWIDGETSIZE_MAX,
                                                  QWIDGETSIZE_MAX}),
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
    EXPECT_EQ(handler.draws.front().rect.height(), 33);
}

TEST_F(OwnerDraw, AWideItemScrollsSidewaysUpToItsWidth) {
    box.handler.size = {1000, 20};
    box.addItems(3);
    grabItems(box.list);
    QScrollBar* bar = itemView(box.list)->horizontalScrollBar();
    EXPECT_EQ(bar->maximum(), 1000 - viewport().width());
    bar->setValue(50);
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
    EXPECT_EQ(itemRect(0).height(), 40);

    later.answers = false;
    box.list.refresh();
    grabItems(box.list);
    EXPECT_FALSE(box.handler.draws.empty()) << "a handler that answers false does not pass the request on";
    EXPECT_EQ(itemRect(0).height(), 20);
}

TEST_F(OwnerDraw, AHandlerThatThrowsIsLoggedAndTheListGoesOn) {
    box.addItems(3);
    box.handler.beforeDrawing = [](std::size_t item) {
        if (item == 1) throw std::runtime_error("item one is broken");
    };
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

TEST_P(PlainDrawing, TheListDrawsTheTextItselfWithTheSelectionInHighlightColours) {
    box.list.setOwnerDraw(GetParam().ownerDraw);
    box.handler.answers = GetParam().handlerAnswers;
    box.list.addItem("WWWWWWWW");
    box.list.addItem("WWWWWWWW");
    box.list.select(1);
    QImage image = grabItems(box.list);
    QRect first = itemRect(0), second = itemRect(1);
    ASSERT_GT(first.height(), 0);
    QColor highlight = qtColor(box.list.hiliteBackgroundColor());
    QColor base = qtColor(box.list.backgroundColor());
    EXPECT_EQ(image.pixelColor(second.right() - 1, second.center().y()), highlight);
    EXPECT_EQ(image.pixelColor(first.right() - 1, first.center().y()), base);
    auto hasColour = [&](QRect r, QColor c) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x < std::min(r.right(), 120); ++x)
                if (image.pixelColor(x, y) == c) return true;
        return false;
    };
    EXPECT_TRUE(hasColour(first, qtColor(box.list.foregroundColor()))) << "no text in the unselected item";
    EXPECT_TRUE(hasColour(second, qtColor(box.list.hiliteForegroundColor()))) << "no text in the selected item";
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
        grabItems(box.list);
        EXPECT_FALSE(shortLived.draws.empty());
    }
    box.handler.draws.clear();
    box.list.refresh();
    grabItems(box.list);
    EXPECT_FALSE(box.handler.draws.empty());
}

TEST_F(OwnerDraw, TheListBoxColoursAreItsActivePalette) {
    QWidget* widget = qtWidget(box.list.handle());
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::Text, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::Base, QColor(4, 5, 6));
    palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(7, 8, 9));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(10, 11, 12));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(99, 99, 99));
    widget->setPalette(palette);
    EXPECT_EQ(box.list.foregroundColor(), IColor(1, 2, 3));
    EXPECT_EQ(box.list.backgroundColor(), IColor(4, 5, 6));
    EXPECT_EQ(box.list.hiliteForegroundColor(), IColor(7, 8, 9));
    EXPECT_EQ(box.list.hiliteBackgroundColor(), IColor(10, 11, 12));
}

}  // namespace
