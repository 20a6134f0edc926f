/*
 * Checks that the width a window answers for a text agrees with what drawing that text really
 * needs. The parameterised test measures a text with textWidth, then draws it through bytesShown
 * at that width and at one pixel less; the measure is right when the first shows the whole text
 * and the second does not. The other tests cover empty text, the choice of font and a window
 * already destroyed.
 */
#include "WindowTestSupport.hpp"

#include <platform/IFont.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// The bytes WinDrawText answers for text on one line `width` pixels wide, with
// the word break, in window's font as a list box paints its items.
LONG bytesShown(const IWindow& window, const char* text, LONG width) {
    LONG shown = -1;
    // The surface is at least one pixel wide, while the line keeps the width asked for. A text
    // measured at 1 is thus tried at 0 on a surface of 1.
    TestDriver::paint(
        std::max<LONG>(width, 1), 40,
        [&](PresentationSpace& space) {
            RECTL line{0, 0, width, 40};
            shown = WinDrawText(&space, -1, text, &line, 0, 0, DT_WORDBREAK);
        },
        &window);
    return shown;
}

struct WidthCase {
    const char* shows;
    const char* text;
    friend void PrintTo(const WidthCase& c, std::ostream* out) { *out << c.shows; }
};

class TextWidth : public testing::TestWithParam<WidthCase> {};

// A column as wide as textWidth answers holds the whole text on one line; a
// pixel less does not.
TEST_P(TextWidth, IsTheNarrowestLineThatShowsTheWholeText) {
    IListBox list(1, nullptr, nullptr, IRectangle(), IListBox::Style());
    list.setFont(IFont("DejaVu Sans", 11));
    const char* text = GetParam().text;
    const LONG width = list.textWidth(text);
    ASSERT_GT(width, 0);
    // WinDrawText's answer is compared with a count of bytes, not letters: an accented letter of
    // two bytes counts as two.
    EXPECT_EQ(bytesShown(list, text, width), LONG(std::strlen(text)));
    EXPECT_LT(bytesShown(list, text, width - 1), LONG(std::strlen(text)));
}

// The invalid text is written as two literals because a hexadecimal escape takes in as many hex
// digits as follow: 'c' and 'd' would otherwise become part of the byte before them.
INSTANTIATE_TEST_SUITE_P(Texts, TextWidth,
                         testing::Values(WidthCase{"oneWord", "Quarterly"}, WidthCase{"words", "Order 10042 shipped"},
                                         WidthCase{"narrowLetters", "iiii"},
                                         WidthCase{"accentsAndLigature", "\xC3\x84pfel und \xEF\xAC\x81sche"},
                                         WidthCase{"aTabDrawnAsABlank", "left\tright"},
                                         WidthCase{"invalidUtf8", "ab\xFF\xFE" "cd"},
                                         WidthCase{"rightToLeft", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D"},
                                         WidthCase{"bothDirections", "Total \xD7\xA1\xD7\x94\xD7\x9B\xD7\x95\xD7\x9D 42"}),
                         [](const auto& info) { return std::string(info.param.shows); });

TEST(TextWidthOf, NothingIsZeroAndALargerFontIsWider) {
    if (TestDriver::showsCells()) GTEST_SKIP() << "a terminal shows every font in its one";
    IListBox list(1, nullptr, nullptr, IRectangle(), IListBox::Style());
    EXPECT_EQ(list.textWidth(""), 0);
    list.setFont(IFont("DejaVu Sans", 10));
    const LONG small = list.textWidth("Amount due");
    list.setFont(IFont("DejaVu Sans", 20));
    // Twice the font size should give about twice the width. Asking for more than one and a half
    // leaves room for rounding: a small width of 70 needs more than 105.
    EXPECT_GT(list.textWidth("Amount due"), small * 3 / 2);
}

TEST(TextWidthOf, AFrameMeasuresInItsOwnFont) {
    if (TestDriver::showsCells()) GTEST_SKIP() << "a terminal shows every font in its one";
    IFrameWindow frame(1);
    frame.setFont(IFont("DejaVu Sans", 24));
    IListBox list(2, &frame, &frame, IRectangle(), IListBox::defaultStyle());
    list.setFont(IFont("DejaVu Sans", 8));
    EXPECT_GT(frame.textWidth("Total"), list.textWidth("Total"));
}

TEST(TextWidthOf, AWindowThatIsGoneThrows) {
    auto frame = std::make_unique<IFrameWindow>(1);
    IListBox list(5, frame.get(), frame.get(), IRectangle(), IListBox::defaultStyle());
    // Destroying the frame takes its child window along, while the list object lives on without
    // one. Measuring then has to throw rather than answer a number.
    frame.reset();
    EXPECT_THROW(list.textWidth("text"), std::logic_error);
}

}  // namespace
