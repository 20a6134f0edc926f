#include "core/text/TextPlacement.hpp"

#include <platform/PresentationSpace.hpp>

#include <gtest/gtest.h>

#include <string>

namespace {

// Every unit is unitWidth pixels wide, so a line's fit is exact arithmetic;
// the longest text measured tells how much of a text was read.
class EvenMeasurer final : public TextMeasurer {
public:
    static constexpr double unitWidth = 10;

    std::unique_ptr<MeasuredLine> measure(std::u16string_view text) const override {
        longest = std::max(longest, text.size());
        return std::make_unique<Line>();
    }

    mutable std::size_t longest = 0;

private:
    struct Line final : MeasuredLine {
        double prefixWidth(std::size_t units) const override { return double(units) * unitWidth; }
    };
};

PlacedText place(const std::string& text, std::int64_t width, ULONG flags, const EvenMeasurer& measurer = {}) {
    return placeText(-1, text.c_str(), width, flags, measurer);
}

TEST(TextPlacement, BreaksAfterTheLastWholeWordThatFitsExactlyOrWithRoom) {
    struct Case {
        const char* shows;
        std::string text;
        std::int64_t width;
        LONG taken;
        std::u16string shown;
    } cases[] = {
        {"a line exactly as wide as its text holds it", "red green", 90, 9, u"red green"},
        {"one pixel less and the last word goes", "red green", 89, 4, u"red"},
        {"a word that ends exactly at the edge fits", "red green blue", 90, 10, u"red green"},
        {"the blanks at the break are taken, not shown", "red   green", 50, 6, u"red"},
        {"a word too wide alone is cut, one character at least", "abcdefghij", 35, 3, u"abc"},
        {"a line narrower than one character takes one", "abc", 5, 1, u"a"},
        {"a line end ends the line and is taken", "red\ngreen", 200, 4, u"red"},
        {"carriage return and line feed go together", "red\r\ngreen", 200, 5, u"red"},
        {"empty text takes nothing", "", 100, 0, u""},
        {"right-to-left words in the order they are read", "שלום עולם ומלואו", 90, 18, u"שלום עולם"},
    };
    for (const Case& c : cases) {
        const PlacedText placed = place(c.text, c.width, DT_WORDBREAK);
        EXPECT_EQ(placed.taken, c.taken) << c.shows;
        EXPECT_EQ(placed.shown, c.shown) << c.shows;
        EXPECT_EQ(placed.x, 0) << c.shows;
    }
}

TEST(TextPlacement, AlignsByTheWidthOfWhatIsShown) {
    struct Case {
        const char* shows;
        ULONG flags;
        std::int64_t width;
        double x;
    } cases[] = {
        {"left", DT_LEFT, 100, 0},
        {"right: its end at the right edge", DT_RIGHT, 100, 70},
        {"centred", DT_CENTER, 100, 35},
        {"centred in an odd width, by halves", DT_CENTER, 101, 35.5},
        {"exactly as wide as the line", DT_RIGHT, 30, 0},
        {"wider than the line, right aligned, starts left of it", DT_RIGHT, 20, -10},
        {"a broken line is aligned without the blanks at its break", DT_WORDBREAK | DT_RIGHT, 100, 70},
    };
    for (const Case& c : cases) EXPECT_EQ(place("abc", c.width, c.flags).x, c.x) << c.shows;
    EXPECT_EQ(place("abc def", 50, DT_WORDBREAK | DT_RIGHT).x, 20) << "the broken line \"abc\" ends at the edge";
}

TEST(TextPlacement, ReadsOnlyWhatTheLineCanShowOfALongText) {
    std::string rightToLeft;
    while (rightToLeft.size() < 1 << 20) rightToLeft += "\xD7\xA9";
    for (const std::string& text : {std::string(1 << 20, 'x'), rightToLeft})
        for (ULONG flags : {DT_LEFT, DT_WORDBREAK, DT_RIGHT, DT_CENTER}) {
            const EvenMeasurer measurer;
            const PlacedText placed = place(text, 100, flags, measurer);
            EXPECT_LE(measurer.longest, 4u * 100 + 256) << "flags " << flags;
            const LONG oneLine = LONG(10 * (text[0] == 'x' ? 1 : 2));
            EXPECT_EQ(placed.taken, flags == DT_WORDBREAK ? oneLine : LONG(text.size())) << "flags " << flags;
        }
}

// The start of a text that may run right to left is not the left part of it:
// that text is laid out whole; text that runs left to right only as far as
// the line reaches.
TEST(TextPlacement, LaysOutALeftAlignedTextWholeWhenItMayRunRightToLeft) {
    struct Case {
        const char* shows;
        std::string word;
        bool whole;
    } cases[] = {
        {"left to right", "abcd ", false},
        {"right to left", "שלום ", true},
        {"mixed", "ab ש ", true},
    };
    for (const Case& c : cases) {
        std::string text;
        for (int i = 0; i < 20; ++i) text += c.word;  // 100 characters, each one unit
        const PlacedText placed = place(text, 100, DT_LEFT);
        EXPECT_EQ(placed.shown.size() == 100, c.whole) << c.shows << ": " << placed.shown.size() << " units shown";
        EXPECT_GT(double(placed.shown.size()) * EvenMeasurer::unitWidth, 100) << c.shows << ": the line is filled";
        EXPECT_EQ(placed.x, 0) << c.shows;
        EXPECT_EQ(placed.taken, LONG(text.size())) << c.shows;
    }
}

TEST(TextPlacement, KeepsAPlacementByItsBytesOnlyForTextsWithinTheBudget) {
    const std::string shortText(100, 'x'), longText(4 * 100 + 257, 'x');
    EXPECT_EQ(placementBytes(-1, shortText.c_str(), 100), std::string_view(shortText));
    EXPECT_EQ(placementBytes(3, shortText.c_str(), 100), std::string_view(shortText).substr(0, 3));
    EXPECT_FALSE(placementBytes(-1, longText.c_str(), 100));
    EXPECT_EQ(placingFlags(DT_WORDBREAK | DT_VCENTER | DT_TEXTATTRS | DT_RIGHT), DT_WORDBREAK | DT_RIGHT);
}

}  // namespace
