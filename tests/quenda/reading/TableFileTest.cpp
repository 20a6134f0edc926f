/*
 * Checks what a table reading hands on: the delimiter named by the first line, the rows after it,
 * and the problem and error it answers with. Most of the contents are bytes in memory, served to
 * readTable through a LineReader's callback; the rest goes through readTableFile on real files, a
 * directory and FIFOs. In most tests a Table's sink records what arrives, for comparison once the
 * reading has returned. The FIFO tests need two threads, and there the order of opening, writing
 * and closing is itself what is tested.
 */
#include "TableFile.hpp"

#include "LinesIn.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;

// Stops a reader that gives more rows than its input holds lines, which
// would otherwise go on for ever.
void checkRoomForAnotherRow(std::size_t rowsSoFar, std::string_view input) {
    // The count is taken before the row is added, and grows by one a call, so equality is enough.
    // The delimiter line counts as a line too, which leaves one row to spare: ";\na\n" holds two
    // lines, so a second row still passes here and a third throws.
    if (rowsSoFar == linesIn(input))
        throw std::runtime_error("more rows than the input's " + std::to_string(linesIn(input)) + " lines");
}

// What reached the table from input: every delimiter given and every row, in order.
struct Table {
    explicit Table(std::string input) : input(std::move(input)) {}

    // Serves only to bound the number of rows; the reading itself gets its bytes elsewhere, so
    // both must be given the same text.
    std::string input;
    std::vector<char> delimiters;
    std::vector<std::string> rows;
    // Set by readBytes alone; the other tests look at the result that the reading returned to
    // them.
    TableRead read;

    // Both callbacks hold this, so the Table must neither move nor go while a reading still uses
    // the sink.
    TableSink sink() {
        return {[this](char d) { delimiters.push_back(d); },
                [this](const char* row) {
                    checkRoomForAnotherRow(rows.size(), input);
                    // Copied up to the first NUL, so what the test compares later does not hang on
                    // how long the reader keeps its text.
                    rows.emplace_back(row);
                }};
    }
};

// Reads bytes as if they came from a descriptor. The callback hands out at most the room it is
// offered and, once everything is served, answers 0, which is the end of input: five bytes with
// room for two go out as 2, 2, 1 and then 0.
Table readBytes(const std::string& bytes) {
    std::size_t served = 0;
    LineReader reader([&](char* into, std::size_t room) {
        const std::size_t n = std::min(room, bytes.size() - served);
        bytes.copy(into, n, served);
        served += n;
        return static_cast<long>(n);
    });
    Table table(bytes);
    table.read = readTable(reader, table.sink());
    return table;
}

using Problem = TableRead::Problem;

// One input with everything its reading should give; a case that leaves out the last two fields
// expects no problem and no encoding.
struct TableCase {
    const char* name;
    // A std::string, as some inputs hold NUL bytes. Those literals need the s suffix: without it
    // the text would be taken as a C string and end at its first NUL.
    std::string bytes;
    std::optional<char> delimiter;  // none: the table keeps its TAB
    std::vector<std::string> rows;
    Problem problem = Problem::none;
    std::string_view encoding = {};
};

