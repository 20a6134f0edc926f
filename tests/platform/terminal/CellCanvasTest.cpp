// What the core's drawing becomes on cells of 8 by 16 units: which cells a
// fill, a text, a line and the focus mark reach.
#include "terminal/CellCanvas.hpp"

#include "core/text/CellMeasurer.hpp"
#include "terminal/TerminalStyle.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Draws on a canvas in units and reads back the cells of the grid behind it. The table of cases
// compares the text of one row after one drawing; the tests after it look at colours, underline
// and bold, which the row's text does not show. Most expected values follow from the middles of
// the cells, at 4, 12, 20 and so on across and at 8, 24 and 40 down. The last tests leave the
// canvas out and check that the grid never keeps half of a wide character.
constexpr ULONG ink = 0x112233, paper = 0xFFFFFF, band = 0x0000EE;

struct CanvasCase {
    // Also the name of the test, so it must be unique and hold only letters and digits.
    const char* shows;
    std::function<void(CellCanvas&)> draw;
    int row;
    std::string expected;  // the row's text over its first 12 cells
    // Lets a failure print the case's name instead of the bytes of the struct.
    friend void PrintTo(const CanvasCase& c, std::ostream* out) { *out << c.shows; }
};

class Drawn : public testing::TestWithParam<CanvasCase> {
protected:
    // 96 by 48 units, the numbers the clips below use for the whole grid. The canvas works on the
    // grid and the measurer, so it is declared after them.
    CellGrid grid{12, 3};
    CellMeasurer measurer{cellWidth, terminalLineMetrics()};
    CellCanvas canvas{grid, measurer};
};

// A text line whose top is at `top`, from x, clipped to [left, right) across the whole grid's height.
std::function<void(CellCanvas&)> text(std::string s, double x, int top, int left, int right) {
    // drawText() takes the baseline, hence the ascent added to the top. The string is captured by
    // copy because the case is drawn long after this function returned.
    return [=](CellCanvas& canvas) { canvas.drawText(s, x, top + terminalLineMetrics().ascent, PixelRect{left, 0, right - left, 48}, ink); };
}

TEST_P(Drawn, PutsCharactersInTheCellsTheyCover) {
    GetParam().draw(canvas);
    EXPECT_EQ(grid.rowText(GetParam().row), GetParam().expected);
}

// Text at x 12 starts in cell 1, as 12 / 8 = 1.5. A top of 20 is past the middle of row 0 at 8, so
// the text goes to row 1, whose middle is at 24. The wide character after "a" needs cells 1 and 2,
// but the clip ends at 20, the middle of cell 2, so it is left out whole. A line at x 82 falls in
// cell 10. The literal with the control is split because "\x01b" would read as one escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, Drawn,
    testing::Values(
        CanvasCase{"LeftAlignedAtTheFirstCellOfItsColumn", text("ab", 12, 0, 12, 96), 0, " ab         "},
        CanvasCase{"CutWhereItsClipEnds", text("abcdefgh", 8, 0, 8, 40), 0, " abcd       "},
        CanvasCase{"EndingAtAHalfCellKeptWholeWithinItsClip", text("abcd", 36, 0, 20, 68), 0, "    abcd    "},
        CanvasCase{"OnTheRowWhoseMiddleIsAtOrBelowItsTop", text("ab", 0, 20, 0, 96), 1, "ab          "},
        CanvasCase{"AWideCharacterInTwoCells", text("\xE6\x9D\xB1x", 0, 0, 0, 96), 0, "\xE6\x9D\xB1x         "},
        CanvasCase{"AWideCharacterThatDoesNotFitLeftOut", text("a\xE6\x9D\xB1", 0, 0, 0, 20), 0, "a           "},
        CanvasCase{"ACombiningMarkOnItsLetter", text("e\xCC\x81t", 0, 0, 0, 96), 0, "e\xCC\x81t          "},
        CanvasCase{"AControlAsABlank", text("a\x01" "b", 0, 0, 0, 96), 0, "a b         "},
        CanvasCase{"AVerticalLineDownTheCellsOfItsColumn",
                   [](CellCanvas& c) { c.drawLine({82, 0}, {82, 31}, PixelRect{0, 0, 96, 48}, ink); }, 1,
                   "          \xE2\x94\x82 "},
        CanvasCase{"AVerticalLineOnlyWithinItsClip",
                   [](CellCanvas& c) { c.drawLine({82, 0}, {82, 47}, PixelRect{0, 0, 96, 32}, ink); }, 2, "            "}),
    [](const auto& info) { return std::string(info.param.shows); });

