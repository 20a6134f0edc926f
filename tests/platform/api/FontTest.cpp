/*
 * Checks what a font answers about itself and what a window does with one it is given. A face and
 * size are asked of an IFont directly, then of a list box that was given the font and hands it
 * back through font(). Fixed metrics replace the measured ascender and descender but not the face,
 * and the last test follows them into the picture of a list box that draws its own items.
 */
#include "WindowTestSupport.hpp"

#include <platform/IFont.hpp>

#include <gtest/gtest.h>

namespace {

TEST(Font, AFaceAndSizeAreThoseAskedFor) {
    if (TestDriver::showsCells()) GTEST_SKIP() << "a terminal shows every font in its one";
    const IFont font("DejaVu Sans", 20);
    EXPECT_EQ(font.name(), "DejaVu Sans");
    EXPECT_EQ(font.pointSize(), 20u);
    // The exact ascender depends on the installed face, so the test compares it with that of the
    // same face at half the size.
    EXPECT_GT(font.maxAscender(), IFont("DejaVu Sans", 10).maxAscender());
    EXPECT_GT(font.maxDescender(), 0);
    EXPECT_FALSE(font.hasFixedMetrics());
}

TEST(Font, AWindowStartsWithTheSystemFont) {
    const IFont system(nullptr);
    const IListBox list(1, nullptr, nullptr, IRectangle(), IListBox::Style());
    const IFont font = list.font();
    EXPECT_EQ(font.name(), system.name());
    // The sum of ascender and descender is the height of a line.
    EXPECT_EQ(font.maxAscender() + font.maxDescender(), system.maxAscender() + system.maxDescender());
}

TEST(Font, SetFontChangesTheWindowsFont) {
    IListBox list(1, nullptr, nullptr, IRectangle(), IListBox::Style());
    list.setFont(IFont("DejaVu Sans", 17));
    const IFont font = list.font();
    EXPECT_EQ(font.name(), "DejaVu Sans");
    EXPECT_EQ(font.pointSize(), 17u);
    EXPECT_EQ(font.maxAscender(), IFont("DejaVu Sans", 17).maxAscender());
    EXPECT_FALSE(font.hasFixedMetrics());
}

TEST(Font, FixedMetricsStandForWhatTheFaceMeasuresAndKeepTheFace) {
    IListBox list(1, nullptr, nullptr, IRectangle(), IListBox::Style());
    // withMetrics is given no face, so the name the list had before is the one it must still
    // answer afterwards.
    const std::string before = list.font().name();
    list.setFont(IFont::withMetrics(11, 4));
    IFont font = list.font();
    EXPECT_EQ(font.name(), before);
    EXPECT_TRUE(font.hasFixedMetrics());
    EXPECT_EQ(font.maxAscender(), 11);
    EXPECT_EQ(font.maxDescender(), 4);
    // A later font with real metrics ends the override.
    list.setFont(IFont("DejaVu Sans", 12));
    EXPECT_FALSE(list.font().hasFixedMetrics());
}

TEST(Font, AListBoxDrawingItselfLinesItsItemsUpByTheFixedLineHeight) {
    if (TestDriver::showsCells()) GTEST_SKIP() << "a terminal shows nothing smaller than a cell";
    FramedListBox box;
    box.list.setOwnerDraw(false);
    // The line height is 20 + 7 = 27, so the item at index 1 starts at row 1 * 27 = 27 and ends at
    // 2 * 27 - 1 = 53.
    box.list.setFont(IFont::withMetrics(20, 7));
    box.addItems(3);
    box.list.select(1);
    const Picture picture = grabItems(box.list);
    // The second item's highlight fills rows 27 to 53 and no other.
    const std::uint32_t highlight = rgbOf(box.list.hiliteBackgroundColor());
    EXPECT_NE(picture.at(picture.width - 2, 26), highlight);
    EXPECT_EQ(picture.at(picture.width - 2, 27), highlight);
    EXPECT_EQ(picture.at(picture.width - 2, 53), highlight);
    EXPECT_NE(picture.at(picture.width - 2, 54), highlight);
}

}  // namespace
