/*
 * Checks how a control with columns turns a row's text into drawing calls: splitting it at the
 * delimiter, stripping the fields, placing and wrapping them, and adding vertical lines. The tests
 * set up a control, call drawItemText with a presentation space that records the calls, and
 * compare the record with what they expect. Scripted DrawText results tell the control how many
 * characters a line took, and so steer the wrapping. The delimiter belongs to the class and not to
 * one control, so a test that splits at a character other than TAB sets it before it draws.
 */
#include "CallLog.hpp"
#include "ControlFixture.hpp"
#include "ViewerColumns.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace std::string_literals;

// The order is left, bottom, right, top, with y growing upwards. The item is 32 high, which is two
// lines of 16, and starts at 10 instead of 0 so that a column placed without the item's left edge
// shows.
const IRectangle itemRect(10, 100, 535, 132);

class ColumnText : public ControlTest {
protected:
    // Seven left-aligned columns: one DrawText each, so the texts drawn are the fields.
    std::vector<std::string> fieldsOf(const std::string& text, char delimiter) {
        ColumnListBox::setDefaultDelimiter(delimiter);
        auto box = makeControl();
        for (USHORT i = 0; i < 7; ++i) box->addColumn(USHORT(i * 50), 40, DT_LEFT);
        // The space is shared by the calls of one test, so what an earlier case recorded has to go
        // first.
        space.clear();
        box->drawItemText(&space, itemRect, IString(text));
        return textsDrawn(space.calls());
    }
};

// A single-line column is drawn even when its field is empty, so seven columns always give seven
// texts. Padding with empty strings lets the cases list just the fields that matter.
std::vector<std::string> seven(std::vector<std::string> fields) {
    fields.resize(7);
    return fields;
}

TEST_F(ColumnText, SplitsTheRowIntoOneFieldPerColumn) {
    // A pair of delimiters counts as one literal character, and one left over ends the field: in
    // "42,,,x" the first two commas give "42," and the third separates "x". Blanks are stripped
    // after the pairs are resolved, so with TAB an escaped TAB at a field's end goes too. With
    // 0x7F as the delimiter a pair still separates, hence three of them make two separators. The
    // literals are split after \x7F because the b that follows would otherwise be read as a
    // further hex digit.
    const struct {
        const char* shows;
        char delimiter;
        std::string text;
        std::vector<std::string> fields;
    } cases[] = {
        {"doubled delimiters are literal, odd runs end the field", ',', "Smith,, John,42,,,x", {"Smith, John", "42,", "x"}},
        {"an empty text gives empty fields", ',', "", {}},
        {"fields beyond the last column are dropped", ',', "a,b,c,d,e,f,g,h,i", {"a", "b", "c", "d", "e", "f", "g"}},
        {"missing fields are empty", ',', "a,b", {"a", "b"}},
        {"an empty first field", ',', ",a", {"", "a"}},
        {"a delimiter at the end changes nothing", ',', "a,", {"a"}},
        {"two delimiters: one field", ',', "a,,b", {"a,b"}},
        {"three delimiters: a literal one, then a separator", ',', "a,,,b", {"a,", "b"}},
        {"four delimiters: two literal ones", ',', "a,,,,b", {"a,,b"}},
        {"a doubled delimiter at the start", ',', ",,a", {",a"}},
        {"a field of one blank is drawn empty", ',', "a, ,b", {"a", "", "b"}},
        {"the placeholder byte is drawn as the delimiter", ',', "a\x7F" "b", {"a,b"}},
        {"blanks inside a field stay, at its ends they go", ',', "  New York \t,x", {"New York", "x"}},
        {"white space alone is drawn empty", ',', " \t\r\n,x", {"", "x"}},
        {"TAB: an escaped TAB inside the field is drawn", '\t', "a\t\tb\td", {"a\tb", "d"}},
        {"TAB: an escaped TAB at an end of the field is stripped", '\t', "\t\tx\t\ty\t\t", {"x\ty"}},
        {"blank: a single blank separates", ' ', "a b", {"a", "b"}},
        {"blank: a doubled blank is one blank inside", ' ', "a  b", {"a b"}},
        {"placeholder as delimiter: a pair is one separator", '\x7F', "a\x7F\x7F" "b", {"a", "b"}},
        {"placeholder as delimiter: three make two separators", '\x7F', "a\x7F\x7F\x7F" "b", {"a", "", "b"}},
        {"bytes that are not UTF-8 pass unchanged", ',', "\xFF\xFE,\x80", {"\xFF\xFE", "\x80"}},
    };
    for (const auto& c : cases) EXPECT_EQ(fieldsOf(c.text, c.delimiter), seven(c.fields)) << c.shows;
}

