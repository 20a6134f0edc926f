/*
 * Checks what lines and texts leave on an image, and what the drawing calls answer. Most tests
 * walk a table of cases: each builds a fresh PaintedArea, draws once through its space, then reads
 * pixels or the bounds of the ink, because reading ends the painting. Rectangles are half open
 * with y upward, so the top of a rectangle has the larger y. The white background is what counts
 * as not painted, and for that reason the colours drawn are never white.
 */
#include "PaintedArea.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Full pixel values with their opaque alpha, as the image returns them.
constexpr QRgb black = 0xFF000000;
constexpr QRgb red = 0xFFFF0000;

// The common part of two rectangles: {30, 10, 190, 30} and {0, 0, 55, 40} give {30, 10, 55, 30}.
// Rectangles that do not meet give an inverted result, so the callers pass overlapping ones.
RECTL operator&(const RECTL& a, const RECTL& b) {
    return {std::max(a.xLeft, b.xLeft), std::max(a.yBottom, b.yBottom), std::min(a.xRight, b.xRight),
            std::min(a.yTop, b.yTop)};
}

// Shared edges count as inside, since right and top are exclusive in both rectangles.
bool contains(const RECTL& outer, const RECTL& inner) {
    return inner.xLeft >= outer.xLeft && inner.xRight <= outer.xRight && inner.yBottom >= outer.yBottom &&
           inner.yTop <= outer.yTop;
}

std::string show(const std::optional<RECTL>& r) {
    if (!r) return "no ink";
    return "ink [" + std::to_string(r->xLeft) + "," + std::to_string(r->xRight) + ") x [" +
           std::to_string(r->yBottom) + "," + std::to_string(r->yTop) + ")";
}

