#include "core/listbox/CopiedRows.hpp"
#include "core/listbox/CopiedText.hpp"

#include <gtest/gtest.h>

namespace {

TEST(CopiedText, FieldsAreJoinedByTabsAndOneFieldIsCopiedAsItIs) {
    struct Case {
        const char* shows;
        std::vector<std::string_view> fields;
        std::string expected;
    } cases[] = {
        {"one field, byte for byte", {"a\tb\nc\xFF"}, "a\tb\nc\xFF"},
        {"one empty field", {""}, ""},
        {"no fields", {}, ""},
        {"fields, empty ones kept in their place", {"a", "b c", "", "d"}, "a\tb c\t\td"},
        {"a field keeps to its cell", {"x\ty", "two\nlines", "end\r\n"}, "x y\ttwo lines\tend  "},
    };
    for (const Case& c : cases) EXPECT_EQ(copiedText(c.fields), c.expected) << c.shows;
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
        for (std::string_view row : c.rows) copied.add(row);
        EXPECT_EQ(copied.text(), c.expected) << c.shows;
    }
}

}  // namespace
