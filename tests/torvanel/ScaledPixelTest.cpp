// The viewer's table at the device pixel ratio that QT_SCALE_FACTOR sets
// (the test runs at 1, 1.5 and 2): lines, the selection band and the erase
// cover whole logical pixels, so nothing shows between them.
#include "ControlFixture.hpp"
#include "ShownControl.hpp"

#include <ViewerColumns.hpp>

#include <platform/testing/TestDriver.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int itemHeight = 32;  // two lines of 16
constexpr int gridLines[] = {82, 150, 225, 315, 405, 475, 525};
// Logical columns that no text reaches: between a column and a grid line.
constexpr int textFree[] = {90, 155, 227};

// A run of pixels of one colour along a row or a column of the picture.
struct ColourRun {
    std::uint32_t colour;
    int start, length;
};

class ScaledPixels : public ControlTest {
protected:
    void SetUp() override {
        ColumnListBox::setDefaultDelimiter(',');
        box = makeControl();
        configureViewerTable(*box);
        box->addItem("red green blue,42,ab שלום,left,centre,سلام عليكم ورحمة,right");
        box->addItem("selected,x,שלום עולם,z,w,v,u");
        box->addItem("");
        box->select(1);
        image = showAndGrab(frame, *box);
        ratio = double(image.width) / TestDriver::areaSize(*box).width;
        ASSERT_GE(image.height, int(3 * itemHeight * ratio));
        foreground = std::uint32_t(box->foregroundColor().asRGBLong());
        background = std::uint32_t(box->backgroundColor().asRGBLong());
        hiliteForeground = std::uint32_t(box->hiliteForegroundColor().asRGBLong());
        hiliteBackground = std::uint32_t(box->hiliteBackgroundColor().asRGBLong());
    }

    bool integral() const { return ratio == std::floor(ratio); }
    // Where a logical edge falls in device pixels, and the device pixel at
    // the middle of a logical pixel.
    int device(int logical) const { return int(std::lround(logical * ratio)); }
    int devicePixelOf(int logical) const { return int(std::floor((logical + 0.5) * ratio)); }

    std::vector<ColourRun> runsDown(int x, int top, int bottom) const {
        std::vector<ColourRun> runs;
        for (int y = top; y < bottom; ++y) {
            if (runs.empty() || runs.back().colour != image.at(x, y)) runs.push_back({image.at(x, y), y, 0});
            ++runs.back().length;
        }
        return runs;
    }
    std::vector<ColourRun> runsAcross(int y, int left, int right) const {
        std::vector<ColourRun> runs;
        for (int x = left; x < right; ++x) {
            if (runs.empty() || runs.back().colour != image.at(x, y)) runs.push_back({image.at(x, y), x, 0});
            ++runs.back().length;
        }
        return runs;
    }

    // A line of one logical pixel: exactly its device pixels at a whole
    // ratio, one or two of them at its place at a fractional one.
    void expectLine(const ColourRun& run, int logical, const std::string& where) const {
        if (integral()) {
            EXPECT_EQ(run.start, device(logical)) << where;
            EXPECT_EQ(run.length, device(1)) << where;
        } else {
            EXPECT_NEAR(run.start, logical * ratio, 1) << where;
            EXPECT_GE(run.length, 1) << where;
            EXPECT_LE(run.length, int(std::ceil(ratio))) << where;
        }
    }

    std::unique_ptr<ColumnListBox> box;
    TestDriver::Picture image;
    double ratio = 1;
    std::uint32_t foreground = 0, background = 0, hiliteForeground = 0, hiliteBackground = 0;
};

TEST_F(ScaledPixels, PicturesHaveTheRatioOfTheEnvironment) {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    ASSERT_NE(factor, nullptr) << "the test runs with QT_SCALE_FACTOR set";
    EXPECT_DOUBLE_EQ(ratio, std::stod(factor));
}

