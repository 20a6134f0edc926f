// Item sizes at the edges of their arithmetic, in a real view of ten million
// rows: the height is 16-bit lines times a 32-bit line height, which may wrap
// negative or exceed what Qt lays out, and the width reaches past 65535. The
// view must take any of them and still scroll to the last row, select it and
// paint it.
#include "WindowTestSupport.hpp"

#include "qt/QtAccess.hpp"

#include <torvanel/ColumnListBox.hpp>

#include <platform/IFont.hpp>

#include <QAbstractItemView>
#include <QScrollBar>
#include <QWidget>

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
    int height;  // of every item, as the view lays it out
    int width;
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
    box.setFont(IFont::withMetrics(e.ascender, e.descender));  // the view measures its items again
    QAbstractItemView* view = itemView(box);
    grabItems(box);
    const QRect first = view->visualRect(view->model()->index(0, 0));
    EXPECT_EQ(first.height(), e.height);

    box.drawn.clear();
    box.select(rows - 1).setTop(rows - 1);
    grabItems(box);
    EXPECT_EQ(box.selection(), rows - 1);
    if (e.height > 0) {
        ASSERT_FALSE(box.drawn.empty()) << "nothing was drawn";
        EXPECT_EQ(box.drawn.back().item, rows - 1);
        EXPECT_EQ(box.drawn.back().rect.height(), e.height);
        EXPECT_GE(box.drawn.back().rect.width(), e.width);
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
        box.drawn.clear();
        grabItems(box);
        ASSERT_FALSE(box.drawn.empty()) << "nothing was drawn scrolled to the right";
        EXPECT_EQ(box.drawn.back().rect.right(), std::max(e.width, qtViewport(box.handle())->width()) -
                                                     view->horizontalScrollBar()->maximum());
    } else {
        EXPECT_TRUE(box.drawn.empty()) << "an item without height was drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ItemExtents,
    testing::Values(Extent{"theViewersTwoLines", 2, 12, 4, 100, 40, 32, 150},
                    Extent{"tallerThanQtLaysOutIsClamped", 65535, 1000, 0, 100, 40, QWIDGETSIZE_MAX, 150},
                    Extent{"aProductPast2To31WrapsNegativeAndIsEmpty", 65535, 40000, 0, 100, 40, 0, 150},
                    Extent{"negativeMetricsAreEmpty", 2, -10, 0, 100, 40, 0, 150},
                    Extent{"noLinesIsEmpty", 0, 12, 4, 100, 40, 0, 150},
                    Extent{"widthPast65535", 1, 12, 4, 65535, 65535, 16, 131070}),
    [](const auto& info) { return std::string(info.param.shows); });

}  // namespace
