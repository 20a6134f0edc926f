#include <platform/RecordingPresentationSpace.hpp>

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = DrawCall::Kind;
using namespace std::string_literals;

TEST(RecordingPresentationSpace, logsEveryCallInOrderWithItsArguments) {
    RecordingPresentationSpace space;
    RECTL rect{1, 2, 30, 40};
    const POINTL a{3, 4}, b{5, 6};
    EXPECT_EQ(GpiQueryBackColor(&space), CLR_BACKGROUND);
    EXPECT_EQ(GpiQueryColor(&space), CLR_NEUTRAL);
    GpiCreateLogColorTable(&space, 0, LCOLF_RGB, 0, 0, nullptr);
    GpiSetColor(&space, 0x112233);
    GpiSetBackColor(&space, 0x445566);
    WinDrawText(&space, -1, "abc", &rect, 7, 8, DT_ERASERECT | DT_TEXTATTRS);
    GpiMove(&space, &a);
    GpiLine(&space, &b);

    const auto& calls = space.calls();
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[0].kind, Kind::QueryBackColor);
    EXPECT_EQ(calls[0].value, CLR_BACKGROUND);
    EXPECT_EQ(calls[1].kind, Kind::QueryColor);
    EXPECT_EQ(calls[1].value, CLR_NEUTRAL);
    EXPECT_EQ(calls[2].kind, Kind::CreateLogColorTable);
    EXPECT_EQ(calls[2].flags, 0u);
    EXPECT_EQ(calls[2].value, LCOLF_RGB);
    EXPECT_EQ(calls[2].start, 0);
    EXPECT_EQ(calls[2].count, 0);
    EXPECT_EQ(calls[3].kind, Kind::SetColor);
    EXPECT_EQ(calls[3].value, 0x112233);
    EXPECT_EQ(calls[4].kind, Kind::SetBackColor);
    EXPECT_EQ(calls[4].value, 0x445566);
    EXPECT_EQ(calls[5].kind, Kind::DrawText);
    EXPECT_EQ(calls[5].text, "abc");
    EXPECT_EQ(calls[5].length, -1);
    EXPECT_EQ(calls[5].rect, (RECTL{1, 2, 30, 40}));
    EXPECT_EQ(calls[5].fore, 7);
    EXPECT_EQ(calls[5].back, 8);
    EXPECT_EQ(calls[5].flags, DT_ERASERECT | DT_TEXTATTRS);
    EXPECT_EQ(calls[6].kind, Kind::Move);
    EXPECT_EQ(calls[6].point, a);
    EXPECT_EQ(calls[7].kind, Kind::Line);
    EXPECT_EQ(calls[7].point, b);
    EXPECT_EQ(space.currentPosition(), b);

    space.clear();
    EXPECT_TRUE(space.calls().empty());
    EXPECT_EQ(space.queryColor(), 0x112233) << "clearing the log keeps the state";
}

TEST(RecordingPresentationSpace, answersScriptedCountsThenTheLengthOfTheText) {
    RecordingPresentationSpace space;
    space.scriptDrawTextResults({4, 0});
    space.scriptDrawTextResult(2);
    RECTL rect{};
    struct Call {
        const char* shows;
        LONG length;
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
        EXPECT_EQ(space.drawText(c.length, c.text.data(), rect, 0, 0, DT_WORDBREAK), c.answer) << c.shows;
        EXPECT_EQ(space.calls().back().text, c.logged) << c.shows;
        EXPECT_EQ(space.calls().back().value, c.answer) << c.shows << ": the log holds the answer";
    }
}

TEST(RecordingPresentationSpace, resolvesColoursByIndexUntilSwitchedToRGB) {
    RecordingPresentationSpace space;
    EXPECT_FALSE(space.isRGB());
    EXPECT_EQ(space.foregroundRGB(), 0x000000u) << "CLR_NEUTRAL";
    EXPECT_EQ(space.backgroundRGB(), 0xFFFFFFu) << "CLR_BACKGROUND";

    struct Index {
        LONG value;
        ULONG rgb;
    } table[] = {{CLR_BLUE, 0x0000FF}, {CLR_RED, 0xFF0000}, {CLR_GREEN, 0x00FF00}, {CLR_PALEGRAY, 0xCCCCCC},
                 {CLR_DARKGRAY, 0x808080}};
    for (const Index& i : table) {
        space.setColor(i.value);
        EXPECT_EQ(space.foregroundRGB(), i.rgb) << "index " << i.value;
    }
    space.setBackColor(CLR_YELLOW);
    EXPECT_EQ(space.backgroundRGB(), 0xFFFF00u);

    space.setColor(CLR_NEUTRAL);
    EXPECT_TRUE(space.createLogColorTable(0, LCOLF_RGB, 0, 0, nullptr));
    EXPECT_TRUE(space.isRGB());
    EXPECT_EQ(space.queryColor(), CLR_NEUTRAL) << "switching keeps the values";
    EXPECT_EQ(space.foregroundRGB(), ULONG(CLR_NEUTRAL)) << "and takes them as RGB from then on";
    space.setColor(0x123456);
    space.setBackColor(0xABCDEF);
    EXPECT_EQ(space.foregroundRGB(), 0x123456u);
    EXPECT_EQ(space.backgroundRGB(), 0xABCDEFu);
    EXPECT_EQ(space.queryBackColor(), 0xABCDEF);
}

TEST(PresentationCalls, onANullSpaceDrawNothingAndAnswerZero) {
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