TEST(PaintingSpaceLine, PaintsBothEndsOnePixelWideInTheForegroundAndMovesThePosition) {
    struct Case {
        const char* shows;
        RECTL clip;
        // Both ends may lie outside the clip or the area; the line is then cut, not moved.
        POINTL from, to;
        std::vector<POINTL> pixels;  // every pixel the line must paint, and no other
    } cases[] = {
        {"a line at y=0 lands on the bottom row", {0, 0, 20, 10}, {2, 0}, {5, 0}, {{2, 0}, {3, 0}, {4, 0}, {5, 0}}},
        {"vertical, downward", {0, 0, 20, 10}, {7, 9}, {7, 6}, {{7, 9}, {7, 8}, {7, 7}, {7, 6}}},
        {"vertical, upward", {0, 0, 20, 10}, {7, 6}, {7, 9}, {{7, 9}, {7, 8}, {7, 7}, {7, 6}}},
        {"diagonal", {0, 0, 20, 10}, {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"a single point", {0, 0, 20, 10}, {3, 3}, {3, 3}, {{3, 3}}},
        {"the end on the right edge of the area", {0, 0, 20, 10}, {17, 5}, {19, 5}, {{17, 5}, {18, 5}, {19, 5}}},
        {"clipped on the right", {0, 0, 4, 10}, {1, 2}, {15, 2}, {{1, 2}, {2, 2}, {3, 2}}},
        {"clipped at the top", {0, 0, 20, 3}, {6, 9}, {6, 0}, {{6, 2}, {6, 1}, {6, 0}}},
        {"wholly outside the clip", {0, 5, 20, 10}, {0, 2}, {19, 2}, {}},
        {"from far outside the area", {0, 0, 20, 10}, {-70000, 4}, {2, 4}, {{0, 4}, {1, 4}, {2, 4}}},
    };
    for (const Case& c : cases) {
        PaintedArea area(20, 10, c.clip);
        area.space().setColor(CLR_RED);
        area.space().move(c.from);
        EXPECT_TRUE(area.space().line(c.to)) << c.shows;
        // The position moves to the end asked for, even where the clip cuts the line short or
        // hides it: the line wholly outside still leaves it at 19,2.
        EXPECT_EQ(area.space().currentPosition(), c.to) << c.shows;
        for (const POINTL& p : c.pixels) EXPECT_EQ(area.pixel(p.x, p.y), red) << c.shows << " at " << p.x << "," << p.y;
        // The loop proves that the expected pixels are red, and this count that there are no
        // others. Clipped at x 4, the line from 1 to 15 leaves the pixels 1, 2 and 3, so the count
        // must be 3.
        EXPECT_EQ(area.inked({0, 0, 20, 10}), int(c.pixels.size())) << c.shows << ": pixels beyond the line";
    }
}

TEST(PaintingSpaceLine, DrawsInTheColourOfTheSpacesMode) {
    PaintedArea area(10, 4);
    // Without RGB mode 0x123456 would be looked up as an index.
    area.space().createLogColorTable(0, LCOLF_RGB, 0, 0, nullptr);
    area.space().setColor(0x123456);
    area.space().move({0, 1});
    area.space().line({9, 1});
    // From 0 to 9 with both ends painted makes 10 pixels.
    EXPECT_EQ(area.count({0, 1, 10, 2}, opaque(0x123456)), 10);
}

// Texts that run left to right, right to left, and both ways, each narrower
// than a third of the rectangles below.
const std::string alignedTexts[] = {"Mm", "שלום", "سلام", "ab שלום", "שלום ab", "12 سلام"};

// Text pixels found in the expected part of a wide rectangle that does not
// start at the area's origin.
TEST(PaintingSpaceText, AlignsHorizontallyAndVertically) {
    const RECTL rect{20, 6, 320, 96};
    // The rectangle is 300 by 90, cut into three columns of 100 and three bands of 30. Columns
    // start at 20, 120 and 220, bands at 6, 36 and 66, and the top band is the one from 66 to 96.
    // Ink in the wrong ninth shows a wrong alignment.
    const LONG third = 100, band = 30;
    struct Case {
        const char* shows;
        ULONG flags;
        RECTL where;  // where all of the ink must lie
    } cases[] = {
        {"left, at the top", DT_LEFT, {20, 66, 20 + third, 96}},
        {"centred", DT_CENTER, {20 + third, 66, 20 + 2 * third, 96}},
        {"right", DT_RIGHT, {20 + 2 * third, 66, 320, 96}},
        {"vertically centred", DT_VCENTER, {20, 6 + band, 20 + third, 6 + 2 * band}},
        {"centred both ways", DT_CENTER | DT_VCENTER, {20 + third, 6 + band, 20 + 2 * third, 6 + 2 * band}},
        {"right, vertically centred", DT_RIGHT | DT_VCENTER, {20 + 2 * third, 6 + band, 320, 6 + 2 * band}},
    };
    for (const std::string& text : alignedTexts)
        for (const Case& c : cases) {
            PaintedArea area(340, 100);
            // drawText can write to the rectangle it is given, so it gets a copy that is compared
            // with the original afterwards.
            RECTL r = rect;
            // The answer counts bytes, not characters: the four Hebrew letters of the second text
            // answer 8.
            EXPECT_EQ(area.space().drawText(-1, text.c_str(), r, CLR_NEUTRAL, CLR_BACKGROUND, c.flags), LONG(text.size()))
                << text << ", " << c.shows;
            const std::optional<RECTL> ink = area.inkBounds();
            ASSERT_TRUE(ink) << text << ", " << c.shows;
            EXPECT_TRUE(contains(c.where, *ink)) << text << ", " << c.shows << ": " << show(ink);
            EXPECT_EQ(r, rect) << c.shows << ": the rectangle is left as it was";
        }
}

// Whatever the directions of its characters, a line is placed by the extent
// of its glyphs, where a text of the same width running left to right would be.
TEST(PaintingSpaceText, PlacesTheLineExactlyAtTheEdgesAndTheMiddle) {
    const RECTL rect{20, 6, 320, 96};
    for (const std::string& text : alignedTexts) {
        // Measuring needs only the font and an image for its metrics, so an area of one pixel will
        // do.
        const double width = PaintedArea(1, 1).advance(text);
        struct Case {
            const char* shows;
            ULONG flags;
            // The rectangle's middle is (20 + 320) / 2 = 170. A text 40 wide is expected to start
            // at 20, at 150 or at 280.
            double expectedLeft;  // of the text's advance box
        } cases[] = {
            {"left", DT_LEFT, 20},
            {"centred", DT_CENTER, 170 - width / 2},
            {"right", DT_RIGHT, 320 - width},
        };
        for (const Case& c : cases) {
            PaintedArea area(340, 100);
            RECTL r = rect;
            area.space().drawText(-1, text.c_str(), r, CLR_NEUTRAL, 0, c.flags);
            const std::optional<RECTL> ink = area.inkBounds();
            ASSERT_TRUE(ink) << text << ", " << c.shows;
            // Glyphs sit within their advance, less a pixel or two of side bearing.
            EXPECT_NEAR(ink->xLeft, c.expectedLeft, 3) << text << ", " << c.shows << ": " << show(ink);
            // Checking the right edge as well catches a line that starts in the right place but is
            // drawn wider or narrower than it was measured.
            EXPECT_NEAR(ink->xRight, c.expectedLeft + width, 3) << text << ", " << c.shows << ": " << show(ink);
        }
    }
}

// A line is measured laid out left to right, and drawn so, whichever way the
// painter would lay text out itself (an image's painter goes by the text).
TEST(PaintingSpaceText, DrawsOnALeftToRightLineWhateverThePaintersDirection) {
    // Builds its own painter, because PaintedArea gives no access to the one on which the
    // direction has to be set.
    const auto painted = [](Qt::LayoutDirection direction) {
        QImage image(200, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setLayoutDirection(direction);
        QtCanvas canvas(painter, image.height());
        PaintingPresentationSpace space(canvas, {0, 0, image.width(), image.height()});
        RECTL rect{0, 0, image.width(), image.height()};
        // The text mixes directions, so the order of its parts tells the layouts apart: on a line
        // running left to right the Hebrew stands left of "ab", on one running right to left it
        // stands right of it. Right alignment adds the placing of the line to what is compared.
        space.drawText(-1, "שלום ab", rect, CLR_NEUTRAL, 0, DT_RIGHT);
        return image;
    };
    const QImage leftToRight = painted(Qt::LeftToRight);
    EXPECT_EQ(painted(Qt::RightToLeft), leftToRight);
    EXPECT_EQ(painted(Qt::LayoutDirectionAuto), leftToRight);
}

TEST(PaintingSpaceText, NeverPaintsOutsideTheRectangleOrTheClip) {
    // Forty wide letters, and eight repeated words in the other texts, overflow the rectangles 60
    // pixels wide, so the limits are really put to use.
    const std::string wide(40, 'W');
    std::string hebrew, arabic, mixed;
    for (int i = 0; i < 8; ++i) {
        hebrew += "שלום ";
        arabic += "سلام ";
        mixed += "ab שלום ";
    }
    struct Case {
        const char* shows;
        RECTL clip, rect;
        ULONG flags;
        std::string text;
    } cases[] = {
        {"text wider than the rectangle, left", {0, 0, 200, 40}, {30, 10, 90, 30}, DT_LEFT, wide},
        {"text wider than the rectangle, right", {0, 0, 200, 40}, {30, 10, 90, 30}, DT_RIGHT, wide},
        {"text wider than the rectangle, centred", {0, 0, 200, 40}, {30, 10, 90, 30}, DT_CENTER, wide},
        {"rectangle lower than a line", {0, 0, 200, 40}, {30, 10, 190, 15}, DT_LEFT, "Mg"},
        {"vertically centred in a low rectangle", {0, 0, 200, 40}, {30, 10, 190, 15}, DT_VCENTER, "Mg"},
        {"the clip cuts the rectangle", {0, 0, 55, 40}, {30, 10, 190, 30}, DT_LEFT, wide},
        {"the clip cuts a broken line", {0, 0, 55, 40}, {30, 10, 190, 30}, DT_WORDBREAK, "WWW WWW WWW WWW"},
        {"erasing stays inside rectangle and clip", {0, 0, 55, 40}, {30, 10, 190, 30}, DT_ERASERECT, wide},
        {"rectangle partly outside the area", {0, 0, 200, 40}, {-50, 30, 40, 60}, DT_ERASERECT, wide},
        {"wide Hebrew, left", {0, 0, 200, 40}, {30, 10, 90, 30}, DT_LEFT, hebrew},
        {"wide Hebrew, right", {0, 0, 200, 40}, {30, 10, 90, 30}, DT_RIGHT, hebrew},
        {"wide Arabic, centred", {0, 0, 200, 40}, {30, 10, 90, 30}, DT_CENTER, arabic},
        {"wide Arabic, right", {0, 0, 200, 40}, {30, 10, 90, 30}, DT_RIGHT, arabic},
        {"wide mixed, centred", {0, 0, 200, 40}, {30, 10, 90, 30}, DT_CENTER | DT_VCENTER, mixed},
        {"wide Hebrew, broken", {0, 0, 200, 40}, {30, 10, 90, 30}, DT_WORDBREAK, hebrew},
        {"wide Arabic, broken, right", {0, 0, 200, 40}, {30, 10, 90, 30}, DT_WORDBREAK | DT_RIGHT, arabic},
        {"the clip cuts wide Hebrew", {0, 0, 55, 40}, {30, 10, 190, 30}, DT_RIGHT, hebrew},
    };
    for (const Case& c : cases) {
        PaintedArea area(200, 40, c.clip);
        RECTL r = c.rect;
        // Text and background are both coloured, so a stray pixel of either widens the bounds of
        // the ink. The blue appears only in the cases that erase.
        area.space().drawText(-1, c.text.c_str(), r, CLR_RED, CLR_BLUE, c.flags);
        const std::optional<RECTL> ink = area.inkBounds();
        // Something must be painted at all, or staying inside would prove nothing.
        ASSERT_TRUE(ink) << c.shows;
        // The rectangle partly outside the area, {-50, 30, 40, 60}, may be painted only in {0, 30,
        // 40, 40}.
        EXPECT_TRUE(contains(c.rect & c.clip, *ink)) << c.shows << ": " << show(ink);
    }
}

TEST(PaintingSpaceText, TakesItsColoursFromTheArgumentsOrUnderTextAttrsFromTheSpace) {
    struct Case {
        const char* shows;
        // Chooses how the four colours below are read: as RGB values, or as indexes such as
        // CLR_RED.
        bool rgb;
        // The colours of the space and those of the arguments differ in each case, so taking one
        // from the wrong source shows.
        LONG spaceFore, spaceBack, fore, back;
        ULONG flags;
        // Plain RGB values whatever the mode; opaque() adds the alpha for the comparison with
        // pixels.
        ULONG expectedFore, expectedBack;
    } cases[] = {
        {"index arguments", false, CLR_BLUE, CLR_YELLOW, CLR_RED, CLR_GREEN, 0, 0xFF0000, 0x00FF00},
        {"index space colours", false, CLR_BLUE, CLR_YELLOW, CLR_RED, CLR_GREEN, DT_TEXTATTRS, 0x0000FF, 0xFFFF00},
        {"RGB arguments", true, 0x102030, 0x405060, 0x00AA00, 0x0000AA, 0, 0x00AA00, 0x0000AA},
        {"RGB space colours", true, 0x102030, 0x405060, 0x00AA00, 0x0000AA, DT_TEXTATTRS, 0x102030, 0x405060},
        {"an index outside the table is drawn as the neutral colour", false, CLR_BLUE, CLR_YELLOW, 99, CLR_GREEN, 0,
         0x000000, 0x00FF00},
    };
    const RECTL rect{5, 5, 95, 35};
    for (const Case& c : cases) {
        PaintedArea area(100, 40);
        if (c.rgb) area.space().createLogColorTable(0, LCOLF_RGB, 0, 0, nullptr);
        area.space().setColor(c.spaceFore);
        area.space().setBackColor(c.spaceBack);
        RECTL r = rect;
        area.space().drawText(-1, "HHH", r, c.fore, c.back, c.flags | DT_ERASERECT);
        // The test font is drawn without antialiasing, so no blended shades occur and each pixel
        // of the rectangle must have exactly one of the two colours. That is why the sum below has
        // to be the full 90 * 30 = 2700.
        const int foreground = area.count(rect, opaque(c.expectedFore));
        const int background = area.count(rect, opaque(c.expectedBack));
        EXPECT_GT(foreground, 20) << c.shows;
        EXPECT_EQ(foreground + background, 90 * 30) << c.shows << ": pixels of another colour";
        // Neither colour is white, so the erased rectangle counts as inked throughout, and one
        // pixel more would be paint outside it.
        EXPECT_EQ(area.inked({0, 0, 100, 40}), 90 * 30) << c.shows << ": paint beyond the rectangle";
    }
}

TEST(PaintingSpaceText, ErasesTheWholeRectangleAlsoForEmptyText) {
    PaintedArea area(50, 30);
    area.space().setBackColor(CLR_GREEN);
    RECTL rect{10, 5, 40, 25};
    // With DT_TEXTATTRS the two colour arguments of 0 are not used; the green comes from the
    // space. No characters are taken, hence the answer 0, yet the 30 by 20 pixels are filled.
    EXPECT_EQ(area.space().drawText(-1, "", rect, 0, 0, DT_ERASERECT | DT_TEXTATTRS), 0);
    EXPECT_EQ(area.count(rect, 0xFF00FF00), 30 * 20);
    EXPECT_EQ(area.inked({0, 0, 50, 30}), 30 * 20);
}

TEST(PaintingSpaceText, WithoutEraseLeavesTheBackgroundAlone) {
    PaintedArea area(50, 30);
    RECTL rect{0, 0, 50, 30};
    // A background of red is passed without DT_ERASERECT, so a fill made by mistake would show as
    // red pixels.
    area.space().drawText(-1, "x", rect, CLR_NEUTRAL, CLR_RED, 0);
    EXPECT_EQ(area.count(rect, red), 0);
    EXPECT_GT(area.count(rect, black), 0);
}

TEST(PaintingSpaceText, EmptyOrInvertedRectanglesDrawNothingAndStillAnswer) {
    struct Case {
        const char* shows;
        RECTL rect;
        ULONG flags;
        // 5 is the whole length of "ab cd". A broken line with no width still takes one character,
        // so a caller that draws line after line gets ahead. The rectangle with no height is 200
        // wide, enough for the whole text, and so answers 5.
        LONG expected;
    } cases[] = {
        {"no width", {10, 5, 10, 25}, DT_ERASERECT, 5},
        {"no height", {10, 5, 40, 5}, DT_ERASERECT, 5},
        {"inverted", {40, 25, 10, 5}, DT_ERASERECT, 5},
        {"no width, broken: one character taken", {10, 5, 10, 25}, DT_WORDBREAK | DT_ERASERECT, 1},
        {"inverted, broken: one character taken", {40, 25, 10, 5}, DT_WORDBREAK, 1},
        {"no height, broken: counts as if seen", {0, 5, 200, 5}, DT_WORDBREAK, 5},
        {"outside the area", {100, 5, 140, 25}, DT_ERASERECT, 5},
    };
    for (const Case& c : cases) {
        PaintedArea area(50, 30);
        RECTL r = c.rect;
        // Text and background are the same red, so anything painted at all would leave ink.
        EXPECT_EQ(area.space().drawText(-1, "ab cd", r, CLR_RED, CLR_RED, c.flags), c.expected) << c.shows;
        EXPECT_FALSE(area.inkBounds()) << c.shows;
    }
}

TEST(PaintingSpaceText, AnswersTheWholeLengthWithoutWordBreak) {
    PaintedArea area(50, 30);
    RECTL rect{0, 0, 20, 30};
    const char text[] = "a rather long text\nwith two lines";
    // Neither the narrow rectangle nor the newline shortens the answer when no word break is asked
    // for. The - 1 leaves out the terminating zero.
    EXPECT_EQ(area.space().drawText(-1, text, rect, 0, 0, 0), LONG(sizeof text - 1));
    // An explicit count limits the text: six bytes are given and six answered.
    EXPECT_EQ(area.space().drawText(6, text, rect, 0, 0, DT_RIGHT), 6);
    // A null text answers 0 even with a length of -1.
    EXPECT_EQ(WinDrawText(&area.space(), -1, nullptr, &rect, 0, 0, 0), 0);
}

TEST(PaintingSpaceText, ControlCharactersAndInvalidBytesDrawOnOneLine) {
    // Some literals are split because a hex escape takes in each hex digit that follows: the b
    // after \x7F and the a after \xA9 would otherwise become part of the escape.
    const std::string texts[] = {
        "a\x01\x02\x1B[0m\x7F" "b",
        "tab\tline\nfeed\rreturn\v\f",
        "\xFF\xFE\xC0\x80\xED\xA0\x80\xF4\x90\x80\x80",
        std::string("zero\0inside", 11),
        "\xE2\x80\xA8separator\xE2\x80\xA9" "and\xC2\x85next",
    };
    for (const std::string& text : texts) {
        PaintedArea area(300, 60);
        RECTL rect{0, 0, 300, 60};
        // The length is passed because one text holds a zero in its middle, where -1 would end it.
        EXPECT_EQ(area.space().drawText(LONG(text.size()), text.data(), rect, CLR_NEUTRAL, 0, 0), LONG(text.size()));
        const std::optional<RECTL> ink = area.inkBounds();
        ASSERT_TRUE(ink);
        // Ink must stay above y 40, in the top 20 of 60 rows, which hold one line of the 14 pixel
        // font; a second line would reach below.
        EXPECT_GT(ink->yBottom, 60 - 20) << "more than one line drawn for \"" << text << "\": " << show(ink);
    }
}

// A broken line is aligned without the blanks at its break: right aligned, its
// last word ends at the right edge.
TEST(PaintingSpaceText, AlignsABrokenLineWithoutTheBlanksAtItsBreak) {
    PaintedArea measure(1, 1);
    // Four pixels more than "red green" needs: the two words fit, and the blanks with "blue" do
    // not, so the line breaks after "green".
    const LONG width = LONG(measure.advance("red green")) + 4;
    struct Case {
        const char* shows;
        ULONG flags;
        // If the words advance 70, the width is 74: right aligned they end at 74, and centred at
        // (74 + 70) / 2 = 72, with 2 pixels free on each side.
        double expectedRight;
    } cases[] = {
        {"right", DT_RIGHT, double(width)},
        {"centred", DT_CENTER, (width + measure.advance("red green")) / 2},
    };
    for (const Case& c : cases) {
        PaintedArea area(width, 20);
        RECTL rect{0, 0, width, 20};
        // 14 is the nine characters of "red green" and the five blanks after them: the blanks are
        // taken with the line, so the next one would start at "blue".
        EXPECT_EQ(area.space().drawText(-1, "red green     blue", rect, CLR_NEUTRAL, 0, DT_WORDBREAK | c.flags), 14)
            << c.shows;
        const std::optional<RECTL> ink = area.inkBounds();
        ASSERT_TRUE(ink) << c.shows;
        // Counting the five blanks into the line's width would move the words left by far more
        // than this tolerance.
        EXPECT_NEAR(ink->xRight, c.expectedRight, 2.5) << c.shows << ": " << show(ink);
    }
}

}  // namespace
