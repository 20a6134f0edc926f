/*
 * Runs UTF-8 decoding through tables of byte strings with expected results. decodeUtf8At is walked
 * step by step, each step's length giving the next position, while utf8Resync is asked for single
 * positions. The last test builds DecodedText over a byte range and compares its text, then the
 * offsets tying each character to the source bytes and to that text.
 */
#include "core/text/DecodedText.hpp"
#include "core/text/Utf8.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

TEST(Utf8, DecodesValidSequencesAndReplacesEachInvalidOneOnce) {
    struct Case {
        const char* shows;
        // A letter after a hex escape needs its own literal, or the escape would take it as
        // another digit. The zero byte needs the s suffix, since a plain literal would give an
        // empty string.
        std::string bytes;
        std::vector<Utf8Step> steps;
    } cases[] = {
        {"ASCII", "a", {{U'a', 1}}},
        {"two bytes", "\xC3\xA4", {{0xE4, 2}}},
        {"three bytes", "\xE2\x82\xAC", {{0x20AC, 3}}},
        {"four bytes", "\xF0\x9F\x98\x80", {{0x1F600, 4}}},
        {"the highest character", "\xF4\x8F\xBF\xBF", {{0x10FFFF, 4}}},
        {"a lone continuation byte", "\x80" "a", {{0xFFFD, 1}, {U'a', 1}}},
        {"an overlong two-byte form", "\xC0\xAF", {{0xFFFD, 1}, {0xFFFD, 1}}},
        {"an overlong three-byte form", "\xE0\x80\xAF", {{0xFFFD, 1}, {0xFFFD, 1}, {0xFFFD, 1}}},
        {"a surrogate", "\xED\xA0\x80", {{0xFFFD, 1}, {0xFFFD, 1}, {0xFFFD, 1}}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {{0xFFFD, 1}, {0xFFFD, 1}, {0xFFFD, 1}, {0xFFFD, 1}}},
        {"bytes that never start a character", "\xF5\xFF", {{0xFFFD, 1}, {0xFFFD, 1}}},
        {"a sequence cut by an ASCII byte is one replacement", "\xE2\x82" "a", {{0xFFFD, 2}, {U'a', 1}}},
        {"a sequence cut by the end", "\xF0\x9F\x98", {{0xFFFD, 3}}},
        {"a sequence cut by a new lead", "\xC3\xE2\x82\xAC", {{0xFFFD, 1}, {0x20AC, 3}}},
        {"a zero byte", "\0"s, {{0, 1}}},
    };
    for (const Case& c : cases) {
        std::vector<Utf8Step> steps;
        // The walk ends only if no step has length zero. For E2 82 61 it goes from 0 to 2 and then
        // to 3: one replacement, then the letter.
        for (std::size_t at = 0; at < c.bytes.size(); at += steps.back().length)
            steps.push_back(decodeUtf8At(c.bytes, at));
        ASSERT_EQ(steps.size(), c.steps.size()) << c.shows;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].character, c.steps[i].character) << c.shows << ", step " << i;
            EXPECT_EQ(steps[i].length, c.steps[i].length) << c.shows << ", step " << i;
        }
    }
}

TEST(Utf8, ResyncSkipsAtMostThreeContinuationBytes) {
    const std::string text = "a\xE2\x82\xAC" "b\x80\x80\x80\x80";
    struct Case {
        // The four 80 bytes lie at 5 to 8. From 2, two skips reach the b at 4; from 5, three skips
        // stop at 8, still a continuation byte; from 6, three reach the end, 9.
        std::size_t at, expected;
    } cases[] = {{0, 0}, {1, 1}, {2, 4}, {3, 4}, {4, 4}, {6, 9}, {5, 8}, {9, 9}};
    for (const Case& c : cases) EXPECT_EQ(utf8Resync(text, c.at), c.expected) << "from " << c.at;
}

TEST(DecodedText, MapsCharactersToTheirBytesAndKeepsOneLine) {
    struct Case {
        const char* shows;
        std::string bytes;
        // Both are byte positions, so limit is no length counted from begin. A character starting
        // before limit is taken whole: with limit 2, the one at 1 ends at 4.
        std::size_t begin, limit;
        std::string text;
        std::vector<std::size_t> byteOffsets;  // of every character and the end
        // Counted from 0 whatever begin is. The single byte FF becomes three bytes of text, so the
        // character after it has byte offset 1 but text offset 3.
        std::vector<std::size_t> textOffsets;
    } cases[] = {
        {"ASCII", "ab", 0, 2, "ab", {0, 1, 2}, {0, 1, 2}},
        {"multi-byte characters stay as they are", "\xC3\xA4\xE2\x82\xAC", 0, 5, "\xC3\xA4\xE2\x82\xAC", {0, 2, 5}, {0, 2, 5}},
        {"a character beyond the BMP", "\xF0\x9F\x98\x80x", 0, 5, "\xF0\x9F\x98\x80x", {0, 4, 5}, {0, 4, 5}},
        {"the last character is finished past the limit", "a\xE2\x82\xAC" "b", 0, 2, "a\xE2\x82\xAC", {0, 1, 4}, {0, 1, 4}},
        {"decoding starts at begin", "xy\xC3\xA4z", 2, 5, "\xC3\xA4z", {2, 4, 5}, {0, 2, 3}},
        {"controls and separators become blanks", "a\tb\nc\r\x7F\xC2\x85\xE2\x80\xA8\xE2\x80\xA9", 0, 15,
         "a b c     ", {0, 1, 2, 3, 4, 5, 6, 7, 9, 12, 15}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"invalid bytes become U+FFFD", "\xFF" "a", 0, 2, "\xEF\xBF\xBD" "a", {0, 1, 2}, {0, 3, 4}},
        {"a cut-off sequence is one U+FFFD", "\xE2\x82" "a", 0, 3, "\xEF\xBF\xBD" "a", {0, 2, 3}, {0, 3, 4}},
    };
    for (const Case& c : cases) {
        const DecodedText decoded(c.bytes, c.begin, c.limit);
        EXPECT_EQ(decoded.text(), c.text) << c.shows;
        ASSERT_EQ(decoded.characterCount() + 1, c.byteOffsets.size()) << c.shows;
        for (std::size_t i = 0; i < c.byteOffsets.size(); ++i) {
            EXPECT_EQ(decoded.byteOffset(i), c.byteOffsets[i]) << c.shows << ", character " << i;
            EXPECT_EQ(decoded.textOffset(i), c.textOffsets[i]) << c.shows << ", character " << i;
            EXPECT_EQ(decoded.characterAt(c.byteOffsets[i]), i) << c.shows << ", character " << i;
        }
    }
}

}  // namespace