TEST(CellCanvas, AFillTakesTheCellsWhoseMiddlesItCovers) {
    CellGrid grid(6, 3);
    CellMeasurer measurer(cellWidth, terminalLineMetrics());
    CellCanvas canvas(grid, measurer);
    // Drawn first, so that the fill has characters to wipe out.
    canvas.drawText("abcdef", 0, 12, PixelRect{0, 0, 48, 48}, ink);
    // It reaches from 4 to 20 across and from 8 to 24 down. The middles at 4 and 12 are inside,
    // the one at 20 is not; likewise row 0 at 8 is in and row 1 at 24 is out, so the start counts
    // and the end does not.
    canvas.fill(PixelRect{4, 8, 16, 16}, band);  // the middles of cells 0 and 1 of row 0
    for (int column = 0; column < 6; ++column) {
        const bool filled = column < 2;
        EXPECT_EQ(grid.at(column, 0).back, filled ? band : paper) << column;
        EXPECT_EQ(grid.at(column, 0).text, filled ? " " : std::string(1, char('a' + column))) << column;
        EXPECT_EQ(grid.at(column, 1).back, paper) << column;
    }
}

TEST(CellCanvas, TheLineUnderARowUnderlinesItsLastCellRowAndTextKeepsIt) {
    CellGrid grid(6, 2);
    CellMeasurer measurer(cellWidth, terminalLineMetrics());
    CellCanvas canvas(grid, measurer);
    // Unit 31 is the last of cell row 1, which spans 16 to 31, so the line becomes an underline
    // there and takes no cell from the text.
    canvas.drawLine({0, 31}, {48, 31}, PixelRect{0, 0, 48, 32}, ink);  // along the bottom of a row of two lines
    canvas.drawText("ab", 0, 16 + 12, PixelRect{0, 0, 48, 32}, ink);
    for (int column = 0; column < 6; ++column) {
        EXPECT_FALSE(grid.at(column, 0).underline) << column;
        EXPECT_TRUE(grid.at(column, 1).underline) << column;
    }
    EXPECT_EQ(grid.rowText(1), "ab    ");
}

TEST(CellCanvas, TheFocusMarkMakesTheCellsOfItsRowBoldAndNoOthers) {
    CellGrid grid(4, 3);
    CellMeasurer measurer(cellWidth, terminalLineMetrics());
    CellCanvas canvas(grid, measurer);
    // From 17 to 47 down it holds the middles of rows 1 and 2, at 24 and 40, but not that of row 0
    // at 8.
    canvas.drawFocusFrame(PixelRect{1, 17, 30, 30}, ink, paper);  // one unit inside the row of cell rows 1 and 2
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) EXPECT_EQ(grid.at(column, row).bold, row > 0) << column << ", " << row;
}

TEST(CellGrid, OverwritingHalfOfAWideCharacterBlanksItsOtherHalf) {
    CellGrid grid(4, 1);
    grid.put(1, 0, "\xE6\x9D\xB1", 2, ink);
    // Column 2 is the right half of the character put at column 1, so column 1 must turn blank.
    grid.put(2, 0, "x", 1, ink);
    EXPECT_EQ(grid.rowText(0), "  x ");
    grid.put(0, 0, "\xE6\x9D\xB1", 2, ink);
    // Now the left half is overwritten, and column 1, the right half, must turn blank while the
    // "x" beside it stays.
    grid.put(0, 0, "y", 1, ink);
    EXPECT_EQ(grid.rowText(0), "y x ");
}

TEST(CellGrid, ACopyThatCutsAWideCharacterBlanksIt) {
    CellGrid from(3, 1);
    from.put(1, 0, "\xE6\x9D\xB1", 2, ink);
    CellGrid onto(2, 1);
    // Only columns 0 and 1 fit, and the wide character lies in 1 and 2, so its left half must not
    // arrive alone.
    onto.copy(from, 0, 0);
    EXPECT_EQ(onto.rowText(0), "  ");
}

}  // namespace
