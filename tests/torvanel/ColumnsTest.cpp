/*
 * Checks where addColumn puts the grid line of each column. A line lies at its column's end plus
 * half the gap to the column added next; the last column reuses the gap before it, or takes a
 * fixed 10 when it is alone. Adding a column therefore also moves the line of the one added just
 * before it. Gaps follow the order of adding, not the order from left to right, and positions wrap
 * at 65536.
 */
#include "ControlFixture.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Columns : public ControlTest {};

struct Placement {
    USHORT offset;
    USHORT width;
};

TEST_F(Columns, GridLinesSitHalfwayIntoEachGapIn16BitArithmetic) {
    const struct {
        const char* shows;
        std::vector<Placement> added;
        // One entry for each added column. In the four-column case the third ends at 50 and the
        // fourth starts at 5: half of -45 is -22, so their lines land at 28 and at 10 - 22 = -12,
        // which is 65524.
        std::vector<USHORT> linePositions;
    } cases[] = {
        {"the viewer's seven columns", {{0, 65}, {100, 40}, {160, 60}, {230, 70}, {330, 70}, {410, 60}, {480, 40}},
         {82, 150, 225, 315, 405, 475, 525}},
        {"a single column: 10 past its end", {{5, 100}}, {115}},
        {"odd gap 35: half rounded down, nearer the left column", {{0, 10}, {45, 10}}, {27, 72}},
        {"touching columns: lines at their ends", {{0, 10}, {10, 10}}, {10, 20}},
        {"overlap by one: half of -1 is 0", {{0, 10}, {9, 10}}, {10, 19}},
        {"overlap by three: half of -3 is -1", {{0, 10}, {7, 10}}, {9, 16}},
        {"same offset, narrower", {{0, 10}, {0, 5}}, {5, 0}},
        {"a line left of 0 wraps to 65531", {{0, 10}, {0, 0}}, {5, 65531}},
        {"added right to left", {{100, 50}, {20, 30}}, {85, 65521}},
        {"a first column past 65535 wraps", {{65530, 10}}, {14}},
        {"an end past 65535 wraps before the half is added", {{65530, 10}, {0, 0}}, {32770, 32766}},
        {"a fourth column left of all moves only the third's line", {{0, 10}, {20, 10}, {40, 10}, {5, 5}}, {15, 35, 28, 65524}},
        {"duplicates are kept", {{10, 10}, {10, 10}}, {15, 15}},
    };
    for (const auto& c : cases) {
        auto box = makeControl();
        ULONG style = 0x80000040;
        // A different style for each column makes a mix-up between columns show.
        for (const Placement& p : c.added) box->addColumn(p.offset, p.width, style++);

        const std::vector<LBColumnAttr> columns = box->columns();
        ASSERT_EQ(columns.size(), c.added.size()) << c.shows;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            EXPECT_EQ(columns[i].usLinePos, c.linePositions[i]) << c.shows << ", column " << i + 1;
            EXPECT_EQ(columns[i].usOffset, c.added[i].offset) << c.shows;
            EXPECT_EQ(columns[i].usWidth, c.added[i].width) << c.shows;
            EXPECT_EQ(columns[i].ulStyle, 0x80000040 + i) << c.shows << ": the style is kept as passed";
        }
    }
}

}  // namespace
