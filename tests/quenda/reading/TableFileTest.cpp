#include "TableFile.hpp"

#include "LinesIn.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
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
    if (rowsSoFar == linesIn(input))
        throw std::runtime_error("more rows than the input's " + std::to_string(linesIn(input)) + " lines");
}

// What reached the table from input: every delimiter given and every row, in order.
struct Table {
    explicit Table(std::string input) : input(std::move(input)) {}

    std::string input;
    std::vector<char> delimiters;
    std::vector<std::string> rows;

    TableSink sink() {
        return {[this](char d) { delimiters.push_back(d); },
                [this](const char* row) {
                    checkRoomForAnotherRow(rows.size(), input);
                    rows.emplace_back(row);
                }};
    }
};

Table readBytes(const std::string& bytes) {
    std::size_t served = 0;
    LineReader reader([&](char* into, std::size_t room) {
        const std::size_t n = std::min(room, bytes.size() - served);
        bytes.copy(into, n, served);
        served += n;
        return static_cast<long>(n);
    });
    Table table(bytes);
    readTable(reader, table.sink());
    return table;
}

struct TableCase {
    const char* name;
    std::string bytes;
    std::optional<char> delimiter;  // none: the table keeps its TAB
    std::vector<std::string> rows;
};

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
};

void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

class TableFileCases : public testing::TestWithParam<TableCase> {};

TEST_P(TableFileCases, GivesTheDelimiterAndTheRows) {
    const TableCase& c = GetParam();
    const Table table = readBytes(c.bytes);
    const std::vector<char> delimiters = c.delimiter ? std::vector<char>{*c.delimiter} : std::vector<char>{};
    EXPECT_EQ(table.delimiters, delimiters);
    EXPECT_EQ(table.rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(, TableFileCases, testing::ValuesIn(tableCases),
                         [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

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
                           checkRoomForAnotherRow(rows++, bytes);
                           events.push_back("row "s + row);
                       }});
    EXPECT_EQ(events, (std::vector<std::string>{"delimiter ,", "row a", "row b"}));
}

TEST(TableFile, ReadErrorKeepsTheRowsReadBefore) {
    const std::string bytes = ";\na\nb\nc";
    bool served = false;
    LineReader reader([&](char* into, std::size_t) -> long {
        if (served) {
            errno = EIO;
            return -1;
        }
        served = true;
        bytes.copy(into, bytes.size());
        return static_cast<long>(bytes.size());
    });
    Table table(bytes);
    readTable(reader, table.sink());
    EXPECT_EQ(table.rows, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(reader.error(), EIO);
}

// Files on disk, in a folder of the test's own.
class TableFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quenda-table-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    std::string write(const char* name, const std::string& bytes) {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path folder;
};

TEST_F(TableFileOnDisk, ReadsAFile) {
    const std::string bytes = ";\r\na;b\r\nc";
    Table table(bytes);
    EXPECT_EQ(readTableFile(write("t.txt", bytes).c_str(), table.sink()), 0);
    EXPECT_EQ(table.delimiters, std::vector<char>{';'});
    EXPECT_EQ(table.rows, (std::vector<std::string>{"a;b", "c"}));
}

struct Unreadable {
    const char* name;
    int error;
};

TEST_F(TableFileOnDisk, UnreadableFilesAnswerWhyAndAddNothing) {
    std::filesystem::create_directory(folder / "dir");
    const Unreadable cases[] = {{"missing.txt", ENOENT}, {"dir", EISDIR}, {"missing-dir/t.txt", ENOENT}};
    for (const Unreadable& c : cases) {
        Table unread("");
        EXPECT_EQ(readTableFile((folder / c.name).c_str(), unread.sink()), c.error) << c.name;
        EXPECT_TRUE(unread.delimiters.empty()) << c.name;
        EXPECT_TRUE(unread.rows.empty()) << c.name;
    }
}

// Opening must not wait for a writer: a FIFO that nobody writes reads as empty.
TEST_F(TableFileOnDisk, FifoWithoutWriterReadsAsEmpty) {
    const std::string path = (folder / "fifo").string();
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    Table table("");
    EXPECT_EQ(readTableFile(path.c_str(), table.sink()), 0);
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
    std::jthread writer([writerEnd, &pieces] {
        for (const std::string& piece : pieces) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_GT(::write(writerEnd, piece.data(), piece.size()), 0);
        }
        ::close(writerEnd);
    });
    Table table(pieces[0] + pieces[1]);
    EXPECT_EQ(readTableFile(path.c_str(), table.sink()), 0);
    writer.join();
    EXPECT_EQ(table.delimiters, std::vector<char>{';'});
    EXPECT_EQ(table.rows, (std::vector<std::string>{"a;b", "c"}));
}

}  // namespace