// Some literals are split, as in "\xBF" "a", because a hex escape takes every hex digit that
// follows it: joined, the a would become part of the escape. A case's name becomes part of its
// test's name, so it must be unique and made of letters and digits.
const TableCase tableCases[] = {
    {"SemicolonLineThenTwoRows", ";\na;b;c\nd;e;f\n", ';', {"a;b;c", "d;e;f"}},
    {"EmptyDelimiterLineNamesNone", "\na\tb\n", std::nullopt, {"a\tb"}},
    {"OnlyTheFirstByteOfTheDelimiterLineCounts", "|x;y\n1|2\n", '|', {"1|2"}},
    {"DelimiterLineWithFieldsIsNeverARow", "a;b;c\nrow\n", 'a', {"row"}},
    {"DelimiterLineAloneWithItsLineFeed", ";\n", ';', {}},
    {"DelimiterLineAloneWithoutLineFeed", ";", ';', {}},
    {"EmptyFileNamesNoDelimiterAndHasNoRows", "", std::nullopt, {}},
    {"FinalLineWithoutLineFeedIsTheLastRow", ";\na\nb;c", ';', {"a", "b;c"}},
    {"FinalLineFeedAddsNoEmptyRow", ";\na\n", ';', {"a"}},
    {"EmptyLineIsAnEmptyRow", ";\na\n\nb\n", ';', {"a", "", "b"}},
    {"CrLfFileGivesWhatItsLfTwinGives", ";\r\na;b\r\n\r\nc\r\n", ';', {"a;b", "", "c"}},
    {"CarriageReturnAloneOnTheDelimiterLineNamesNone", "\r", std::nullopt, {}},
    {"ByteOrderMarkIsNotTheDelimiter", "\xEF\xBB\xBF;\na;b\n", ';', {"a;b"}},
    {"ByteOrderMarkAndCrLfAloneNameNone", "\xEF\xBB\xBF\r\nx\n", std::nullopt, {"x"}},
    {"ByteOrderMarkOnADataLineStays", ";\n\xEF\xBB\xBF" "a\n", ';', {"\xEF\xBB\xBF" "a"}},
    {"NulCutsADataLineThatIsStillOneRow", ";\na\0b\nc\n"s, ';', {"a", "c"}},
    {"NulFirstOnTheDelimiterLineNamesNone", "\0;\na\n"s, std::nullopt, {"a"}},
    {"DelPlaceholderCanBeTheDelimiter", "\x7F\na\x7F" "b\n", '\x7F', {"a\x7F" "b"}},
    {"BlankCanBeTheDelimiter", " ;\na b\n", ' ', {"a b"}},
    {"TabCanBeNamedExplicitly", "\t\na\tb\n", '\t', {"a\tb"}},
    {"HighByteCanBeTheDelimiter", "\xA7\na\xA7" "b\n", '\xA7', {"a\xA7" "b"}},
    {"RowsReachTheTableUnchanged", ";\n  a;;b ;\r x \t\n", ';', {"  a;;b ;\r x \t"}},
    // Text in a wide encoding is refused whole: its bytes are not its rows.
    {"Utf16LeIsRefused", "\xFF\xFE;\0\n\0a\0;\0b\0\n\0"s, std::nullopt, {}, Problem::notUtf8, "UTF-16LE"},
    {"Utf16BeIsRefused", "\xFE\xFF\0;\0\n\0a\0;\0b\0\n"s, std::nullopt, {}, Problem::notUtf8, "UTF-16BE"},
    {"Utf32LeIsRefused", "\xFF\xFE\0\0;\0\0\0\n\0\0\0a\0\0\0\n\0\0\0"s, std::nullopt, {}, Problem::notUtf8, "UTF-32LE"},
    {"Utf32BeIsRefused", "\0\0\xFE\xFF\0\0\0;\0\0\0\n\0\0\0a\0\0\0\n"s, std::nullopt, {}, Problem::notUtf8, "UTF-32BE"},
    {"Utf16MarkAloneIsRefused", "\xFF\xFE", std::nullopt, {}, Problem::notUtf8, "UTF-16LE"},
    {"Utf16MarkOnADataLineStays", ";\n\xFF\xFEx\n", ';', {"\xFF\xFEx"}},
    // A file whose lines end in CR alone is all delimiter line.
    {"LinesEndedByCrAloneAreSaid", ";\ra;b\rc;d\r", ';', {}, Problem::linesEndInCrAlone},
    {"LinesEndedByCrAloneWithoutTheLastOne", ";\ra;b", ';', {}, Problem::linesEndInCrAlone},
    {"DelimiterLineEndedByCrAloneIsAllThereIs", ";\r", ';', {}},
    {"CrInsideADelimiterLineEndedByLfIsNoLineEnd", ";\rx\na\n", ';', {"a"}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in TableCase's namespace;
// otherwise a failure would show the case as raw bytes.
void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

class TableFileCases : public testing::TestWithParam<TableCase> {};

TEST_P(TableFileCases, GivesTheDelimiterAndTheRows) {
    const TableCase& c = GetParam();
    const Table table = readBytes(c.bytes);
    // A list of none or one, not an optional, so that a delimiter given twice fails the comparison
    // too.
    const std::vector<char> delimiters = c.delimiter ? std::vector<char>{*c.delimiter} : std::vector<char>{};
    EXPECT_EQ(table.delimiters, delimiters);
    EXPECT_EQ(table.rows, c.rows);
    EXPECT_EQ(table.read.problem, c.problem);
    EXPECT_EQ(table.read.encoding, c.encoding);
    // Even a refused encoding or lone CRs leave this 0: those are findings about the text, not
    // failed system calls.
    EXPECT_EQ(table.read.error, 0);
}

INSTANTIATE_TEST_SUITE_P(, TableFileCases, testing::ValuesIn(tableCases),
                         [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// Table keeps delimiters and rows in separate lists and so cannot tell which came first; here both
// go into one list of events.
TEST(TableFile, DelimiterIsGivenBeforeTheFirstRow) {
    std::vector<std::string> events;
    std::size_t served = 0;
    const std::string bytes = ",\na\nb\n";
    LineReader reader([&](char* into, std::size_t room) {
        const std::size_t n = std::min(room, bytes.size() - served);
        bytes.copy(into, n, served);
        served += n;
        return static_cast<long>(n);
    });
    std::size_t rows = 0;
    readTable(reader, {[&](char d) { events.push_back("delimiter "s + d); },
                       [&](const char* row) {
                           // Passes the count before this row, as checkRoomForAnotherRow expects,
                           // and counts the row afterwards.
                           checkRoomForAnotherRow(rows++, bytes);
                           events.push_back("row "s + row);
                       }});
    EXPECT_EQ(events, (std::vector<std::string>{"delimiter ,", "row a", "row b"}));
}

TEST(TableFile, ReadErrorKeepsTheRowsReadBefore) {
    const std::string bytes = ";\na\nb\nc";
    bool served = false;
    // The return type is spelled out because -1 is an int and the other answer a long, from which
    // none could be deduced.
    LineReader reader([&](char* into, std::size_t) -> long {
        if (served) {
            // The failing call leaves its reason in errno before it answers -1, as read(2) does;
            // the test expects that same number back in read.error.
            errno = EIO;
            return -1;
        }
        served = true;
        bytes.copy(into, bytes.size());
        return static_cast<long>(bytes.size());
    });
    Table table(bytes);
    const TableRead read = readTable(reader, table.sink());
    // The "c" was served but is no row: the error came before its line was known to be complete.
    // At a proper end of input, such a last line does count.
    EXPECT_EQ(table.rows, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(read.problem, Problem::cannotRead);
    EXPECT_EQ(read.error, EIO);
}

// Files on disk, in a folder of the test's own.
class TableFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quenda-table-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    // GoogleTest calls this even when SetUp failed. The folder is set only once mkdtemp has
    // succeeded, so an empty path means there is nothing to remove.
    void TearDown() override {
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    std::string write(const char* name, const std::string& bytes) {
        const std::string path = (folder / name).string();
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path folder;
};

TEST_F(TableFileOnDisk, ReadsAFile) {
    const std::string bytes = ";\r\na;b\r\nc";
    Table table(bytes);
    EXPECT_TRUE(readTableFile(write("t.txt", bytes).c_str(), table.sink()).complete());
    EXPECT_EQ(table.delimiters, std::vector<char>{';'});
    EXPECT_EQ(table.rows, (std::vector<std::string>{"a;b", "c"}));
}

// Grown once its first row is in the table: far from its end, as the file
// is larger than anything read ahead.
TEST_F(TableFileOnDisk, FileThatGrowsWhileItIsReadKeepsItsRowsAndSaysSo) {
    const std::string row(999, 'x');
    std::string bytes = ";\n";
    // Each row is 999 bytes and a line feed, so 32768 of them make a file of nearly 33 million
    // bytes.
    for (int i = 0; i < 32 * 1024; ++i) bytes += row + '\n';
    const std::string path = write("growing.txt", bytes);
    std::size_t rows = 0;
    const TableRead read = readTableFile(path.c_str(), {[](char) {}, [&](const char*) {
                                                            // Appends from within the reading, on the first row
                                                            // only; the stream closes at once, so the file has
                                                            // grown while most of it is still unread.
                                                            if (rows++ == 0) std::ofstream(path, std::ios::app) << "late\n";
                                                        }});
    EXPECT_EQ(read.problem, Problem::changedWhileRead);
    // Whether the late line is read as well is left open; the rows that were there from the start
    // must all arrive.
    EXPECT_GE(rows, 32u * 1024);
}

struct Unreadable {
    const char* name;
    int error;
};

TEST_F(TableFileOnDisk, UnreadableFilesAnswerWhyAndAddNothing) {
    std::filesystem::create_directory(folder / "dir");
    // A file that is not there, one whose folder is not there, and a directory, which Linux lets a
    // program open for reading but not read.
    const Unreadable cases[] = {{"missing.txt", ENOENT}, {"dir", EISDIR}, {"missing-dir/t.txt", ENOENT}};
    for (const Unreadable& c : cases) {
        // An empty input holds no lines, so the very first row would already throw.
        Table unread("");
        const TableRead read = readTableFile((folder / c.name).c_str(), unread.sink());
        EXPECT_EQ(read.problem, Problem::cannotRead) << c.name;
        EXPECT_EQ(read.error, c.error) << c.name;
        EXPECT_TRUE(unread.delimiters.empty()) << c.name;
        EXPECT_TRUE(unread.rows.empty()) << c.name;
    }
}

// Whether this process has path open: a reader that waits for a FIFO's
// writer has it open all the while.
bool isOpenHere(const std::filesystem::path& path) {
    // The links in /proc/self/fd give resolved paths, so a temporary folder reached through a
    // symbolic link would otherwise never match.
    const std::filesystem::path target = std::filesystem::canonical(path);
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code gone;
        // A descriptor may be closed between its listing and this call; the error code makes that
        // a mismatch instead of an exception.
        if (std::filesystem::read_symlink(entry.path(), gone) == target) return true;
    }
    return false;
}

// Until a reader has path open, or has finished.
void waitUntilOpenHere(const std::filesystem::path& path, const std::atomic<bool>& finished) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!isOpenHere(path) && !finished) {
        // A fatal assertion leaves only this function, so the test goes on to its own check of the
        // writer's end.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the reader never opened " << path;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Opens the writer's end of a FIFO that a reader holds, without waiting for one.
int writerOf(const std::string& fifo) { return ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); }

// A FIFO read before its writer comes is not empty: the reader waits for the
// writer, as cat does, and reads what it writes.
TEST_F(TableFileOnDisk, FifoOpenedBeforeItsWriterIsReadOnceTheWriterComes) {
    const std::string path = (folder / "fifo").string();
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const std::string bytes = ";\na;b\n";
    Table table(bytes);
    // Starts as a failure, so that the checks below cannot pass on a result the thread never
    // stored.
    TableRead read{Problem::cannotRead};
    std::atomic<bool> finished = false;
    std::jthread reader([&] {
        read = readTableFile(path.c_str(), table.sink());
        // Atomic, as the test's thread polls it while the reader runs. The result and the table
        // are plain, and are looked at only after join.
        finished = true;
    });
    waitUntilOpenHere(path, finished);
    // Long enough for a reader that took the FIFO for empty to have let it go.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Opening a FIFO for writing without waiting fails with ENXIO when nobody has it open for
    // reading, which is how a reader that gave up shows here.
    const int writer = writerOf(path);
    ASSERT_GE(writer, 0) << "the reader no longer waits: " << std::strerror(errno);
    EXPECT_EQ(::write(writer, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    ::close(writer);
    reader.join();
    EXPECT_TRUE(read.complete());
    EXPECT_EQ(table.delimiters, std::vector<char>{';'});
    EXPECT_EQ(table.rows, std::vector<std::string>{"a;b"});
}

// The counterpart of the test before: once a writer has come and gone, the wait must end, with
// neither a delimiter nor a row and no problem.
TEST_F(TableFileOnDisk, FifoWhoseWriterClosesWithoutWritingIsAnEmptyTable) {
    const std::string path = (folder / "fifo").string();
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    Table table("");
    TableRead read{Problem::cannotRead};
    std::atomic<bool> finished = false;
    std::jthread reader([&] {
        read = readTableFile(path.c_str(), table.sink());
        finished = true;
    });
    waitUntilOpenHere(path, finished);
    // Opened and closed without a byte between, so all the reader can notice is that a writer was
    // there.
    const int writer = writerOf(path);
    ASSERT_GE(writer, 0) << std::strerror(errno);
    ::close(writer);
    reader.join();
    EXPECT_TRUE(read.complete());
    EXPECT_TRUE(table.delimiters.empty());
    EXPECT_TRUE(table.rows.empty());
}

// Once open, reading a FIFO waits for its writer as usual, to the end.
TEST_F(TableFileOnDisk, FifoWithWriterIsReadToItsEnd) {
    const std::string path = (folder / "fifo").string();
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Opened for reading and writing, the FIFO has its writer before the
    // viewer's end opens, and opening it so does not wait.
    const int writerEnd = ::open(path.c_str(), O_RDWR);
    ASSERT_GE(writerEnd, 0);
    // Joined however the reading ends, so that a failure ends the test, not the process.
    const std::vector<std::string> pieces{";\na;b\n", "c\n"};
    // The thread takes over writerEnd and closes it after the last piece. No other writer is left
    // then, and that is what gives the reader its end of input.
    std::jthread writer([writerEnd, &pieces] {
        for (const std::string& piece : pieces) {
            // Before each piece the FIFO is empty while its writer is still there: the reader has
            // to wait, not take the pause for the end.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_GT(::write(writerEnd, piece.data(), piece.size()), 0);
        }
        ::close(writerEnd);
    });
    Table table(pieces[0] + pieces[1]);
    EXPECT_TRUE(readTableFile(path.c_str(), table.sink()).complete());
    writer.join();
    EXPECT_EQ(table.delimiters, std::vector<char>{';'});
    EXPECT_EQ(table.rows, (std::vector<std::string>{"a;b", "c"}));
}

}  // namespace
