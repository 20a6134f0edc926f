/*
 * Pins down how grid styles combine and compare, and how the class-wide defaults behave. A style
 * is a pair of words: | merges the pairs word by word, while & reduces them to one number that is
 * non-zero when the styles share a bit. The class-wide default is copied into a control at
 * construction, so later changes to either leave the other alone. Tests that change a default use
 * the fixture, which restores it.
 */
#include "ControlFixture.hpp"

#include <gtest/gtest.h>

namespace {

using GridStyle = ColumnListBox::GridStyle;

// Holds only while no earlier test has left a default changed.
TEST(GridStyle, ClassWideConstantsAndDefaultsHoldTheirLoadTimeValues) {
    EXPECT_EQ(ColumnListBox::noLines, GridStyle(1, 0));
    EXPECT_EQ(ColumnListBox::vertLines, GridStyle(2, 0));
    EXPECT_EQ(ColumnListBox::horzLines, GridStyle(4, 0));
    EXPECT_EQ(ColumnListBox::currDefGridStyle, GridStyle(1, 0));
    EXPECT_EQ(ColumnListBox::chDefDelim, '\t');
    EXPECT_EQ(ColumnListBox::defaultGridStyle(), GridStyle(1, 0));
    EXPECT_EQ(ColumnListBox::defaultDelimiter(), '\t');
}

TEST(GridStyle, CombinationOrsBothWords) {
    const GridStyle both = ColumnListBox::vertLines | ColumnListBox::horzLines;
    EXPECT_EQ(both.flags(), 6u);
    EXPECT_EQ(both.extendedFlags(), 0u);
    // The words do not mix: 0x10 | 0x01 is 0x11 in the flags, and 0xF0 | 0x0F is 0xFF in the
    // extended flags.
    EXPECT_EQ(GridStyle(0x10, 0xF0) | GridStyle(0x01, 0x0F), GridStyle(0x11, 0xFF));
}

// The last case traces the rule: (0x6 & 0x2) | (0x30 & 0x10) is 0x2 | 0x10 = 0x12. The result
// keeps the matching bits, so callers must test it for non-zero, not for 1.
TEST(GridStyle, TestAndsEachWordAndOrsTheResults) {
    const GridStyle both = ColumnListBox::vertLines | ColumnListBox::horzLines;
    const GridStyle noneAndVertical = ColumnListBox::noLines | ColumnListBox::vertLines;
    const struct {
        const char* shows;
        GridStyle a;
        GridStyle b;
        ULONG expected;
    } cases[] = {
        {"both lines against vertical", both, ColumnListBox::vertLines, 2},
        {"both lines against horizontal: not reduced to 1", both, ColumnListBox::horzLines, 4},
        {"both lines against no lines", both, ColumnListBox::noLines, 0},
        {"no lines combined with vertical still has vertical", noneAndVertical, ColumnListBox::vertLines, 2},
        {"extended bits alone against vertical", GridStyle(0, 0xFFFFFFFF), ColumnListBox::vertLines, 0},
        {"extended bits alone against horizontal", GridStyle(0, 0xFFFFFFFF), ColumnListBox::horzLines, 0},
        {"extended bits alone against no lines", GridStyle(0, 0xFFFFFFFF), ColumnListBox::noLines, 0},
        {"extended words are tested too", GridStyle(0, 0x30), GridStyle(0, 0x10), 0x10},
        {"both words contribute", GridStyle(0x6, 0x30), GridStyle(0x2, 0x10), 0x12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a & c.b, c.expected) << c.shows;
        EXPECT_EQ(c.b & c.a, c.expected) << c.shows << " (reversed)";
    }
}

class ClassWideDefaults : public ControlTest {};

TEST_F(ClassWideDefaults, ChangedDefaultGridStyleReachesOnlyControlsMadeAfterwards) {
    // Made before the change, so it must keep the style it copied at construction.
    auto before = makeControl();
    ColumnListBox::setDefaultGridStyle(ColumnListBox::vertLines);
    EXPECT_EQ(ColumnListBox::defaultGridStyle(), GridStyle(2, 0));
    EXPECT_EQ(ColumnListBox::currDefGridStyle, GridStyle(2, 0));
    auto after = makeControl();
    EXPECT_EQ(before->gridStyle(), GridStyle(1, 0));
    EXPECT_EQ(after->gridStyle(), GridStyle(2, 0));
}

TEST_F(ClassWideDefaults, SettersStoreAnyValueUnchanged) {
    // Bits outside the named styles 1, 2 and 4 must come back unmasked.
    ColumnListBox::setDefaultGridStyle(GridStyle(0xDEADBEEF, 0x12345678));
    EXPECT_EQ(ColumnListBox::defaultGridStyle(), GridStyle(0xDEADBEEF, 0x12345678));
    ColumnListBox::setDefaultDelimiter('\0');
    EXPECT_EQ(ColumnListBox::defaultDelimiter(), '\0');
    ColumnListBox::setDefaultDelimiter(',');
    EXPECT_EQ(ColumnListBox::chDefDelim, ',');

    auto box = makeControl();
    box->setGridStyle(GridStyle(0x80000001, 0xFFFFFFFE));
    EXPECT_EQ(box->gridStyle(), GridStyle(0x80000001, 0xFFFFFFFE));
    EXPECT_EQ(ColumnListBox::defaultGridStyle(), GridStyle(0xDEADBEEF, 0x12345678)) << "a control's style is its own";
}

}  // namespace
