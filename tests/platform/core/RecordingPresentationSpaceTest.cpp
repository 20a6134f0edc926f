/*
 * Checks RecordingPresentationSpace, a space that draws nothing on a screen but logs each call as
 * a DrawCall, a variant with one type for each kind of call. The tests go from the logging and the
 * scripted answers to the text made from calls, their comparison and the colour state that lives
 * beside the log. Some go through the Gpi and Win functions and others call the space's methods
 * directly; the last one passes those functions no space at all.
 */
#include <platform/RecordingPresentationSpace.hpp>

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

using namespace std::string_literals;

TEST(RecordingPresentationSpace, LogsEveryCallInOrderWithItsArgumentsAndAnswers) {
    RecordingPresentationSpace space;
    RECTL rect{1, 2, 30, 40};
    const POINTL a{3, 4}, b{5, 6};
    // The log must hold these two entries by value, in the order given; a call with a null table
    // logs an empty one.
    const LONG table[] = {CLR_RED, 0x102030};
    EXPECT_EQ(GpiQueryBackColor(&space), CLR_BACKGROUND);
    EXPECT_EQ(GpiQueryColor(&space), CLR_NEUTRAL);
    GpiCreateLogColorTable(&space, 0, LCOLF_RGB, 0, 0, nullptr);
    GpiCreateLogColorTable(&space, 1, LCOLF_INDRGB, 4, 2, table);
    GpiSetColor(&space, 0x112233);
    GpiSetBackColor(&space, 0x445566);
    // With length -1 the text ends at its zero byte, so with nothing scripted the answer is 3, the
    // length of "abc".
    WinDrawText(&space, -1, "abc", &rect, 7, 8, DT_ERASERECT | DT_TEXTATTRS);
    GpiMove(&space, &a);
    GpiLine(&space, &b);

    // The comparison covers the answers too, so the two queries at the start must log the colours
    // in force before anything was set.
    EXPECT_EQ(space.calls(), (std::vector<DrawCall>{
                                 QueryBackColorCall{.answered = CLR_BACKGROUND},
                                 QueryColorCall{.answered = CLR_NEUTRAL},
                                 CreateLogColorTableCall{.options = 0, .format = LCOLF_RGB, .start = 0, .count = 0},
                                 CreateLogColorTableCall{
                                     .options = 1, .format = LCOLF_INDRGB, .start = 4, .count = 2, .table = {CLR_RED, 0x102030}},
                                 SetColorCall{0x112233},
                                 SetBackColorCall{0x445566},
                                 DrawTextCall{.text = "abc",
                                              .length = -1,
                                              .rect = {1, 2, 30, 40},
                                              .fore = 7,
                                              .back = 8,
                                              .flags = DT_ERASERECT | DT_TEXTATTRS,
                                              .answered = 3},
                                 MoveCall{a},
                                 LineCall{b},
                             }));
    // A line moves the current position to its end, so it is b and no longer the a of the move.
    EXPECT_EQ(space.currentPosition(), b);

    space.clear();
    EXPECT_TRUE(space.calls().empty());
    EXPECT_EQ(space.queryColor(), 0x112233) << "clearing the log keeps the state";
}

TEST(RecordingPresentationSpace, AnswersScriptedCountsThenTheLengthOfTheText) {
    RecordingPresentationSpace space;
    // Scripted answers are used up in order, and one added singly goes behind those already
    // waiting: 4, 0, then 2. A scripted zero counts as an answer and does not fall back to the
    // length.
    space.scriptDrawTextResults({4, 0});
    space.scriptDrawTextResult(2);
    RECTL rect{};
    struct Call {
        const char* shows;
        LONG length;
        // A std::string, because a case holds a zero byte in its text: "a\0b"s keeps all three
        // bytes, where a plain literal would end after the first.
        std::string text;
        LONG answer;
        std::string logged;
    } calls[] = {
        {"first scripted", -1, "red green blue", 4, "red green blue"},
        {"scripted zero", -1, "green blue", 0, "green blue"},
        {"added singly", -1, "blue", 2, "blue"},
        {"then the length up to the zero", -1, "blue", 4, "blue"},
        {"or the explicit length, zero bytes included", 3, "a\0b"s, 3, "a\0b"s},
        {"empty text", -1, "", 0, ""},
    };
    for (const Call& c : calls) {
        // The rectangle is empty, yet the unscripted answers are whole lengths: the space does not
        // measure whether the text fits.
        EXPECT_EQ(space.drawText(c.length, c.text.data(), rect, 0, 0, DT_WORDBREAK), c.answer) << c.shows;
        const auto* logged = std::get_if<DrawTextCall>(&space.calls().back());
        // Stops here when the last call is not a text, since the checks below read through the
        // pointer.
        ASSERT_NE(logged, nullptr) << c.shows;
        EXPECT_EQ(logged->text, c.logged) << c.shows;
        EXPECT_EQ(logged->answered, c.answer) << c.shows << ": the log holds the answer";
    }
}

