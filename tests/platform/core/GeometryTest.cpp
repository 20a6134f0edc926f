/*
 * Checks two small value types. IRectangle keeps its corners unsorted, so its width and height are
 * plain differences that turn negative when it is inverted; IColor packs red, green and blue into
 * 24 bits with red highest.
 */
#include <platform/IColor.hpp>
#include <platform/IGeometry.hpp>

#include <gtest/gtest.h>

namespace {

TEST(IRectangle, KeepsItsCornersAsGivenAndConvertsToRECTL) {
    struct Case {
        const char* shows;
        IRectangle rect;
        LONG width, height;
        // In the order left, bottom, right, top: {1, 2, 5, 9} is 5 - 1 = 4 wide and 9 - 2 = 7
        // high.
        RECTL rectl;
    } cases[] = {
        {"ordinary", IRectangle(1, 2, 5, 9), 4, 7, {1, 2, 5, 9}},
        {"from two points", IRectangle(IPoint{-3, -4}, IPoint{3, 4}), 6, 8, {-3, -4, 3, 4}},
        {"inverted stays inverted", IRectangle(5, 9, 1, 2), -4, -7, {5, 9, 1, 2}},
        {"empty", IRectangle(), 0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rect.width(), c.width) << c.shows;
        EXPECT_EQ(c.rect.height(), c.height) << c.shows;
        EXPECT_EQ(c.rect.asRECTL(), c.rectl) << c.shows;
    }
}

TEST(IColor, RoundTripsTwentyFourBitRGB) {
    constexpr IColor colour = IColor::fromRGB(0x123456);
    static_assert(colour.red() == 0x12 && colour.green() == 0x34 && colour.blue() == 0x56);
    EXPECT_EQ(colour.asRGBLong(), 0x123456);
    // The top byte has to be dropped on the way in, or the two colours would compare unequal.
    EXPECT_EQ(IColor::fromRGB(0xFF123456), colour) << "bits above the 24 are no part of the colour";
    EXPECT_EQ(IColor(0xFF, 0xFF, 0xFF).asRGBLong(), 0xFFFFFF);
}

}  // namespace