// Down a column where no text lies: each item's fill meets the line of the
// item above it and its own line, with no pixel of any other colour between.
// (Where two colours of the palette are the same, their runs are one.)
TEST_F(ScaledPixels, RowsMeetTheirLinesWithoutGaps) {
    struct Part {
        std::uint32_t colour;
        int lineAt;  // the logical row of a line, or -1 for a fill
    };
    const Part parts[] = {{background, -1},       {foreground, itemHeight - 1},     {hiliteBackground, -1},
                          {hiliteForeground, 2 * itemHeight - 1}, {background, -1}, {foreground, 3 * itemHeight - 1}};
    std::vector<std::vector<Part>> expected;  // the parts each run must show
    for (const Part& part : parts) {
        if (expected.empty() || expected.back().back().colour != part.colour) expected.emplace_back();
        expected.back().push_back(part);
    }
    for (int x : textFree) {
        const std::vector<ColourRun> runs = runsDown(devicePixelOf(x), 0, device(3 * itemHeight));
        const std::string at = "at logical x " + std::to_string(x) + ", ratio " + std::to_string(ratio);
        ASSERT_EQ(runs.size(), expected.size()) << at << ": a strip of another colour between rows";
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].colour, expected[i].front().colour) << at << ", run " << i;
            if (expected[i].size() == 1 && expected[i].front().lineAt >= 0)
                expectLine(runs[i], expected[i].front().lineAt, at + ", run " + std::to_string(i));
        }
    }
}

// Across each item: every grid line is a line of one logical pixel at its
// logical place, with the item's fill right beside it on both sides.
TEST_F(ScaledPixels, GridLinesAreWholeLogicalPixelsAtTheirPlaces) {
    for (int item = 0; item < 3; ++item) {
        const bool selected = item == 1;
        const std::uint32_t line = selected ? hiliteForeground : foreground;
        const std::uint32_t fill = selected ? hiliteBackground : background;
        for (int y : {item * itemHeight + 2, item * itemHeight + itemHeight / 2, (item + 1) * itemHeight - 2})
            for (int x : gridLines) {
                // No text comes within five pixels of a grid line.
                const std::vector<ColourRun> runs = runsAcross(devicePixelOf(y), device(x - 3), device(x + 4));
                const std::string where = "item " + std::to_string(item) + ", y " + std::to_string(y) +
                                          ", the grid line at " + std::to_string(x);
                ASSERT_EQ(runs.size(), 3u) << where;
                EXPECT_EQ(runs[0].colour, fill) << where;
                EXPECT_EQ(runs[1].colour, line) << where;
                EXPECT_EQ(runs[2].colour, fill) << where;
                expectLine(runs[1], x, where);
            }
    }
}

// Ink of a field never crosses its column's edges, at any ratio.
TEST_F(ScaledPixels, FieldsStayInsideTheirColumns) {
    const struct {
        int left, right;
    } columns[] = {{0, 65}, {100, 140}, {160, 220}, {230, 300}, {330, 400}, {410, 470}, {480, 520}};
    for (int item = 0; item < 2; ++item) {
        const std::uint32_t fill = item == 1 ? hiliteBackground : background;
        const int top = device(item * itemHeight), bottom = device((item + 1) * itemHeight - 1);
        for (std::size_t column = 0; column < std::size(columns); ++column) {
            const int cellLeft = column == 0 ? 0 : device(gridLines[column - 1] + 1);
            const int cellRight = device(gridLines[column]);
            int inkLeft = INT_MAX, inkRight = INT_MIN;
            for (int y = top; y < bottom; ++y)
                for (int x = cellLeft; x < cellRight; ++x)
                    if (image.at(x, y) != fill) inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
            const std::string where = "item " + std::to_string(item) + ", column " + std::to_string(column + 1);
            ASSERT_LE(inkLeft, inkRight) << where << ": no ink";
            EXPECT_GE(inkLeft, device(columns[column].left)) << where;
            EXPECT_LT(inkRight, device(columns[column].right)) << where;
        }
    }
}

}  // namespace