// Fields a case leaves out show their defaults, such as length -1 and a rectangle of zeros. The
// text is written out whole from the logged string, so a zero byte inside it appears as \x00 even
// where the length is -1.
TEST(RecordingPresentationSpace, DescribesEachCallAsOneLineOfItsArguments) {
    const struct {
        const char* shows;
        DrawCall call;
        std::string line;
    } cases[] = {
        {"a text with every argument, not its answer",
         DrawTextCall{.text = "ab", .length = 2, .rect = {-1, 2, 30, 40}, .fore = 7, .back = 8, .flags = 0x8040, .answered = 1},
         R"(DrawText("ab", 2, {-1,2,30,40}, 7, 8, 0x8040))"},
        {"bytes that are not printable ASCII, the backslash and the quote, in hex",
         DrawTextCall{.text = "a\tb\\\"\0\x7F\xC3\xA9"s},
         R"(DrawText("a\x09b\x5C\x22\x00\x7F\xC3\xA9", -1, {0,0,0,0}, 0, 0, 0x0))"},
        {"high flag bits", DrawTextCall{.flags = 0xFFFFFFFF}, R"(DrawText("", -1, {0,0,0,0}, 0, 0, 0xFFFFFFFF))"},
        {"a move", MoveCall{{92, -131}}, "Move(92,-131)"},
        {"a line", LineCall{{0, 100}}, "Line(0,100)"},
        {"a colour query, not its answer", QueryColorCall{CLR_RED}, "QueryColor()"},
        {"a background query, not its answer", QueryBackColorCall{CLR_RED}, "QueryBackColor()"},
        {"a colour set", SetColorCall{0x112233}, "SetColor(1122867)"},
        {"a background set", SetBackColorCall{-1}, "SetBackColor(-1)"},
        {"a colour table without entries", CreateLogColorTableCall{0, LCOLF_RGB, 0, 0, {}}, "CreateLogColorTable(0,3,0,0)"},
        {"a colour table with entries", CreateLogColorTableCall{1, LCOLF_INDRGB, 4, 2, {2, 255}},
         "CreateLogColorTable(1,1,4,2,{2,255})"},
    };
    // Colours print as signed decimal numbers, so 0x112233 gives 1122867, while the flags of a
    // text print in hex.
    for (const auto& c : cases) EXPECT_EQ(describe(c.call), c.line) << c.shows;
}

TEST(RecordingPresentationSpace, DescribesASequenceOneLineACall) {
    EXPECT_EQ(describe(std::vector<DrawCall>{}), "");
    // Line breaks stand between the calls, with none after the last.
    EXPECT_EQ(describe({MoveCall{{1, 2}}, LineCall{{3, 4}}, QueryColorCall{5}}), "Move(1,2)\nLine(3,4)\nQueryColor()");
}

// Unlike describe, this form adds the answer after an arrow, so that two calls differing in their
// answer alone can be told apart in a failed comparison. Calls that answer nothing, such as a
// move, get no arrow.
TEST(RecordingPresentationSpace, PrintsCallsWithTheirAnswersForTestFailures) {
    const std::vector<DrawCall> calls{DrawTextCall{.text = "abc", .rect = {1, 2, 3, 4}, .answered = 2}, MoveCall{{1, 2}},
                                      QueryBackColorCall{CLR_RED}, SetColorCall{CLR_BLUE}};
    EXPECT_EQ(::testing::PrintToString(calls), "4 calls:\n"
                                               "  DrawText(\"abc\", -1, {1,2,3,4}, 0, 0, 0x0) -> 2\n"
                                               "  Move(1,2)\n"
                                               "  QueryBackColor() -> 2\n"
                                               "  SetColor(1)");
    // The heading changes with the count: no colon when there are no calls, and "call" in the
    // singular for one.
    EXPECT_EQ(::testing::PrintToString(std::vector<DrawCall>{}), "0 calls");
    EXPECT_EQ(::testing::PrintToString(std::vector<DrawCall>{LineCall{}}), "1 call:\n  Line(0,0)");
}

