/*
 * Checks how rows become text to copy: CopiedText joins the fields of one row by TABs, CopiedRows
 * joins rows by line feeds. A CopiedText is made with the row's length, is given its fields
 * through add, and is then stepped until step answers true, after which take hands over the
 * result. Each step gets the row's bytes anew, so the copy can be spread over time. A lone field
 * or row passes byte for byte; among several, the characters that would split a cell or line
 * become blanks.
 */
#include "core/listbox/CopiedRows.hpp"
#include "core/listbox/CopiedText.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fields of a row, each a part of its bytes or text of its own, copied
// in steps of `budget` bytes; steps counts them.
std::string copied(std::string_view row, const std::vector<std::string_view>& fields, std::size_t budget, int* steps = nullptr) {
    CopiedText text(row.size());
    for (std::string_view field : fields) text.add(field, row);
    // Starts at one because the loop counts the steps that answer false, and the last one, which
    // answers true, is a step too.
    int taken = 1;
    while (!text.step(row, budget)) ++taken;
    if (steps) *steps = taken;
    return text.take();
}

TEST(CopiedText, FieldsAreJoinedByTabsAndOneFieldIsCopiedAsItIs) {
    // Found in no row below, so it stands for a field with text of its own.
    const std::string owned = "x\ty";
    struct Case {
        const char* shows;
        std::string_view row;
        std::vector<std::string_view> fields;
        std::string expected;
    } cases[] = {
        {"one field, byte for byte", "a\tb\nc\xFF", {"a\tb\nc\xFF"}, "a\tb\nc\xFF"},
        {"one empty field", "", {""}, ""},
        {"no fields", "", {}, ""},
        {"fields, empty ones kept in their place", "a|b c||d", {"a", "b c", "", "d"}, "a\tb c\t\td"},
        {"a field keeps to its cell", "two\nlines|end\r\n", {owned, "two\nlines", "end\r\n"}, "x y\ttwo lines\tend  "},
    };
    for (const Case& c : cases) {
        // Fields of the row as parts of its bytes, where they lie in it.
        std::vector<std::string_view> inRow;
        // The fields in the table are literals of their own, so each is looked up in the row and
        // replaced by that part of it: in "a|b c||d" they lie at 0, 2 and 7. Empty fields and
        // those the row does not hold are passed on as they are.
        for (std::string_view field : c.fields) {
            const std::size_t at = c.row.find(field);
            inRow.push_back(at == std::string_view::npos || field.empty() ? field : c.row.substr(at, field.size()));
        }
        EXPECT_EQ(copied(c.row, inRow, std::string_view::npos), c.expected) << c.shows;
        // The smallest budget makes the copy stop at as many places as it can.
        EXPECT_EQ(copied(c.row, inRow, 1), c.expected) << c.shows << ", a byte a step";
    }
}

TEST(CopiedText, StepsCopyTheRowInOrderWhereverItsBytesLieNow) {
    // The fields lie at 0 to 10, 12 to 1011 and from 1013 on, with a delimiter at 11 and 1012.
    const std::string row = "first field|" + std::string(1000, 'x') + "|last";
    const std::string_view bytes = row;
    CopiedText text(row.size());
    text.add(bytes.substr(0, 11), bytes);
    text.add(bytes.substr(12, 1000), bytes);
    text.add("owned\n", bytes);
    text.add(bytes.substr(1013), bytes);
    const std::string moved = row;  // the store may move a row's bytes between steps, never change them
    int steps = 0;
    while (!text.step(steps % 2 ? std::string_view(row) : std::string_view(moved), 100)) ++steps;
    EXPECT_EQ(text.take(), "first field\t" + std::string(1000, 'x') + "\towned \tlast");
    // The result has 11 + 1 + 1000 + 1 + 6 + 1 + 4 = 1024 bytes, so ten steps of 100 answer false
    // and an eleventh copies the rest.
    EXPECT_EQ(steps, 10) << "about a hundred bytes a step";
}

// The fault it catches: a step that ended on a field's first byte wrote the
// TAB before that field again at the next step.
TEST(CopiedText, AStepEndingBetweenFieldsWritesOneTab) {
    const std::string_view row = "ab|cd|ef";
    // The result is eight bytes long, so even a budget of three needs several steps.
    for (std::size_t budget : {1, 2, 3}) {
        int steps = 0;
        EXPECT_EQ(copied(row, {row.substr(0, 2), row.substr(3, 2), row.substr(6, 2)}, budget, &steps), "ab\tcd\tef") << budget;
        EXPECT_GT(steps, 1);
    }
}

TEST(CopiedText, ARowOfManyFieldsIsCopiedAsItIsTaken) {
    std::string row;
    for (int k = 0; k < 10000; ++k) row += "f|";
    const std::string_view bytes = row;
    CopiedText text(row.size());
    // Goes by two to pass over the delimiter behind each one-byte field.
    for (std::size_t at = 0; at < row.size(); at += 2) text.add(bytes.substr(at, 1), bytes);
    EXPECT_FALSE(text.step(bytes, 100)) << "the places of the last fields taken are kept, to be copied in steps";
    while (!text.step(bytes, 100)) {
    }
    const std::string copiedRow = text.take();
    // 10000 fields and the 9999 TABs between them.
    EXPECT_EQ(copiedRow.size(), 2 * 10000 - 1u);
    EXPECT_EQ(copiedRow.substr(0, 6), "f\tf\tf\t");
}

TEST(CopiedRows, RowsGoOneALineAndALoneRowAsItIs) {
    struct Case {
        const char* shows;
        std::vector<std::string_view> rows;
        std::string expected;
    } cases[] = {
        {"no rows", {}, ""},
        {"one row, byte for byte", {"two\nlines\r"}, "two\nlines\r"},
        {"rows, one a line", {"a\tb", "c", "d"}, "a\tb\nc\nd"},
        {"empty rows keep their lines", {"", "x", ""}, "\nx\n"},
        {"each of several rows stays one line", {"one\ntwo", "three\r\n"}, "one two\nthree  "},
    };
    for (const Case& c : cases) {
        CopiedRows copied;
        // The first row counts as alone only until a second comes: once "three\r\n" is added, the
        // line feed inside "one\ntwo" has to be a blank.
        for (std::string_view row : c.rows) copied.add(row);
        EXPECT_EQ(copied.text(), c.expected) << c.shows;
    }
}

}  // namespace
