#include "LineReader.hpp"

#include "InputFile.hpp"
#include "LinesIn.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;

// Serves text in pieces of at most `piece` bytes, so lines and line ends fall
// across reads: in order, as read(2) does, or from any offset and to several
// threads at once, as pread(2) does. Then the end, or a failure with
// `failure` as errno.
struct PieceSource {
    std::string text;
    std::size_t piece;
    int failure = 0;
    std::size_t served = 0;
    std::atomic<int> calls = 0;
    std::atomic<int> failedCalls = 0;

    long operator()(char* into, std::size_t room) {
        const long n = (*this)(into, room, served);
        if (n > 0) served += std::size_t(n);
        return n;
    }

    long operator()(char* into, std::size_t room, std::uint64_t offset) {
        ++calls;
        const std::size_t at = std::size_t(std::min<std::uint64_t>(offset, text.size()));
        if (at == text.size() && failure != 0) {
            ++failedCalls;
            errno = failure;
            return -1;
        }
        const std::size_t n = std::min({room, piece, text.size() - at});
        text.copy(into, n, at);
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

// How a reader is made: over a stream or a file read at any offset, by
// threads of its own or by the taker in turn.
struct Reading {
    bool atOffsets;
    std::size_t threads;
};
const Reading readings[] = {{false, LineReaderOptions::automatic}, {false, 0}, {true, 3}, {true, 1}, {true, 0}};

std::string nameOf(const Reading& reading) {
    return std::string(reading.atOffsets ? "at offsets" : "in order") + " by " +
           (reading.threads == 0                             ? std::string("the taker")
            : reading.threads == LineReaderOptions::automatic ? std::string("its threads")
                                                               : std::to_string(reading.threads) + " threads");
}

LineReader readerOf(PieceSource& source, std::size_t blockSize, const Reading& reading) {
    const LineReaderOptions options{.blockSize = blockSize, .threads = reading.threads};
    if (reading.atOffsets)
        return LineReader([&source](char* into, std::size_t room, std::uint64_t offset) { return source(into, room, offset); },
                          options);
    return LineReader([&source](char* into, std::size_t room) { return source(into, room); }, options);
}

Lines readAll(const std::string& text, std::size_t piece, std::size_t blockSize, const Reading& reading) {
    PieceSource source{text, piece};
    LineReader reader = readerOf(source, blockSize, reading);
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
// that start tiny and must grow; on a thread of the reader's own and in turn.
struct Pieces {
    std::size_t piece;
    std::size_t blockSize;
};
constexpr std::size_t defaultBlockSize = LineReaderOptions::defaultBlockSize;
const Pieces pieces[] = {{1 << 20, defaultBlockSize}, {1, 1}, {2, 3}, {3, 2}, {7, 4}};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class LineReaderCases : public testing::TestWithParam<LineCase> {};

// Every case read whole, byte by byte, and in odd pieces through blocks that
// cut lines and line ends apart, in every way of reading.
TEST_P(LineReaderCases, GivesTheLinesWhereverTheReadsEnd) {
    const LineCase& c = GetParam();
    for (const Reading& reading : readings) {
        for (const Pieces& p : pieces) {
            const Lines got = readAll(c.text, p.piece, p.blockSize, reading);
            const std::string how = "pieces of " + std::to_string(p.piece) + ", block size " + std::to_string(p.blockSize) + ", " +
                                    nameOf(reading);
            EXPECT_EQ(got.lines, c.lines) << how;
            EXPECT_EQ(got.endedWithinALine, c.endsWithinALine) << how;
            EXPECT_EQ(got.error, 0) << how;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, LineReaderCases, testing::ValuesIn(lineCases),
                         [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// The lines of text as they are on the whole of it at once.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - (end > start && text[end - 1] == '\r' ? 1 : 0) - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Many blocks read at once by several threads, each line end falling
// anywhere in them: the lines come out whole and in order.
TEST(LineReader, LinesOfBlocksReadAtOnceComeOutInOrder) {
    std::mt19937 random(11);
    const char bytes[] = {'a', 'b', '\r', '\n', '\0', ';'};
    std::string text;
    for (int i = 0; i < 50'000; ++i) text += bytes[random() % (random() % 8 == 0 ? 6 : 2 + random() % 2)];
    const std::vector<std::string> expected = linesOf(text);
    for (const std::size_t blockSize : {std::size_t(1), std::size_t(5), std::size_t(64), std::size_t(4096)}) {
        for (const Reading& reading : readings) {
            const Lines got = readAll(text, 1000, blockSize, reading);
            EXPECT_TRUE(got.lines == expected) << "block size " << blockSize << ", " << nameOf(reading);
        }
    }
}

TEST(LineReader, LinesLongerThanTheBlockComeOutWhole) {
    const std::string longLine(100'000, 'x');
    for (const Reading& reading : readings) {
        const Lines got = readAll("a\n" + longLine + "\r\nb\n" + longLine, 1000, 16, reading);
        EXPECT_EQ(got.lines, (std::vector<std::string>{"a", longLine, "b", longLine})) << nameOf(reading);
    }
}

TEST(LineReader, FiftyMegabyteLineComesOutWhole) {
    std::string huge(50u << 20, 'y');
    huge[12345] = ';';
    for (const Reading& reading : {readings[0], readings[2]}) {
        const Lines got = readAll(";\n" + huge + "\nz\n", 1 << 20, defaultBlockSize, reading);
        ASSERT_EQ(got.lines.size(), 3u) << nameOf(reading);
        EXPECT_TRUE(got.lines[1] == huge) << nameOf(reading);
        EXPECT_EQ(got.lines[2], "z") << nameOf(reading);
    }
}

TEST(LineReader, ReadsLargeInputInLargeBlocks) {
    std::string text;
    for (int i = 0; i < 100'000; ++i) text += "row;with;some;fields;in;it\n";
    PieceSource source{text, std::size_t(-1)};
    LineReader reader([&source](char* into, std::size_t room) { return source(into, room); });
    EXPECT_EQ(readAll(reader, text).lines.size(), 100'000u);
    // 2.7 MB a block at a time, and one more read to see the end.
    EXPECT_LE(std::size_t(source.calls), text.size() / defaultBlockSize + 2);
}

TEST(LineReader, ReadErrorEndsReadingAndKeepsTheLinesBefore) {
    for (const Reading& reading : readings) {
        PieceSource source{"a\nb\r\nhalf a li", 4, EIO};
        LineReader reader = readerOf(source, 8, reading);
        const Lines got = readAll(reader, source.text);
        EXPECT_EQ(got.lines, (std::vector<std::string>{"a", "b"})) << nameOf(reading);
        EXPECT_EQ(got.error, EIO) << nameOf(reading);
        // Threads that read at offsets may each meet the failure once.
        if (!reading.atOffsets) EXPECT_EQ(source.failedCalls, 1) << "the reader read again after the failure, " << nameOf(reading);
    }
}

TEST(LineReader, InterruptedReadIsRetried) {
    std::atomic<int> calls = 0;
    auto interruptedOnce = [&calls](char* into, std::size_t room, std::uint64_t offset) -> long {
        if (calls++ == 0) {
            errno = EINTR;
            return -1;
        }
        if (offset > 0) return 0;
        into[0] = 'a';
        into[1] = '\n';
        return std::min<long>(2, long(room));
    };
    LineReader stream([&](char* into, std::size_t room) { return interruptedOnce(into, room, calls > 1 ? 2 : 0); });
    Lines got = readAll(stream, "a\n");
    EXPECT_EQ(got.lines, std::vector<std::string>{"a"});
    EXPECT_EQ(got.error, 0);
    calls = 0;
    LineReader file(interruptedOnce);
    got = readAll(file, "a\n");
    EXPECT_EQ(got.lines, std::vector<std::string>{"a"});
    EXPECT_EQ(got.error, 0);
}

// The taker's thread only takes lines: the reads are made on another.
TEST(LineReader, ReadsAheadOnAThreadOfItsOwn) {
    const std::thread::id taker = std::this_thread::get_id();
    std::atomic<int> readsHere = 0;
    PieceSource source{"a\nb\nc\n", 2};
    LineReader reader([&](char* into, std::size_t room) {
        if (std::this_thread::get_id() == taker) ++readsHere;
        return source(into, room);
    });
    EXPECT_EQ(readAll(reader, source.text).lines, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(readsHere, 0);
}

// However fast the input comes, the reader holds no more than a few blocks
// that the taker has not taken: memory stays what the lines themselves need.
TEST(LineReader, ReadsNoFurtherAheadThanItsBlocks) {
    constexpr std::size_t blockSize = 4096;
    for (const Reading& reading : {readings[0], readings[2]}) {
        std::atomic<std::size_t> served = 0;
        auto endless = [&](char* into, std::size_t room) {
            for (std::size_t i = 0; i < room; ++i) into[i] = i % 8 == 7 ? '\n' : 'x';
            served += room;
            return long(room);
        };
        const LineReaderOptions options{.blockSize = blockSize, .threads = reading.threads};
        std::optional<LineReader> reader;
        if (reading.atOffsets)
            reader.emplace([&](char* into, std::size_t room, std::uint64_t) { return endless(into, room); }, options);
        else
            reader.emplace(endless, options);
        std::string_view line;
        ASSERT_TRUE(reader->next(line));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_LE(served, LineReader::blocksAhead * blockSize) << nameOf(reading);
    }
}

// A reader that waits for input which never comes is stopped when the lines
// are no longer wanted, instead of keeping its owner waiting with it.
TEST(LineReader, GoingBeforeTheInputEndsStopsAReadThatWaits) {
    char folder[] = "/tmp/quenda-lines-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string fifo = std::string(folder) + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    {
        InputFile file(fifo.c_str());
        ASSERT_TRUE(file.isOpen());
        LineReader reader([&file](char* into, std::size_t room) { return file.read(into, room); },
                          {.blockSize = 64, .cancel = [&file] { file.cancel(); }});
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::unlink(fifo.c_str());
    ::rmdir(folder);
}

}  // namespace
