/*
 * Checks the size a control answers for its items. The height is the number of lines times the
 * font's ascender plus descender, read anew at each request. The width depends on the column added
 * last alone: its grid line when the style includes vertical lines, otherwise its end. Columns,
 * style and line count may be set in any order before the request, which reads them as they then
 * are.
 */
#include "ControlFixture.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ItemSize : public ControlTest {};

TEST_F(ItemSize, IsTheLinesHighAndAsWideAsTheLastColumnAdded) {
    using GridStyle = ColumnListBox::GridStyle;
    const GridStyle none = ColumnListBox::noLines, vertical = ColumnListBox::vertLines, horizontal = ColumnListBox::horzLines;
    const struct {
        const char* shows;
        std::vector<ColumnDefinition> columns;
        GridStyle style;
        USHORT lines;
        // The 65416 comes from the gap 10 - 350 = -340: the line lies at 50 - 170 = -120, which
        // wraps in 16 bits. A column's end does not wrap, so 65535 + 65535 stays 131070.
        ISize size;
    } cases[] = {
        {"no columns: width 0, one line", {}, vertical, 1, {0, 16}},
        {"no columns, three lines", {}, none, 3, {0, 48}},
        {"no lines per item: height 0", {{5, 100, 0}}, none, 0, {105, 0}},
        {"one column, no vertical lines: its end", {{5, 100, 0}}, none, 1, {105, 16}},
        {"one column with vertical lines: its grid line", {{5, 100, 0}}, vertical, 1, {115, 16}},
        {"vertical lines combined with other bits", {{5, 100, 0}}, none | vertical, 1, {115, 16}},
        {"horizontal lines change nothing", {{5, 100, 0}}, horizontal, 2, {105, 32}},
        {"only the column added last counts", {{300, 50, 0}, {10, 40, 0}}, none, 1, {50, 16}},
        {"the last column's grid line, wherever it lies", {{300, 50, 0}, {10, 40, 0}}, vertical, 1, {65416, 16}},
        {"an end past 65535 is not wrapped", {{65535, 65535, 0}}, none, 1, {131070, 16}},
        {"the most lines", {}, none, 65535, {0, 65535 * 16}},
    };
    for (const auto& c : cases) {
        auto box = makeControl();
        for (const ColumnDefinition& column : c.columns) box->addColumn(column.offset, column.width, column.style);
        box->setGridStyle(c.style);
        box->setNumberOfLines(c.lines);
        IListBoxSizeItemEvent event;
        EXPECT_TRUE(box->setItemSize(event)) << c.shows;
        EXPECT_EQ(event.itemSize(), c.size) << c.shows;
        EXPECT_FALSE(event.handled()) << c.shows << ": the size alone is the answer";
    }
}

TEST_F(ItemSize, LineHeightIsBothMetricsOfTheFontAsItIsNow) {
    auto box = makeControl();
    box->setNumberOfLines(2);
    const struct {
        // The height is for two lines: (10 + 3) * 2 = 26. A negative sum is passed on, giving -8 *
        // 2 = -16.
        LONG ascender, descender, height;
    } fonts[] = {{10, 3, 26}, {3, 10, 26}, {20, 0, 40}, {0, 0, 0}, {-8, 0, -16}};
    // One control goes through all the fonts, so a line height kept from an earlier one would fail
    // here.
    for (const auto& f : fonts) {
        setLineHeight(*box, f.ascender, f.descender);
        IListBoxSizeItemEvent event;
        box->setItemSize(event);
        // The size may be absent, so it is checked before its height is read.
        ASSERT_TRUE(event.itemSize());
        EXPECT_EQ(event.itemSize()->height, f.height) << "ascender " << f.ascender << ", descender " << f.descender;
    }
}

}  // namespace
