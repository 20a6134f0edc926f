/*
 * Checks how much of a text one DT_WORDBREAK line takes and where it breaks. The tests draw
 * through drawBroken, which returns the number of bytes taken, and measure with the advance of the
 * same PaintedArea. Tables give exact counts for chosen cases, a sweep over many widths checks the
 * general rules, and the last tests compare the pixels of right-to-left lines and feed the rest of
 * a text back in until it is used up. Counts and offsets are bytes, not characters.
 */
#include "PaintedArea.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
// Bytes after the first in a UTF-8 sequence have 10 as their top two bits: 0xA4 gives 0x80 and
// matches, while the lead byte 0xC3 gives 0xC0 and does not.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Returns the bytes taken, including blanks and a line end at the break. The length of -1 makes
// the text end at its first zero byte.
LONG drawBroken(PaintedArea& area, const std::string& text, LONG width) {
    RECTL rect{0, 0, width, 20};
    return area.space().drawText(-1, text.c_str(), rect, 0, 0, DT_WORDBREAK | DT_TEXTATTRS);
}

// The line as drawn: what was taken, less the blanks and line end at its break.
std::string drawnPart(const std::string& text, std::size_t taken) {
    // For "red   \ngreen" with 7 bytes taken, this steps back over the line feed and three blanks
    // and leaves "red". Blanks inside the line stay.
    std::size_t end = taken;
    while (end > 0 && (isBlank(text[end - 1]) || isLineEnd(text[end - 1]))) --end;
    return text.substr(0, end);
}

