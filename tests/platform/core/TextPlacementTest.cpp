/*
 * Checks where placeText breaks and aligns a line of UTF-8 text, how much of a long text it reads,
 * and which bytes placementKey keeps a placement by. A measurer with characters of equal width
 * stands in for a font, so expected positions can be worked out by hand. Most tests go through
 * place(), which hands a zero-terminated text and a line width to placeText and returns the text
 * shown, its x and the number of bytes taken. The last tests tie reading and keeping together: the
 * part of a long text that a key covers must place as the whole text does.
 */
#include "core/text/TextPlacement.hpp"

#include <platform/PresentationSpace.hpp>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// Every character is unitWidth pixels wide, so a line's fit is exact
// arithmetic; the most characters measured tell how much of a text was read.
class EvenMeasurer final : public TextMeasurer {
public:
    static constexpr double unitWidth = 10;

    std::unique_ptr<MeasuredLine> measure(std::string_view text) const override {
        auto line = std::make_unique<Line>(text);
        // Keeps the greatest length over all calls, so a test that wants the figure for one
        // placement needs a new measurer.
        longest = std::max(longest, line->characters());
        return line;
    }
    LineMetrics lineMetrics() const override { return {8, 10}; }
    std::string_view key() const override { return "even"; }

    // Mutable because measure() is const and placeText is given the measurer as const.
    mutable std::size_t longest = 0;

private:
    // The characters before each byte.
    struct Line final : MeasuredLine {
        // One entry more than there are bytes, so that the width of the whole text can be asked
        // for too.
        explicit Line(std::string_view text) : before(text.size() + 1, 0) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character and add nothing. The two bytes
            // D7 A9 give 0, 1, 1: one character, counted from its first byte on.
            for (std::size_t at = 0; at < text.size(); ++at)
                before[at + 1] = before[at] + ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80);
        }
        std::size_t characters() const { return before.back(); }
        // bytes is an offset from 0 to the length of the text, both included.
        double prefixWidth(std::size_t bytes) const override { return double(before[bytes]) * unitWidth; }
        std::vector<std::size_t> before;
    };
};