// The row is split when it is drawn, with the delimiter of that moment. The same "a;b,c" gives
// "a;b" and "c" at a comma, then "a" and "b,c" at a semicolon, in both controls and without
// setting up either one again.
TEST_F(ColumnText, ADelimiterChangedBetweenDrawingsSplitsEveryControlsNextItem) {
    auto first = makeControl();
    auto second = makeControl();
    for (auto* box : {first.get(), second.get()}) addColumns(*box, {{0, 40, DT_LEFT}, {50, 40, DT_LEFT}});
    ColumnListBox::setDefaultDelimiter(',');
    for (auto* box : {first.get(), second.get()}) {
        space.clear();
        box->drawItemText(&space, itemRect, "a;b,c");
        EXPECT_EQ(textsDrawn(space.calls()), (std::vector<std::string>{"a;b", "c"}));
    }
    ColumnListBox::setDefaultDelimiter(';');
    for (auto* box : {first.get(), second.get()}) {
        space.clear();
        box->drawItemText(&space, itemRect, "a;b,c");
        EXPECT_EQ(textsDrawn(space.calls()), (std::vector<std::string>{"a", "b,c"}));
    }
}

// The bit 0x0040 is added to whatever style the column has, and the other bits stay. Wrapping line
// by line needs DT_WORDBREAK without DT_VCENTER; with both set, the field goes out in one call.
// That is why the style with every bit set also expects a single call.
TEST_F(ColumnText, PassesTheColumnStyleWithTextAttributesAdded) {
    const struct {
        const char* shows;
        ULONG style;
        std::vector<DrawCall> calls;
    } cases[] = {
        {"left, at the top", DT_LEFT, {drawText("abcdefgh", {10, 100, 75, 132}, 0x0040)}},
        {"text attributes already set", DT_TEXTATTRS, {drawText("abcdefgh", {10, 100, 75, 132}, 0x0040)}},
        {"centred and wrapped: a call per line",
         DT_WORDBREAK | DT_CENTER,
         {drawText("abcdefgh", {10, 100, 75, 132}, 0x4140), drawText("bcdefgh", {10, 100, 75, 116}, 0x4140)}},
        {"wrapped and centred vertically: one call", DT_WORDBREAK | DT_VCENTER,
         {drawText("abcdefgh", {10, 100, 75, 132}, 0x4440)}},
        {"unknown high bits pass through", 0xFFFF0000, {drawText("abcdefgh", {10, 100, 75, 132}, 0xFFFF0040)}},
        {"every bit: vertically centred, so one call", 0xFFFFFFFF, {drawText("abcdefgh", {10, 100, 75, 132}, 0xFFFFFFFF)}},
    };
    for (const auto& c : cases) {
        auto box = makeControl();
        box->addColumn(0, 65, c.style);
        RecordingPresentationSpace recording;
        // Each call is told that one character was taken, so the second line starts at "b". The
        // third answer stays unused in the wrapped case: after two lines of 16 the top has come
        // down from 132 to 100, the item's bottom.
        recording.scriptDrawTextResults({1, 1, 1});
        box->drawItemText(&recording, itemRect, "abcdefgh");
        EXPECT_EQ(describe(recording.calls()), describe(c.calls)) << c.shows;
    }
}

// A vertical line lies halfway across the gap to the next column, and the last column repeats the
// half gap before it. With columns 0 to 65 and 100 to 140 the half gap is 17, giving 82 and 157,
// or 92 and 167 from the item's left edge at 10. Line positions are kept in 16 unsigned bits: 0
// minus 5 becomes 65531. The text's right edge is not cut that way, so 65000 plus 536 stays 65536.
TEST_F(ColumnText, PlacesEveryColumnFromTheItemsLeftEdgeWithoutSign) {
    ColumnListBox::setDefaultDelimiter(',');
    const struct {
        const char* shows;
        std::initializer_list<ColumnDefinition> columns;
        std::vector<DrawCall> calls;
    } cases[] = {
        {"each column from the item's left edge, not from the column before",
         {{0, 65, DT_LEFT}, {100, 40, DT_LEFT}},
         {drawText("a", {10, 100, 75, 132}, 0x40), MoveCall{{92, 131}}, LineCall{{92, 100}},
          drawText("b", {110, 100, 150, 132}, 0x40), MoveCall{{167, 131}}, LineCall{{167, 100}}}},
        {"a line position of 65531 lies far right, not 5 left",
         {{0, 10, DT_LEFT}, {0, 0, DT_LEFT}},
         {drawText("a", {10, 100, 20, 132}, 0x40), MoveCall{{15, 131}}, LineCall{{15, 100}},
          drawText("b", {10, 100, 10, 132}, 0x40), MoveCall{{65541, 131}}, LineCall{{65541, 100}}}},
        {"offset and width above 32767 are not negative",
         {{65000, 536, DT_LEFT}},
         {drawText("a", {65010, 100, 65546, 132}, 0x40), MoveCall{{20, 131}}, LineCall{{20, 100}}}},
    };
    for (const auto& c : cases) {
        auto box = makeControl();
        addColumns(*box, c.columns);
        // Only vertical lines are switched on. Each runs from 131, one below the item's exclusive
        // top, down to its bottom at 100.
        box->setGridStyle(ColumnListBox::vertLines);
        space.clear();
        box->drawItemText(&space, itemRect, "a,b");
        EXPECT_EQ(describe(space.calls()), describe(c.calls)) << c.shows;
    }
}

