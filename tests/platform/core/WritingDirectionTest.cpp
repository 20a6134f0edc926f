/*
 * Checks mayRunRightToLeft against a table of UTF-8 strings, pairing text that must answer false
 * with scripts and direction controls that must answer true. The two sides meet at a boundary: D6
 * 8F is U+058F and answers false, D6 90 is U+0590 and answers true.
 */
#include "core/text/WritingDirection.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WritingDirection, TellsTextThatMayRunRightToLeftAndNeverMissesIt) {
    struct Case {
        const char* shows;
        std::string text;
        // One character is enough for true, wherever it stands and even if it is no letter: U+200F
        // between a and b counts. Invalid bytes alone give false.
        bool mayRunRightToLeft;
    } cases[] = {
        {"ASCII", "red green 42", false},
        {"Latin, Greek and Cyrillic", "\xC3\xA9t\xC3\xA9 \xCE\xB1\xCE\xB2 \xD0\x96", false},
        {"Armenian, just before Hebrew", "\xD5\xA1\xD6\x8F", false},
        {"Chinese and emoji", "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80", false},
        {"invalid bytes", "\xFF\xFE\xC0\xAF\xED\xA0\x80", false},
        {"empty", "", false},
        {"Hebrew", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", true},
        {"Arabic", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", true},
        {"one Hebrew letter after Latin", "ab \xD7\xA9", true},
        {"the first Hebrew character", "\xD6\x90", true},
        {"Syriac and N'Ko", "\xDC\x90 \xDF\x80", true},
        {"Arabic Extended-A", "\xE0\xA2\xA0", true},
        {"the right-to-left mark", "a\xE2\x80\x8F" "b", true},
        {"a right-to-left embedding", "\xE2\x80\xAB" "ab", true},
        {"a right-to-left override", "\xE2\x80\xAE" "ab", true},
        {"a right-to-left isolate", "\xE2\x81\xA7" "ab", true},
        {"a Hebrew presentation form", "\xEF\xAC\x9D", true},
        {"an Arabic presentation form", "\xEF\xBB\xB5", true},
        {"Phoenician, beyond the first plane", "\xF0\x90\xA4\x80", true},
        {"Adlam", "\xF0\x9E\xA4\x80", true},
    };
    // The call reaches the function under test; the field of the same name holds the expected
    // answer.
    for (const Case& c : cases) EXPECT_EQ(mayRunRightToLeft(c.text), c.mayRunRightToLeft) << c.shows;
}

}  // namespace
