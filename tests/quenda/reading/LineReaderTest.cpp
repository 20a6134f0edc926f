#include "LineReader.hpp"
#include "LinesIn.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Serves text in pieces of at most `piece` bytes, so lines and line ends fall
// across reads; then the end, or a failure with `failure` as errno.
struct PieceSource {
    std::string text;
    std::size_t piece;
    int failure = 0;
    std::size_t served = 0;
    int calls = 0;
    int failedCalls = 0;

    long operator()(char* into, std::size_t room) {
        ++calls;
        if (served == text.size() && failure != 0) {
            ++failedCalls;
            errno = failure;
            return -1;
        }
        const std::size_t n = std::min({room, piece, text.size() - served});
        text.copy(into, n, served);
        served += n;
        return static_cast<long>(n);
    }
};

struct Lines {
    std::vector<std::string> lines;
    int error = 0;
    bool endedWithinALine = false;
};

// Reads every line of input; each must be followed by a zero in the buffer.
// A reader that gives more lines than the input holds is stopped there.
Lines readAll(LineReader& reader, std::string_view input) {
    const std::size_t mostLines = linesIn(input);
    Lines result;
    std::string_view line;
    while (reader.next(line)) {
        if (result.lines.size() == mostLines) {
            ADD_FAILURE() << "more lines than the input's " << mostLines;
            return result;
        }
        if (line.data()[line.size()] != '\0') {
            ADD_FAILURE() << "line " << result.lines.size() << " is not zero-terminated";
            return result;
        }
        result.lines.emplace_back(line);
    }
    EXPECT_FALSE(reader.next(line)) << "a line after the end";
    result.error = reader.error();
    result.endedWithinALine = reader.endedWithinALine();
    return result;
}

Lines readAll(const std::string& text, std::size_t piece, std::size_t blockSize) {
    PieceSource source{text, piece};
    LineReader reader([&source](char* into, std::size_t room) { return source(into, room); }, blockSize);
    return readAll(reader, text);
}

struct LineCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
    bool endsWithinALine = false;  // the last line has no '\n'
};

const LineCase lineCases[] = {
    {"LinesEndAtLineFeed", "a\nbc\n", {"a", "bc"}},
    {"FinalLineWithoutLineFeedIsKept", "a\nbc", {"a", "bc"}, true},
    {"FinalLineFeedMakesNoEmptyLine", "a\n", {"a"}},
    {"EmptyInputHasNoLines", "", {}},
    {"LoneLineFeedIsOneEmptyLine", "\n", {""}},
    {"EmptyLineBetweenTwoStays", "a\n\nb\n", {"a", "", "b"}},
    {"CarriageReturnBeforeLineFeedEndsTheLine", "a;b\r\nc\r\n", {"a;b", "c"}},
    {"CrLfAloneIsOneEmptyLine", "\r\n", {""}},
    {"CrLfFileWithoutFinalEnd", "a\r\nb", {"a", "b"}, true},
    {"LoneCarriageReturnInsideStays", "a\rb\n", {"a\rb"}},
    {"OnlyOneCarriageReturnBelongsToTheEnd", "a\r\r\n", {"a\r"}},
    {"CarriageReturnAtTheVeryEndStays", "a\nb\r", {"a", "b\r"}, true},
    {"OneLineWithoutLineFeedIsAllOfIt", "a\rb", {"a\rb"}, true},
    {"NulBytesStayInTheLine", "a\0b\n\0\n"s, {"a\0b"s, "\0"s}},
    {"OtherBytesPassUnchanged", "\t \x7F\xEF\xBB\xBF\xFF\n", {"\t \x7F\xEF\xBB\xBF\xFF"}},
};

// Every case read whole, byte by byte, and in odd pieces through buffers
// that start tiny and must grow.
struct Reading {
    std::size_t piece;
    std::size_t blockSize;
};
const Reading readings[] = {{1 << 20, LineReader::defaultBlockSize}, {1, 1}, {2, 3}, {3, 2}, {7, 4}};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class LineReaderCases : public testing::TestWithParam<LineCase> {};

TEST_P(LineReaderCases, GivesTheLinesWhereverTheReadsEnd) {
    const LineCase& c = GetParam();
    for (const Reading& r : readings) {
        const Lines got = readAll(c.text, r.piece, r.blockSize);
        EXPECT_EQ(got.lines, c.lines) << "pieces of " << r.piece << ", block size " << r.blockSize;
        EXPECT_EQ(got.endedWithinALine, c.endsWithinALine) << "pieces of " << r.piece << ", block size " << r.blockSize;
        EXPECT_EQ(got.error, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, LineReaderCases, testing::ValuesIn(lineCases),
                         [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(LineReader, LinesLongerThanTheBlockComeOutWhole) {
    const std::string longLine(100'000, 'x');
    const Lines got = readAll("a\n" + longLine + "\r\nb\n" + longLine, 1000, 16);
    EXPECT_EQ(got.lines, (std::vector<std::string>{"a", longLine, "b", longLine}));
}

TEST(LineReader, FiftyMegabyteLineComesOutWhole) {
    std::string huge(50u << 20, 'y');
    huge[12345] = ';';
    const Lines got = readAll(";\n" + huge + "\nz\n", 1 << 20, LineReader::defaultBlockSize);
    ASSERT_EQ(got.lines.size(), 3u);
    EXPECT_TRUE(got.lines[1] == huge);
    EXPECT_EQ(got.lines[2], "z");
}

TEST(LineReader, ReadsLargeInputInLargeBlocks) {
    std::string text;
    for (int i = 0; i < 100'000; ++i) text += "row;with;some;fields;in;it\n";
    PieceSource source{text, std::size_t(-1)};
    LineReader reader([&source](char* into, std::size_t room) { return source(into, room); });
    EXPECT_EQ(readAll(reader, text).lines.size(), 100'000u);
    // 2.7 MB in blocks of about 1 MB, and one more read to see the end.
    EXPECT_LE(source.calls, 8);
}

TEST(LineReader, ReadErrorEndsReadingAndKeepsTheLinesBefore) {
    PieceSource source{"a\nb\r\nhalf a li", 4, EIO};
    LineReader reader([&source](char* into, std::size_t room) { return source(into, room); }, 8);
    const Lines got = readAll(reader, source.text);
    EXPECT_EQ(got.lines, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(got.error, EIO);
    EXPECT_EQ(source.failedCalls, 1) << "the reader read again after the failure";
}

TEST(LineReader, InterruptedReadIsRetried) {
    int calls = 0;
    LineReader reader([&calls](char* into, std::size_t) -> long {
        switch (calls++) {
        case 0: errno = EINTR; return -1;
        case 1: into[0] = 'a'; into[1] = '\n'; return 2;
        default: return 0;
        }
    });
    const Lines got = readAll(reader, "a\n");
    EXPECT_EQ(got.lines, std::vector<std::string>{"a"});
    EXPECT_EQ(got.error, 0);
}

}  // namespace