// Every x is the column's own value plus 10, so the first line at 82 is drawn at 92. The wrapped
// columns take one call each here because, without a scripted answer, DrawText reports the whole
// field as taken.
TEST_F(ColumnText, DrawsTheViewersRowWithAVerticalLineAfterEveryColumn) {
    ColumnListBox::setDefaultDelimiter(',');
    auto box = makeControl();
    configureViewerTable(*box);
    box->setGridStyle(ColumnListBox::vertLines);
    box->drawItemText(&space, itemRect, "a,b,c,d,e,f,g");
    EXPECT_EQ(describe(space.calls()), describe({
                  drawText("a", {10, 100, 75, 132}, 0x4140),   MoveCall{{92, 131}},  LineCall{{92, 100}},
                  drawText("b", {110, 100, 150, 132}, 0x440),  MoveCall{{160, 131}}, LineCall{{160, 100}},
                  drawText("c", {170, 100, 230, 132}, 0x4240), MoveCall{{235, 131}}, LineCall{{235, 100}},
                  drawText("d", {240, 100, 310, 132}, 0x40),   MoveCall{{325, 131}}, LineCall{{325, 100}},
                  drawText("e", {340, 100, 410, 132}, 0x140),  MoveCall{{415, 131}}, LineCall{{415, 100}},
                  drawText("f", {420, 100, 480, 132}, 0x4040), MoveCall{{485, 131}}, LineCall{{485, 100}},
                  drawText("g", {490, 100, 530, 132}, 0x240),  MoveCall{{535, 131}}, LineCall{{535, 100}},
              }));
}

// The first, third and sixth columns wrap, and a wrapped column with nothing left to draw makes no
// call. The other four pass their empty text on. The grid line follows in either case, so the
// lines do not depend on the row's content.
TEST_F(ColumnText, EmptyTextSkipsWrappedColumnsButKeepsEveryGridLine) {
    auto box = makeControl();
    configureViewerTable(*box);
    box->drawItemText(&space, itemRect, "");
    EXPECT_EQ(describe(space.calls()), describe({
                                                     MoveCall{{92, 131}},  LineCall{{92, 100}},
                  drawText("", {110, 100, 150, 132}, 0x440), MoveCall{{160, 131}}, LineCall{{160, 100}},
                                                     MoveCall{{235, 131}}, LineCall{{235, 100}},
                  drawText("", {240, 100, 310, 132}, 0x40),  MoveCall{{325, 131}}, LineCall{{325, 100}},
                  drawText("", {340, 100, 410, 132}, 0x140), MoveCall{{415, 131}}, LineCall{{415, 100}},
                                                     MoveCall{{485, 131}}, LineCall{{485, 100}},
                  drawText("", {490, 100, 530, 132}, 0x240), MoveCall{{535, 131}}, LineCall{{535, 100}},
              }));
}