TEST(RecordingPresentationSpace, ComparesCallsByKindAndEveryFieldAnswersIncluded) {
    // Wrapping both sides in DrawCall gives them one type, so that calls of different kinds can be
    // compared as well.
    EXPECT_NE(DrawCall(DrawTextCall{.text = "a", .answered = 1}), DrawCall(DrawTextCall{.text = "a", .answered = 0}));
    EXPECT_NE(DrawCall(QueryColorCall{1}), DrawCall(QueryColorCall{2}));
    // The point is the same on both sides; the kind alone makes them differ.
    EXPECT_NE(DrawCall(MoveCall{{1, 2}}), DrawCall(LineCall{{1, 2}}));
    EXPECT_NE(DrawCall(SetColorCall{1}), DrawCall(SetBackColorCall{1}));
    EXPECT_NE(DrawCall(CreateLogColorTableCall{0, 1, 0, 1, {5}}), DrawCall(CreateLogColorTableCall{0, 1, 0, 1, {6}}));
}

TEST(RecordingPresentationSpace, ResolvesColoursByIndexUntilSwitchedToRGB) {
    RecordingPresentationSpace space;
    EXPECT_FALSE(space.isRGB());
    EXPECT_EQ(space.foregroundRGB(), 0x000000u) << "CLR_NEUTRAL";
    EXPECT_EQ(space.backgroundRGB(), 0xFFFFFFu) << "CLR_BACKGROUND";

    struct Index {
        LONG value;
        ULONG rgb;
    } table[] = {{CLR_BLUE, 0x0000FF}, {CLR_RED, 0xFF0000}, {CLR_GREEN, 0x00FF00}, {CLR_PALEGRAY, 0xCCCCCC},
                 {CLR_DARKGRAY, 0x808080}};
    // The space starts in index mode, where a colour is looked up: setting CLR_RED reads back as
    // 0xFF0000, not as the number of the index.
    for (const Index& i : table) {
        space.setColor(i.value);
        EXPECT_EQ(space.foregroundRGB(), i.rgb) << "index " << i.value;
    }
    space.setBackColor(CLR_YELLOW);
    EXPECT_EQ(space.backgroundRGB(), 0xFFFF00u);

    // Goes back to the starting colour, which read as 0x000000 by index, so that the switch alone
    // accounts for the new reading below.
    space.setColor(CLR_NEUTRAL);
    EXPECT_TRUE(space.createLogColorTable(0, LCOLF_RGB, 0, 0, nullptr));
    EXPECT_TRUE(space.isRGB());
    EXPECT_EQ(space.queryColor(), CLR_NEUTRAL) << "switching keeps the values";
    EXPECT_EQ(space.foregroundRGB(), ULONG(CLR_NEUTRAL)) << "and takes them as RGB from then on";
    space.setColor(0x123456);
    space.setBackColor(0xABCDEF);
    EXPECT_EQ(space.foregroundRGB(), 0x123456u);
    EXPECT_EQ(space.backgroundRGB(), 0xABCDEFu);
    // The query gives the value as it was set, which in RGB mode equals the resolved colour.
    EXPECT_EQ(space.queryBackColor(), 0xABCDEF);
}

// The text, the rectangle and the points are valid here, so the zero and false answers come from
// the null space alone.
TEST(PresentationCalls, OnANullSpaceDrawNothingAndAnswerZero) {
    RECTL rect{0, 0, 10, 10};
    const POINTL p{1, 1};
    EXPECT_EQ(WinDrawText(nullptr, -1, "abc", &rect, 0, 0, 0), 0);
    EXPECT_FALSE(GpiMove(nullptr, &p));
    EXPECT_FALSE(GpiLine(nullptr, &p));
    EXPECT_EQ(GpiQueryColor(nullptr), 0);
    EXPECT_EQ(GpiQueryBackColor(nullptr), 0);
    EXPECT_FALSE(GpiSetColor(nullptr, 1));
    EXPECT_FALSE(GpiSetBackColor(nullptr, 1));
    EXPECT_FALSE(GpiCreateLogColorTable(nullptr, 0, LCOLF_RGB, 0, 0, nullptr));
}

}  // namespace
