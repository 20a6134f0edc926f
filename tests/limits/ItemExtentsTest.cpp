// Item sizes at the edges of their arithmetic, in a real view of ten million
// rows: the height is 16-bit lines times a 32-bit line height, which may wrap
// negative or exceed what the list lays out, and the width reaches past 65535.
// The list must take any of them and still scroll to the last row, select it
// and paint it.
#include <torvanel/ColumnListBox.hpp>

#include <platform/IFont.hpp>
#include <platform/IFrameWindow.hpp>
#include <platform/testing/TestDriver.hpp>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr std::size_t rows = 10'000'000;

// The viewer's control, remembering which items it was asked to draw.
class ObservedTable : public ColumnListBox {
public:
    using ColumnListBox::ColumnListBox;
    bool drawItem(IListBoxDrawItemEvent& event) override {
        drawn.push_back({event.itemId(), event.itemRect()});
        return ColumnListBox::drawItem(event);
    }
    struct Draw {
        std::size_t item;
        IRectangle rect;
    };
    std::vector<Draw> drawn;
};

struct Extent {
    const char* shows;
    USHORT lines;
    LONG ascender;
    LONG descender;
    USHORT lastOffset, lastWidth;
    LONG height;  // of every item, as the list lays it out; -1: held below what was answered
    LONG width;
    friend void PrintTo(const Extent& e, std::ostream* out) { *out << e.shows; }
};

class ItemExtents : public testing::TestWithParam<Extent> {
protected:
    ItemExtents() {
        for (std::size_t i = 0; i < rows; ++i) box.addItem("a,b");
        frame.setClient(&box);
        frame.moveSizeTo(IRectangle(100, 100, 300, 400));
        frame.show(true);
    }

    IFrameWindow frame{1000, 2};
    ObservedTable box{100, &frame, &frame, IRectangle(0, 0, 0, 0), IListBox::defaultStyle()};
};

TEST_P(ItemExtents, TheViewTakesAnySizeAndStillReachesTheLastRow) {
    const Extent& e = GetParam();
    box.addColumn(0, 65, DT_WORDBREAK | DT_CENTER);
    box.addColumn(e.lastOffset, e.lastWidth, DT_LEFT);
    box.setNumberOfLines(e.lines);
    box.setFont(IFont::withMetrics(e.ascender, e.descender));  // the list measures its items again
    TestDriver::grab(box);
    const auto heightIsRight = [&](LONG height) {
        return e.height >= 0 ? height == e.height : height > 0 && height < LONG(e.lines) * (e.ascender + e.descender);
    };
    if (e.height != 0) {
        ASSERT_FALSE(box.drawn.empty()) << "nothing was drawn";
        EXPECT_TRUE(heightIsRight(box.drawn.front().rect.height())) << box.drawn.front().rect.height();
    }

    box.drawn.clear();
    box.select(rows - 1).setTop(rows - 1);
    TestDriver::grab(box);
    EXPECT_EQ(box.selection(), rows - 1);
    if (e.height != 0) {
        ASSERT_FALSE(box.drawn.empty()) << "nothing was drawn";
        EXPECT_EQ(box.drawn.back().item, rows - 1);
        EXPECT_TRUE(heightIsRight(box.drawn.back().rect.height())) << box.drawn.back().rect.height();
        EXPECT_GE(box.drawn.back().rect.width(), e.width);
        const int rightmost = TestDriver::horizontalScrollMaximum(box);
        TestDriver::setHorizontalScroll(box, rightmost);
        box.drawn.clear();
        TestDriver::grab(box);
        ASSERT_FALSE(box.drawn.empty()) << "nothing was drawn scrolled to the right";
        EXPECT_EQ(box.drawn.back().rect.right(), std::max(e.width, TestDriver::areaSize(box).width) - rightmost);
    } else {
        EXPECT_TRUE(box.drawn.empty()) << "an item without height was drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ItemExtents,
    testing::Values(Extent{"theViewersTwoLines", 2, 12, 4, 100, 40, 32, 150},
                    Extent{"tallerThanTheListLaysOutIsHeld", 65535, 1000, 0, 100, 40, -1, 150},
                    Extent{"aProductPast2To31WrapsNegativeAndIsEmpty", 65535, 40000, 0, 100, 40, 0, 150},
                    Extent{"negativeMetricsAreEmpty", 2, -10, 0, 100, 40, 0, 150},
                    Extent{"noLinesIsEmpty", 0, 12, 4, 100, 40, 0, 150},
                    Extent{"widthPast65535", 1, 12, 4, 65535, 65535, 16, 131070}),
    [](const auto& info) { return std::string(info.param.shows); });

}  // namespace