// Seven columns give seven lines or none. Horizontal lines do not come from drawItemText, and the
// second word of the style does not switch lines on by itself.
TEST_F(ColumnText, DrawsVerticalLinesOnlyWhenTheStyleHasThem) {
    using GridStyle = ColumnListBox::GridStyle;
    const struct {
        const char* shows;
        GridStyle style;
        std::size_t lines;
    } cases[] = {
        {"no lines", ColumnListBox::noLines, 0},
        {"horizontal lines are not drawn here", ColumnListBox::horzLines, 0},
        {"vertical lines", ColumnListBox::vertLines, 7},
        {"no lines combined with vertical", ColumnListBox::noLines | ColumnListBox::vertLines, 7},
        {"both", ColumnListBox::vertLines | ColumnListBox::horzLines, 7},
        {"both words zero", GridStyle(0, 0), 0},
        {"extended bits alone", GridStyle(0, 0xFFFFFFFF), 0},
    };
    for (const auto& c : cases) {
        auto box = makeControl();
        configureViewerTable(*box);
        box->setGridStyle(c.style);
        space.clear();
        box->drawItemText(&space, itemRect, "a\tb");
        std::size_t moves = 0, lines = 0;
        // Moves and lines are counted apart, so that a move without its line, or a line without
        // its move, is noticed.
        for (const DrawCall& call : space.calls()) {
            moves += std::holds_alternative<MoveCall>(call);
            lines += std::holds_alternative<LineCall>(call);
        }
        EXPECT_EQ(moves, c.lines) << c.shows;
        EXPECT_EQ(lines, c.lines) << c.shows;
    }
}

// The control keeps a count of characters taken and the top of the next line. After each call the
// answer is added to the count and the line height is taken off the top. It goes on while the
// count lies inside the field and the top is above the bottom, so a line may start with less than
// its full height: tops 140, 124 and 108 fit above 100, but 92 does not. If the line height is
// zero or negative, an answer that takes nothing or steps back also ends the field, since the top
// would no longer come down to end it.
TEST_F(ColumnText, WrapsAFieldLineByLineWhileTheItemHasRoom) {
    // Within one field just the text and the top change from call to call; the loop below fills in
    // the sides, bottom and flags.
    struct Line {
        std::string text;
        LONG yTop;
    };
    const struct {
        const char* shows;
        std::string field;
        LONG bottom, top;
        // Their sum is the line height. It may be zero or negative here: with -8 the next line's
        // top rises from 132 to 140.
        LONG ascender, descender;
        // What DrawText returns, one answer a call. Once they run out, a call takes its text up to
        // the first zero byte. With "abcdef" and the answers 4, -2 and 10 the count goes to 4,
        // back to 2 and then past the end, so the calls get "abcdef", "ef" and "cdef".
        std::vector<LONG> answers;
        // A zero byte ends the text of a call but not the field. "ab\0cd" is 5 long, so after 2
        // characters the next line starts at the zero and gets an empty text, until the height
        // runs out or an answer reaches 5. The s suffix on those fields keeps the bytes behind the
        // zero, which a plain literal would lose.
        std::vector<Line> lines;
    } cases[] = {
        {"two lines of a two-line item", "red green blue", 100, 132, 12, 4, {10, 4}, {{"red green blue", 132}, {"blue", 116}}},
        {"no third call in a two-line item", "red green blue", 100, 132, 12, 4, {3, 3, 3},
         {{"red green blue", 132}, {" green blue", 116}}},
        {"a partial third line", "abcdefgh", 100, 140, 12, 4, {1, 1, 1, 1}, {{"abcdefgh", 140}, {"bcdefgh", 124}, {"cdefgh", 108}}},
        {"a call that takes nothing: same text a line lower", "red green blue", 100, 132, 12, 4, {0, 14},
         {{"red green blue", 132}, {"red green blue", 116}}},
        {"the whole field in one line", "red", 100, 132, 12, 4, {}, {{"red", 132}}},
        {"an empty field: no call", "", 100, 132, 12, 4, {}, {}},
        {"white space alone: no call", " \t ", 100, 132, 12, 4, {}, {}},
        {"an item without height: no call", "abc", 100, 100, 12, 4, {}, {}},
        {"an inverted item: no call", "abc", 132, 100, 12, 4, {}, {}},
        {"line height 0 and a call that takes nothing: stop", "abc", 100, 132, 0, 0, {0, 0}, {{"abc", 132}}},
        {"line height 0 and calls that take some: on to the end", "abcdef", 100, 132, 0, 0, {2, 2, 2},
         {{"abcdef", 132}, {"cdef", 132}, {"ef", 132}}},
        {"negative line height and a call that takes nothing: stop", "abc", 100, 132, -8, 0, {0, 0}, {{"abc", 132}}},
        {"negative line height climbs", "abcd", 100, 132, -8, 0, {2, 2}, {{"abcd", 132}, {"cd", 140}}},
        {"a negative answer that takes the count below zero ends the field", "abc", 100, 132, 12, 4, {-5, 3},
         {{"abc", 132}}},
        {"the same after some characters", "abcdef", 100, 148, 12, 4, {2, -3, 4}, {{"abcdef", 148}, {"cdef", 132}}},
        {"the most negative answer ends the field", "abc", 100, 132, 12, 4, {std::numeric_limits<LONG>::min(), 3}, {{"abc", 132}}},
        {"a negative answer that leaves the count at zero or more steps back", "abcdef", 100, 148, 12, 4, {4, -2, 10},
         {{"abcdef", 148}, {"ef", 132}, {"cdef", 116}}},
        {"a step back to the field's start", "abcdef", 100, 148, 12, 4, {3, -3, 1},
         {{"abcdef", 148}, {"def", 132}, {"abcdef", 116}}},
        {"line height 0 and a step back: stop", "abcd", 100, 132, 0, 0, {2, -1, 1}, {{"abcd", 132}, {"cd", 132}}},
        {"an answer past the field's end ends the field", "abc", 100, 132, 12, 4, {100}, {{"abc", 132}}},
        {"a zero byte: each further line gets the empty text", "ab\0cd"s, 100, 132, 12, 4, {}, {{"ab", 132}, {"", 116}}},
        {"a zero byte in a field of three lines", "ab\0cd"s, 100, 148, 12, 4, {}, {{"ab", 148}, {"", 132}, {"", 116}}},
        {"a zero byte at the field's start", "\0ab"s, 100, 132, 12, 4, {}, {{"", 132}, {"", 116}}},
        {"a zero byte in a field with an escaped delimiter", "a\t\tb\0cd"s, 100, 132, 12, 4, {},
         {{"a\tb", 132}, {"", 116}}},
        {"an answer past the zero: nothing behind it is handed out", "ab\0cd"s, 100, 132, 12, 4, {4}, {{"ab", 132}, {"", 116}}},
        {"an answer to the field's end past a zero ends it", "ab\0cd"s, 100, 132, 12, 4, {5}, {{"ab", 132}}},
    };
    for (const auto& c : cases) {
        auto box = makeControl();
        setLineHeight(*box, c.ascender, c.descender);
        box->addColumn(0, 65, DT_WORDBREAK | DT_CENTER);
        // A new recording for each case, because several cases script more answers than are used
        // and the rest must not reach the next one.
        RecordingPresentationSpace recording;
        for (LONG answer : c.answers) recording.scriptDrawTextResult(answer);
        box->drawItemText(&recording, IRectangle(10, c.bottom, 535, c.top), IString(c.field));

        std::vector<DrawCall> expected;
        for (const Line& line : c.lines) expected.push_back(drawText(line.text, {10, c.bottom, 75, line.yTop}, 0x4140));
        EXPECT_EQ(describe(recording.calls()), describe(expected)) << c.shows;
    }
}

