/*
 * Checks the string class's searching, cutting, replacing, stripping, line reading and comparing,
 * mostly through tables whose `shows` text names the row that failed. Character positions count
 * from one, which leaves zero free to mean "not found". A string carries its length, so a zero
 * byte is a character like others; texts that hold one are written with the s suffix and compared
 * as std::string, where a C string would end early.
 */
#include <platform/IString.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Goes through std::string so that zero bytes in a case's text are not taken for its end.
IString bytes(const std::string& s) { return IString(s); }

TEST(IString, IndexOfAnswersPositionsFromOneAndZeroWhenAbsent) {
    struct Case {
        const char* shows;
        std::string text;
        char c;
        // The start itself is searched: in "abc" a search for c from 3 answers 3, and one from 4
        // is already past the end and answers 0.
        std::size_t start;
        std::size_t expected;
    } cases[] = {
        {"first hit", "abcabc", 'c', 1, 3},
        {"search resumes at start", "abcabc", 'c', 4, 6},
        {"start on the hit itself", "abc", 'c', 3, 3},
        {"absent", "abc", 'x', 1, 0},
        {"empty string", "", 'a', 1, 0},
        {"start past the end", "abc", 'a', 4, 0},
        {"a zero byte is a character", "a\0b"s, '\0', 1, 2},
        {"bytes after a zero are searched", "a\0b"s, 'b', 1, 3},
        {"byte above 0x7F", "a\xFF", '\xFF', 1, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(bytes(c.text).indexOf(c.c, c.start), c.expected) << c.shows;
}

TEST(IString, FirstAndRemoveFirstClampToTheLength) {
    struct Case {
        const char* shows;
        std::size_t n;
        const char* first;
        const char* afterRemoval;
    } cases[] = {
        {"none", 0, "", "abc"},
        {"some", 2, "ab", "c"},
        {"all", 3, "abc", ""},
        {"more than all", 9, "abc", ""},
    };
    for (const Case& c : cases) {
        // Two strings are needed, as removeFirst changes the one it is called on while first must
        // leave its own alone.
        const IString text("abc");
        EXPECT_EQ(text.first(c.n), c.first) << c.shows;
        IString removed("abc");
        EXPECT_EQ(removed.removeFirst(c.n), c.afterRemoval) << c.shows;
        EXPECT_EQ(text, "abc") << c.shows << ": first changed its string";
    }
}

// The search goes on behind each match. In "aaa" the first two letters become x and the third is
// left over, giving "xa"; in "abab" both pairs become "abab", and looking again inside a
// replacement would find the pattern without end.
TEST(IString, ChangeReplacesNonOverlappingMatchesFromTheLeft) {
    struct Case {
        const char* shows;
        std::string text, pattern, replacement, expected;
    } cases[] = {
        {"three of a pair leave one over", "aaa", "aa", "x", "xa"},
        {"four of a pair give two", "aaaa", "aa", "x", "xx"},
        {"a doubled delimiter becomes a placeholder", "a,,b", ",,", "\x7F", "a\x7F" "b"},
        {"three delimiters: placeholder then delimiter", "a,,,b", ",,", "\x7F", "a\x7F,b"},
        {"replacement holding the pattern is not rescanned", "abab", "ab", "abab", "abababab"},
        {"empty replacement removes", "xaayaa", "aa", "", "xy"},
        {"no match leaves the text", "xyz", "q", "r", "xyz"},
        {"empty pattern matches nothing", "abc", "", "x", "abc"},
        {"match at both ends", "..a..", "..", "-", "-a-"},
        {"zero bytes take part", "a\0\0b"s, "\0\0"s, "+", "a+b"},
    };
    for (const Case& c : cases) {
        IString text(c.text);
        text.change(c.pattern, c.replacement);
        EXPECT_EQ(std::string(text.view()), c.expected) << c.shows;
        // The zero has to follow the new end whether the text grew or shrank, since text() is read
        // as a C string.
        EXPECT_EQ(text.text()[text.length()], '\0') << c.shows << ": text() lost its terminating zero";
    }
}

TEST(IString, TranslateReplacesEveryOccurrenceOfOneByte) {
    // Split literals keep the a and b from being read as further digits of the hex escape.
    IString text("\x7F" "a\x7F\x7F" "b\x7F");
    text.translate('\x7F', ',');
    EXPECT_EQ(text, ",a,,b,");
    IString untouched("abc");
    EXPECT_EQ(untouched.translate('x', 'y'), "abc");
}

// The set is the blank and 0x09 to 0x0D, so 0x08 and 0x0E are its nearest neighbours outside. 0x85
// and 0xA0 count as white space in some character sets, but in UTF-8 they can be the last byte of
// a letter, as in C3 A0 for à, which stripping would cut in half.
TEST(IString, StripRemovesBlankAndTabToCarriageReturnAtBothEndsOnly) {
    struct Case {
        const char* shows;
        std::string text, expected;
    } cases[] = {
        {"blank, tab, line feed, carriage return", " \t a b \r\n", "a b"},
        {"vertical tab and form feed", "\v\fx\v", "x"},
        {"inner white space stays", "New \t York", "New \t York"},
        {"only white space", " \t\n\v\f\r ", ""},
        {"empty", "", ""},
        {"0x08 and 0x0E are not white space", "\x08" "a\x0E", "\x08" "a\x0E"},
        {"0xA0 is not white space", "\xA0x\xA0", "\xA0x\xA0"},
        {"0x85 is not white space", "\x85x", "\x85x"},
        {"zero byte is not white space", " \0 "s, "\0"s},
    };
    for (const Case& c : cases) {
        IString text(c.text);
        text.strip();
        EXPECT_EQ(std::string(text.view()), c.expected) << c.shows;
    }
}

// Position 0 is outside, as counting starts at one. A zero answer alone does not tell the end from
// a zero byte in the text; the length does.
TEST(IString, CharAtAnswersZeroOutsideTheString) {
    const IString text("abc");
    EXPECT_EQ(text.charAt(0), '\0');
    EXPECT_EQ(text.charAt(1), 'a');
    EXPECT_EQ(text.charAt(3), 'c');
    EXPECT_EQ(text.charAt(4), '\0');
    EXPECT_EQ(IString().charAt(1), '\0');
}

// As with std::getline, eof is set only when a read runs into the end of the stream. After
// "one\ntwo\n" has given both lines eof is still false, and one more read gives an empty line and
// sets it; a loop that tests eof before reading therefore sees that extra empty line.
TEST(IString, LineFromConsumesTheEndAndReportsEofOnlyForAnUnendedLastLine) {
    struct Read {
        std::string line;
        bool eofAfter;
    };
    struct Case {
        const char* shows;
        std::string input;
        char end;
        std::vector<Read> reads;
    } cases[] = {
        {"ended lines leave no eof; the read after them does", "one\ntwo\n", '\n',
         {{"one", false}, {"two", false}, {"", true}}},
        {"a last line without its end reports eof", "one\nlast", '\n', {{"one", false}, {"last", true}}},
        {"empty lines", "\n\n", '\n', {{"", false}, {"", false}, {"", true}}},
        {"a carriage return stays in the line", "a\r\nb\n", '\n', {{"a\r", false}, {"b", false}}},
        {"another end character", "a;b", ';', {{"a", false}, {"b", true}}},
        {"bytes above 0x7F and zero bytes pass", "\xE4\0x\n"s, '\n', {{"\xE4\0x"s, false}}},
    };
    for (const Case& c : cases) {
        std::istringstream stream(c.input);
        // The reads share one stream, so each relies on the one before having consumed its end
        // character.
        for (const Read& read : c.reads) {
            const IString line = IString::lineFrom(stream, c.end);
            EXPECT_EQ(std::string(line.view()), read.line) << c.shows;
            EXPECT_EQ(stream.eof(), read.eofAfter) << c.shows << " after \"" << read.line << "\"";
        }
    }
}

TEST(IString, ComparesWithTextByBytesAndLength) {
    EXPECT_TRUE(IString("abc") == "abc");
    EXPECT_TRUE("abc" == IString("abc"));
    EXPECT_FALSE(IString("abc") == "ab");
    EXPECT_FALSE(IString("ab") == "abc");
    EXPECT_TRUE(IString() == "");
    // The cast picks the comparison with a C string; a null pointer compares as the empty text.
    EXPECT_TRUE(IString() == static_cast<const char*>(nullptr));
    // The string is three bytes long, so it differs from "a" even though a C string comparison
    // would stop at the zero.
    EXPECT_FALSE(IString("a\0b", 3) == "a") << "a zero byte inside the string is not its end";
    EXPECT_TRUE(IString(static_cast<const char*>(nullptr)) == "");
}

}  // namespace