// Counts as EvenMeasurer does, so the result times unitWidth is the width in pixels.
std::size_t characters(std::string_view utf8) {
    return std::size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

PlacedText place(const std::string& text, std::int64_t width, ULONG flags, const EvenMeasurer& measurer = {}) {
    // A length of -1 has the text read up to its terminating zero.
    return placeText(-1, text.c_str(), width, flags, measurer);
}

TEST(TextPlacement, BreaksAfterTheLastWholeWordThatFitsExactlyOrWithRoom) {
    struct Case {
        const char* shows;
        std::string text;
        std::int64_t width;
        // Bytes, not characters, and including blanks and line ends that are used up without being
        // shown. The two Hebrew words are 9 characters, 90 pixels, but with the blank between them
        // and the one at the break they take 18 bytes.
        LONG taken;
        std::string shown;
    } cases[] = {
        {"a line exactly as wide as its text holds it", "red green", 90, 9, "red green"},
        {"one pixel less and the last word goes", "red green", 89, 4, "red"},
        {"a word that ends exactly at the edge fits", "red green blue", 90, 10, "red green"},
        {"the blanks at the break are taken, not shown", "red   green", 50, 6, "red"},
        {"blanks at the end of a text that fits are taken, not shown", "red   ", 200, 6, "red"},
        {"blanks before a line end are taken, not shown", "red  \ngreen", 200, 6, "red"},
        {"blanks inside the line stay", "red  green ", 200, 11, "red  green"},
        {"a word too wide alone is cut, one character at least", "abcdefghij", 35, 3, "abc"},
        {"a line narrower than one character takes one", "abc", 5, 1, "a"},
        {"a line end ends the line and is taken", "red\ngreen", 200, 4, "red"},
        {"carriage return and line feed go together", "red\r\ngreen", 200, 5, "red"},
        {"empty text takes nothing", "", 100, 0, ""},
        {"right-to-left words in the order they are read", "שלום עולם ומלואו", 90, 18, "שלום עולם"},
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
    // "abc" is 30 pixels wide, so in 100 pixels it starts at 100 - 30 = 70 when right aligned and
    // at half of that, 35, when centred. The same sum in 20 pixels gives -10: x is not held at 0.
    for (const Case& c : cases) EXPECT_EQ(place("abc", c.width, c.flags).x, c.x) << c.shows;
    // All seven characters need 70 pixels, so the line breaks in 50 and "abc" starts at 50 - 30 =
    // 20. Counting the blank at the break would give 10.
    EXPECT_EQ(place("abc def", 50, DT_WORDBREAK | DT_RIGHT).x, 20) << "the broken line \"abc\" ends at the edge";
    EXPECT_EQ(place("abc   ", 100, DT_WORDBREAK | DT_RIGHT).x, 70) << "a whole line's end blanks are no part of its width";
    EXPECT_EQ(place("abc  \ndef", 100, DT_WORDBREAK | DT_CENTER).x, 35) << "nor are those before its line end";
}

TEST(TextPlacement, ReadsOnlyWhatTheLineCanShowOfALongText) {
    std::string rightToLeft;
    while (rightToLeft.size() < 1 << 20) rightToLeft += "\xD7\xA9";
    // Both texts are 1,048,576 bytes long, but the second holds half as many characters, as its
    // letter takes two bytes.
    for (const std::string& text : {std::string(1 << 20, 'x'), rightToLeft})
        for (ULONG flags : {DT_LEFT, DT_WORDBREAK, DT_RIGHT, DT_CENTER}) {
            const EvenMeasurer measurer;
            const PlacedText placed = place(text, 100, flags, measurer);
            // At ten pixels a character the line shows ten. The bound of 656 leaves room to read
            // ahead but depends on the line's width, not on the length of the text.
            EXPECT_LE(measurer.longest, 4u * 100 + 256) << "flags " << flags;
            // Ten characters fit in 100 pixels: 10 bytes of x, or 20 of the two-byte letter.
            const LONG oneLine = LONG(10 * (text[0] == 'x' ? 1 : 2));
            // Without DT_WORDBREAK the whole text counts as taken, even the part that was not
            // measured.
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
        for (int i = 0; i < 20; ++i) text += c.word;  // 100 characters
        const PlacedText placed = place(text, 100, DT_LEFT);
        const std::size_t shown = characters(placed.shown);
        // Each word is five characters, so the text has 100 and is ten times as wide as the line.
        // All 100 are shown when it is laid out whole, the last blank included, since blanks at
        // the end are dropped when breaking lines and not here.
        EXPECT_EQ(shown == 100, c.whole) << c.shows << ": " << shown << " characters shown";
        // A text cut short must still run past the right edge: eleven characters at least, or a
        // gap would show.
        EXPECT_GT(double(shown) * EvenMeasurer::unitWidth, 100) << c.shows << ": the line is filled";
        EXPECT_EQ(placed.x, 0) << c.shows;
        EXPECT_EQ(placed.taken, LONG(text.size())) << c.shows;
    }
}

// A placement is kept by the bytes it reads: a short text whole, a long one
// only where its alignment reads it, with its length where the answer tells it.
TEST(TextPlacement, IsKeptByTheBytesItReadsAndTheLengthItAnswers) {
    std::string longText(100000, 'x');
    // Blanks at 0, 7, 14 and so on give the line places to break.
    for (std::size_t i = 0; i < longText.size(); i += 7) longText[i] = ' ';
    const std::string shortText = longText.substr(0, 100);
    const std::size_t reach = placementReach(100);
    const char* start = longText.c_str();
    const std::size_t size = longText.size();
    struct Case {
        const char* shows;
        LONG length;
        const char* text;
        ULONG flags;
        std::string_view bytes;
        // The length of the text where the answer depends on it. A broken line in a long text
        // answers the same whatever follows, so its size is 0 and texts with the same start share
        // a placement.
        std::size_t size;
    } cases[] = {
        {"a short text, whole", -1, shortText.c_str(), DT_RIGHT, shortText, 100},
        {"a short text, as far as its length", 3, shortText.c_str(), DT_CENTER, std::string_view(shortText).substr(0, 3), 3},
        {"a long text, left: its start", -1, start, DT_LEFT, std::string_view(start, reach), size},
        {"a long text, right: its end", -1, start, DT_RIGHT, std::string_view(start + size - reach, reach), size},
        {"a long text, centred: around its middle", -1, start, DT_CENTER, std::string_view(start + size / 2 - reach, 2 * reach), size},
        {"a broken line: its start, whatever its length", -1, start, DT_WORDBREAK | DT_RIGHT,
         std::string_view(start, 4 * 100 + 256 + 4), 0},
    };
    for (const Case& c : cases) {
        const PlacementKey key = placementKey(c.length, c.text, 100, c.flags);
        // Comparing addresses shows that the key points into the caller's text and holds no copy,
        // so that text has to outlive the key's use.
        EXPECT_EQ(key.bytes.data(), c.bytes.data()) << c.shows;
        EXPECT_EQ(key.bytes.size(), c.bytes.size()) << c.shows;
        EXPECT_EQ(key.size, c.size) << c.shows;
    }
    // Flags that do not bear on breaking or horizontal position are dropped, so drawings differing
    // in those alone can share a placement.
    EXPECT_EQ(placingFlags(DT_WORDBREAK | DT_VCENTER | DT_TEXTATTRS | DT_RIGHT), DT_WORDBREAK | DT_RIGHT);
}

// What a placement reads of a long text, cut out of it, is placed as the
// whole text is: so a drawing need be handed only that.
TEST(TextPlacement, ALongTextCutWhereItIsReadIsPlacedAsTheWholeText) {
    std::string text;
    // Numbered words make every stretch of the text different, so a cut taken from the wrong place
    // would show other words.
    for (int i = 0; text.size() < 50000; ++i) text += "word" + std::to_string(i) + ' ';
    const std::size_t reach = placementReach(60);
    const std::size_t size = text.size();
    // The centred cut reaches equally far to both sides of size / 2, so the middle of the cut is
    // the middle of the whole text.
    const struct {
        ULONG flags;
        std::string cut;
    } cases[] = {
        {DT_LEFT, text.substr(0, reach)},
        {DT_WORDBREAK, text.substr(0, reach)},
        {DT_RIGHT, text.substr(size - reach)},
        {DT_CENTER, text.substr(size / 2 - reach, 2 * reach)},
    };
    for (const auto& c : cases) {
        const PlacedText whole = place(text, 60, c.flags);
        const PlacedText cut = place(c.cut, 60, c.flags);
        // Compared inside EXPECT_TRUE, so a failure prints the flags and not two long texts.
        EXPECT_TRUE(whole.shown == cut.shown) << "flags " << c.flags;
        EXPECT_EQ(whole.x, cut.x) << "flags " << c.flags;
        // Without breaking, taken is the length of the text handed in, which differs between the
        // whole and the cut.
        if (c.flags & DT_WORDBREAK) EXPECT_EQ(whole.taken, cut.taken);
    }
}

}  // namespace