// Wrapped columns are answered "nothing taken", so only the item's height
// can end them: three wrapped and four single-line columns.
TEST_F(ColumnText, SurvivesRectanglesAtTheEdgesOfTheCoordinateRange) {
    auto box = makeControl();
    configureViewerTable(*box);
    box->setGridStyle(ColumnListBox::vertLines);
    ColumnListBox::setDefaultDelimiter(',');
    // A wrapped column needs height to draw at all, while a single-line column is drawn in any
    // rectangle. So the empty and the inverted one leave the four single-line texts. The first
    // rectangle is 5 high, room for one line to start, which gives all seven; a second line there
    // would mean that the top had wrapped round.
    const struct {
        const char* shows;
        IRectangle rect;
        std::size_t texts;
    } cases[] = {
        {"a line lower would wrap round to the top", IRectangle(INT_MAX - 5, INT_MIN, INT_MAX, INT_MIN + 5), 7},
        {"an empty rectangle at the minimum", IRectangle(INT_MIN, INT_MIN, INT_MIN, INT_MIN), 4},
        {"an inverted rectangle", IRectangle(535, 132, 10, 100), 4},
    };
    for (const auto& c : cases) {
        RecordingPresentationSpace recording;
        recording.scriptDrawTextResults({0, 0, 0, 0, 0, 0, 0});
        // None of the seven fields is empty, since a wrapped column without text would make no
        // call and lower the count.
        box->drawItemText(&recording, c.rect, "a b c,d,e f g,h,i,j k l,m");
        EXPECT_EQ(textsDrawn(recording.calls()).size(), c.texts) << c.shows;
    }
}

// Each vertical line belongs to a column, so without columns there is neither text nor line, even
// with both kinds of line switched on.
TEST_F(ColumnText, DrawsNothingWithoutColumns) {
    auto box = makeControl();
    box->setGridStyle(ColumnListBox::vertLines | ColumnListBox::horzLines);
    box->drawItemText(&space, itemRect, "a\tb");
    EXPECT_TRUE(space.calls().empty());
}

}  // namespace