// The width is the advance of `fits` rounded up, so that `fits` is the most of
// the text that the line holds.
TEST(WordBreak, TakesTheWholeWordsThatFitWithTheBlanksAtTheBreak) {
    // In "red green blue" with room for "red green", 9 bytes fit and the blank after them is taken
    // too, which gives 10. With room for "red gr" the line goes back to the end of "red" and takes
    // 4.
    struct Case {
        const char* shows;
        std::string text, fits;
        LONG expected;
    } cases[] = {
        {"break after the last whole word", "red green blue", "red green", 10},
        {"the whole text fits", "red green blue", "red green blue", 14},
        {"a word cut by the edge goes to the next line", "red green blue", "red gr", 4},
        {"every blank at the break is taken", "red    green", "red ", 7},
        {"trailing blanks of a fitting text are taken", "red   ", "red", 6},
        {"a tab is a blank", "red\tgreen", "red", 4},
        {"a word too wide alone is broken inside", "abcdefghij klm", "abcd", 4},
        {"the rest of the text continues the same way", "blue", "blue", 4},
        {"a line feed ends the line and is taken", "red\ngreen", "red green", 4},
        {"a carriage return ends the line", "red\rgreen", "red green", 4},
        {"carriage return and line feed are taken together", "red\r\ngreen", "red green", 5},
        {"blanks then a line end at the break", "red   \ngreen", "red", 7},
        {"an empty line", "\nred", "red", 1},
        {"leading blanks are not a break", "  abcdefgh", "  abc", 5},
        {"two-byte characters are whole", "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4", "\xC3\xA4\xC3\xA4", 4},
        {"three-byte characters are whole", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE6\x97\xA5", 3},
        {"words of multi-byte characters", "\xC3\xA4\xC3\xB6 \xC3\xBC\xC3\x9F x", "\xC3\xA4\xC3\xB6 \xC3\xBC", 5},
        {"empty text takes nothing", "", "", 0},
    };
    for (const Case& c : cases) {
        PaintedArea area(300, 20);
        // Rounded up because the line's width is a whole number of pixels: cut down instead, it
        // could be too narrow for the very text it should hold.
        const LONG width = LONG(std::ceil(area.advance(c.fits)));
        EXPECT_EQ(drawBroken(area, c.text, width), c.expected) << c.shows << " (width " << width << ")";
    }
}

// A line that took nothing would leave a caller drawing line by line at the same place for good,
// so the first character is taken whatever the width, and whole: 4 bytes for the four-byte one.
TEST(WordBreak, TakesAtLeastOneWholeCharacterEvenWithoutWidth) {
    struct Case {
        const char* shows;
        std::string text;
        LONG width;
        LONG expected;
    } cases[] = {
        {"no width", "abc", 0, 1},
        {"narrower than one character", "Wabc", 3, 1},
        {"inverted", "abc", -10, 1},
        {"a two-byte first character", "\xC3\xA4x", 0, 2},
        {"a four-byte first character", "\xF0\x9F\x98\x80x", 0, 4},
        {"an invalid byte counts as one", "\xFFx", 0, 1},
        {"a cut-off sequence counts whole", "\xE2\x82x", 0, 2},
    };
    for (const Case& c : cases) {
        PaintedArea area(300, 20);
        EXPECT_EQ(drawBroken(area, c.text, c.width), c.expected) << c.shows;
    }
}

// Every text at every width: the line fits, is broken after a whole word when
// one fits and inside the word otherwise, holds as much as it can, and never
// ends inside a UTF-8 sequence.
TEST(WordBreak, HoldsTheMostWholeWordsAtEveryWidth) {
    const std::string texts[] = {
        "red green blue yellow magenta",
        "a bb ccc dddd eeeee ffffff ggggggg",
        "Supercalifragilistic expialidocious",
        "\xC3\xA4\xC3\xB6\xC3\xBC \xC3\x9F\xC3\xA4 \xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6",
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE \xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88",
        "\xF0\x9F\x98\x80\xF0\x9F\x98\x81 \xF0\x9F\x98\x82 mixed \xC3\xA9t\xC3\xA9",
        "\xFF\xFE bad \xE2\x82 bytes \xC0\xAF here",
        "one  two\tthree   four",
        "שלום עולם ומלואו וכל יושביו",
        "السلام عليكم ورحمة الله وبركاته",
        "ab שלום cd עולם 12 ef",
    };
    for (const std::string& text : texts)
        for (LONG width = 0; width <= 260; width += 3) {
            PaintedArea area(300, 20);
            // A negative result would turn into a huge number here and be caught by the upper
            // bound below.
            const std::size_t taken = std::size_t(drawBroken(area, text, width));
            const std::string at = "\"" + text + "\" at width " + std::to_string(width) + ", taken " +
                                   std::to_string(taken);
            ASSERT_GE(taken, 1u) << at;
            ASSERT_LE(taken, text.size()) << at;
            // A first character wider than the line is taken all the same.
            std::size_t firstCharacterEnd = 1;
            while (firstCharacterEnd < 4 && isContinuation(text[firstCharacterEnd])) ++firstCharacterEnd;
            // The width is checked without the blanks at the break, as those are taken even when
            // they run past the edge.
            const std::string drawn = drawnPart(text, taken);
            if (drawn.size() != firstCharacterEnd) {
                // One pixel of difference is allowed here, and in the other direction in the
                // checks below, between a measured advance and the whole-pixel width.
                EXPECT_LE(area.advance(drawn), width + 1.0) << at << ": the line is too wide";
            }
            // The checks below look at the byte that starts the next line, and there is none once
            // the whole text is taken.
            if (taken == text.size()) continue;

            EXPECT_FALSE(isContinuation(text[taken])) << at << ": a UTF-8 sequence split";
            EXPECT_FALSE(isBlank(text[taken])) << at << ": blanks at the break left for the next line";
            // A blank as the last byte taken means the line ended after a word. It must then have
            // been too narrow for one word more: after "red green " the next word ends at byte 14,
            // so "red green blue" has to be too wide.
            if (isBlank(text[taken - 1])) {
                std::size_t nextWordEnd = taken;
                while (nextWordEnd < text.size() && !isBlank(text[nextWordEnd])) ++nextWordEnd;
                EXPECT_GT(area.advance(text.substr(0, nextWordEnd)), width - 1.0) << at << ": the next word fits too";
            } else {
                // Ending inside a word is right only for the first word of the line. A blank in
                // the drawn part would mean that an earlier word end was passed over.
                EXPECT_EQ(drawn.find_first_of(" \t"), std::string::npos)
                    << at << ": broken inside a word although a word end fits";
                // Starts after the next character's first byte and runs over its continuation
                // bytes, so that a whole character is measured: with 2 bytes of "äöü" taken it
                // stops at 4, which gives "äö".
                std::size_t nextCharacterEnd = taken + 1;
                while (nextCharacterEnd < text.size() && isContinuation(text[nextCharacterEnd])) ++nextCharacterEnd;
                EXPECT_GT(area.advance(text.substr(0, nextCharacterEnd)), width - 1.0)
                    << at << ": another character fits";
            }
        }
}

// A line of text that runs right to left holds its first words, in the order
// they are read, and shows them as they show drawn alone.
TEST(WordBreak, BreaksRightToLeftTextInTheOrderItIsRead) {
    struct Case {
        const char* shows;
        std::string text, firstLine;
    } cases[] = {
        {"Hebrew", "שלום עולם ומלואו", "שלום עולם"},
        {"Arabic", "السلام عليكم ورحمة الله", "السلام عليكم"},
        {"mixed, left to right first", "ab שלום cd עולם", "ab שלום"},
        {"mixed, right to left first", "שלום ab עולם cd", "שלום ab"},
    };
    for (const Case& c : cases) {
        PaintedArea alone(300, 20);
        RECTL rect{0, 0, 300, 20};
        // Drawn without DT_WORDBREAK in the full 300 pixels, this is the picture that the first
        // line of the broken text must match.
        alone.space().drawText(-1, c.firstLine.c_str(), rect, CLR_NEUTRAL, 0, DT_TEXTATTRS);
        // The extra pixel gives the words a little room but is too small for another word to fit.
        const LONG width = LONG(std::ceil(alone.advance(c.firstLine))) + 1;
        PaintedArea broken(300, 20);
        // One more than the words themselves, for the blank at the break: the Hebrew words have 17
        // bytes, so 18 are taken.
        EXPECT_EQ(drawBroken(broken, c.text, width), LONG(c.firstLine.size() + 1)) << c.shows;
        // Gathered into one result, so that a difference is reported once per case and not for
        // each of up to 6000 pixels.
        bool same = true;
        for (LONG y = 0; y < 20; ++y)
            for (LONG x = 0; x < 300; ++x) same = same && broken.pixel(x, y) == alone.pixel(x, y);
        EXPECT_TRUE(same) << c.shows << ": the line shows otherwise than its words alone";
    }
}

// Drawing a text line by line as a word-wrapped column does gives back every
// byte exactly once, in order.
TEST(WordBreak, SuccessiveLinesCoverTheTextExactly) {
    const std::string text = "The quick brown fox\tjumps over\nthe lazy dog; \xC3\xA4\xC3\xB6\xC3\xBC "
                             "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E and averyveryverylongwordthatneverends. "
                             "שלום עולם ומלואו السلام عليكم ab שלום";
    // The widths run from 0, where each line takes just one character, to 400, where several words
    // share a line.
    for (LONG width : {0, 1, 17, 40, 95, 400}) {
        PaintedArea area(400, 20);
        std::size_t drawn = 0;
        int lines = 0;
        // The limit of 1000 lines ends the loop even if the lines advance too slowly; the sum
        // checked afterwards then falls short.
        while (drawn < text.size() && lines < 1000) {
            const LONG taken = drawBroken(area, text.substr(drawn), width);
            // Stops at once when nothing is taken, since the next round would draw the same rest
            // again.
            ASSERT_GT(taken, 0) << "no progress at width " << width;
            drawn += std::size_t(taken);
            ++lines;
        }
        // A line that claims more bytes than were left pushes the sum past the size, so taking too
        // much fails here as well as stopping early.
        EXPECT_EQ(drawn, text.size()) << "width " << width;
    }
}

}  // namespace
