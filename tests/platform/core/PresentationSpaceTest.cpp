/*
 * Checks through the Gpi calls which colour table formats make a space read its colours as RGB
 * values. Each case takes a new space, since a switch made by one would carry over into the next.
 */
#include <platform/RecordingPresentationSpace.hpp>

#include <gtest/gtest.h>

namespace {

TEST(ColourTable, OnlyTheRGBFormatSwitchesASpaceToRGBValues) {
    struct Case {
        const char* shows;
        LONG format;
        bool rgb;
        ULONG foreground;  // CLR_RED once set, as the mode reads it
    } cases[] = {
        {"RGB", LCOLF_RGB, true, ULONG(CLR_RED)},
        {"index and RGB pairs keep the index mode", LCOLF_INDRGB, false, 0xFF0000},
        {"an unknown format keeps it too", 7, false, 0xFF0000},
    };
    for (const Case& c : cases) {
        RecordingPresentationSpace space;
        GpiCreateLogColorTable(&space, 0, c.format, 0, 0, nullptr);
        GpiSetColor(&space, CLR_RED);
        EXPECT_EQ(space.isRGB(), c.rgb) << c.shows;
        // The same CLR_RED reads as 0xFF0000 by index, but as its own number in RGB mode.
        EXPECT_EQ(space.foregroundRGB(), c.foreground) << c.shows;
    }
}

}  // namespace
