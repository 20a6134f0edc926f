// The viewer as a person uses it: started on a file, looked at, clicked,
// typed on, copied from (the clipboard read by another program) and closed,
// in a real window on an X display of each test's own.

#include "TableChecks.hpp"
#include "TablePicture.hpp"
#include "ViewerRun.hpp"
#include "VirtualDisplay.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;

// The frame is placed at (100, 100) from the screen's bottom left, 200 wide and 300 high.
const WindowGeometry framePlace{100, VirtualDisplay::screenHeight - 400, 200, 300};

class ViewerWindow : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quenda-e2e-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    std::string write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }

    VirtualDisplay display;

private:
    std::filesystem::path folder_;
};

// The lines of what the viewer wrote to standard error that are its own.
std::vector<std::string> viewerMessages(const std::string& standardError) {
    std::vector<std::string> messages;
    std::istringstream lines(standardError);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("quenda")) messages.push_back(line);
    return messages;
}

TEST_F(ViewerWindow, ShowsTheTableAtItsPlaceAndEndsWhenClosed) {
    ViewerRun viewer(display, {write("table.txt", referenceTable)});
    EXPECT_EQ(viewer.geometry(), framePlace);

    const Image image = viewer.picture(firstRowMarked);
    const TablePicture picture(image);
    expectRows(picture, 4);
    const std::vector<int> lines = picture.horizontalLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(markedRows(picture, lines), std::vector<std::size_t>{0}) << "the first row does not show that the keyboard is on it";
    expectReferenceColumns(picture);

    EXPECT_EQ(viewer.close(), 0);
    EXPECT_TRUE(viewerMessages(viewer.standardError()).empty()) << viewer.standardError();
}

TEST_F(ViewerWindow, ClickOnTheSecondRowSelectsIt) {
    ViewerRun viewer(display, {write("table.txt", referenceTable)});
    const Image before = viewer.picture(firstRowMarked);
    const RowBands rows(before);
    ASSERT_EQ(rows.lines().size(), 4u);
    ASSERT_FALSE(rows.isSelected(before, 1));

    viewer.click(rows.inset() + 120, (rows.lines()[0] + rows.lines()[1]) / 2);
    const Image after = viewer.picture([&](const Image& image) { return rows.isSelected(image, 1); });
    rows.expectOnlySelected(after, 1);

    EXPECT_EQ(viewer.close(), 0);
}

// No click first: the window must have the keyboard as soon as it is there.
// The keyboard starts on the first row without selecting it; Down moves on.
TEST_F(ViewerWindow, AKeyPressedAsSoonAsTheWindowIsThereMovesTheSelection) {
    ViewerRun viewer(display, {write("table.txt", referenceTable)});
    const Image before = viewer.picture(firstRowMarked);
    const RowBands rows(before);
    ASSERT_EQ(rows.lines().size(), 4u);
    for (std::size_t row = 0; row < 4; ++row) ASSERT_FALSE(rows.isSelected(before, row)) << "row " << row + 1;

    viewer.pressKeys("Down");
    const Image after = viewer.picture([&](const Image& image) { return rows.isSelected(image, 1); });
    rows.expectOnlySelected(after, 1);

    EXPECT_EQ(viewer.close(), 0);
}

// Rows of seven TAB-separated fields, one to a column: each row is its
// fields joined by TAB as they stand, which a spreadsheet pastes as cells.
const std::string peopleRows[] = {
    "Grace\t1906\tNew York\tArlington\tcompilers\t7.25\tend",
    "Ada\t1815\tLondon\tZ\xC3\xBCrich\tnotes on engines\t12.50\tend",
    "Alan\t1912\tLondon\tWilmslow\tmachines\t3.00\tend",
};

std::string peopleTable() { return "\t\n" + peopleRows[0] + "\n" + peopleRows[1] + "\n" + peopleRows[2] + "\n"; }

// What another program reads from the clipboard once it holds expected, or
// as it is when that takes too long.
std::optional<std::string> clipboardOnceItHolds(VirtualDisplay& display, const std::string& expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        std::optional<std::string> text = display.clipboardText();
        if (text == expected || std::chrono::steady_clock::now() >= deadline) return text;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

TEST_F(ViewerWindow, CopyPutsTheSelectedRowOnTheClipboardForOtherPrograms) {
    ViewerRun viewer(display, {write("people.txt", peopleTable())});
    const Image image = viewer.picture(firstRowMarked);
    const TablePicture picture(image);
    const std::vector<int> lines = picture.horizontalLines();
    ASSERT_EQ(lines.size(), 3u);
    viewer.click(picture.inset().value() + 120, (lines[0] + lines[1]) / 2);
    viewer.pressKeys("ctrl+c");
    EXPECT_EQ(clipboardOnceItHolds(display, peopleRows[1]), peopleRows[1]);
    EXPECT_EQ(viewer.close(), 0);
}

// The fault it catches: the copy gave the seven columns' cells, so an eighth
// field was lost and a short row got a TAB for each column past its end.
TEST_F(ViewerWindow, CopyGivesTheRowsOwnFieldsAsManyAsItHas) {
    const std::string rows[] = {"1;2;3;4;5;6;7;8", "short;row", "x"};
    ViewerRun viewer(display, {write("rows.txt", ";\n" + rows[0] + "\n" + rows[1] + "\n" + rows[2] + "\n")});
    viewer.picture(firstRowMarked);
    const std::string copied[] = {"1\t2\t3\t4\t5\t6\t7\t8", "short\trow", "x"};
    viewer.pressKeys("Home");
    for (const std::string& expected : copied) {
        viewer.pressKeys("ctrl+c");
        EXPECT_EQ(clipboardOnceItHolds(display, expected), expected);
        viewer.pressKeys("Down");
    }
    EXPECT_EQ(viewer.close(), 0);
}

TEST_F(ViewerWindow, TypingTheStartOfARowSelectsIt) {
    ViewerRun viewer(display, {write("people.txt", peopleTable())});
    viewer.picture(firstRowMarked);
    // "a" finds Ada after the first row; "al" goes on to Alan.
    viewer.type("al");
    viewer.pressKeys("ctrl+c");
    EXPECT_EQ(clipboardOnceItHolds(display, peopleRows[2]), peopleRows[2]);
    EXPECT_EQ(viewer.close(), 0);
}

// Files that must look exactly like the reference table.
struct TwinCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> moreArguments;
};

const TwinCase twinCases[] = {
    {"TabDelimitedTwin",
     "\t\nalpha beta\tab\tone two three\nx\ty\tz\n\nlast row\t \tend\n", {}},
    {"EmptyDelimiterLineMeansTab",
     "\nalpha beta\tab\tone two three\nx\ty\tz\n\nlast row\t \tend\n", {}},
    {"CrLfLineEnds",
     ";\r\nalpha beta;ab;one two three\r\nx;y;z\r\n\r\nlast row; ;end\r\n", {}},
    {"ByteOrderMarkBeforeTheDelimiter",
     "\xEF\xBB\xBF;\nalpha beta;ab;one two three\nx;y;z\n\nlast row; ;end\n", {}},
    {"LastLineWithoutLineFeed",
     ";\nalpha beta;ab;one two three\nx;y;z\n\nlast row; ;end", {}},
    {"FurtherArgumentsAreIgnored", referenceTable, {"/no/such/file", "--help"}},
};

void PrintTo(const TwinCase& c, std::ostream* out) { *out << c.name; }

class ViewerTwins : public ViewerWindow, public testing::WithParamInterface<TwinCase> {};

TEST_P(ViewerTwins, LooksLikeTheReferenceTable) {
    const TwinCase& c = GetParam();
    ViewerRun reference(display, {write("reference.txt", referenceTable)});
    const Image expected = reference.picture(firstRowMarked);
    EXPECT_EQ(reference.close(), 0);

    std::vector<std::string> arguments{write("twin.txt", c.bytes)};
    arguments.insert(arguments.end(), c.moreArguments.begin(), c.moreArguments.end());
    ViewerRun twin(display, arguments);
    const Image got = twin.picture(firstRowMarked);
    EXPECT_TRUE(got == expected) << "the twin looks different";
    EXPECT_EQ(twin.close(), 0);
    EXPECT_TRUE(viewerMessages(twin.standardError()).empty()) << twin.standardError();
}

INSTANTIATE_TEST_SUITE_P(, ViewerTwins, testing::ValuesIn(twinCases),
                         [](const testing::TestParamInfo<TwinCase>& info) { return std::string(info.param.name); });

TEST_F(ViewerWindow, FieldsSplitAtAnotherDelimiterLookDifferent) {
    ViewerRun reference(display, {write("reference.txt", referenceTable)});
    const Image semicolons = reference.picture();
    EXPECT_EQ(reference.close(), 0);

    // The same lines, but split at commas: each row is one field.
    ViewerRun commas(display, {write("commas.txt", "," + referenceTable.substr(1))});
    const Image got = commas.picture();
    const TablePicture picture(got);
    expectRows(picture, 4);
    EXPECT_FALSE(got == semicolons);
    EXPECT_EQ(commas.close(), 0);
}

// Files that give an empty table; those that cannot be read also give a
// message and status 1.
struct BlankCase {
    const char* name;
    std::string setUp;  // "file:BYTES", "fifo", "dir", "missing" or "none"
    int status;
    std::string reason;  // after the path in the message
};

const BlankCase blankCases[] = {
    {"EmptyFile", "file:", 0, ""},
    {"OnlyADelimiterLine", "file:;\n", 0, ""},
    {"OnlyADelimiterLineWithoutLineFeed", "file:;", 0, ""},
    {"FifoWhoseWriterWritesNothing", "fifo", 0, ""},
    {"MissingFile", "missing", 1, "No such file or directory"},
    {"Directory", "dir", 1, "Is a directory"},
    {"NoArgument", "none", 1, ""},
};

void PrintTo(const BlankCase& c, std::ostream* out) { *out << c.name; }

class ViewerBlankTable : public ViewerWindow, public testing::WithParamInterface<BlankCase> {};

TEST_P(ViewerBlankTable, ShowsAnEmptyTable) {
    const BlankCase& c = GetParam();
    std::vector<std::string> arguments;
    const std::string target = path("input");
    std::jthread fifoWriter;
    if (c.setUp.starts_with("file:")) {
        write("input", c.setUp.substr(5));
    } else if (c.setUp == "fifo") {
        ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
        // The viewer waits for a writer; this one comes once the viewer has the FIFO open, and goes.
        fifoWriter = std::jthread([target](std::stop_token stop) {
            int writer;
            while ((writer = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 && !stop.stop_requested())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (writer >= 0) ::close(writer);
        });
    } else if (c.setUp == "dir") {
        std::filesystem::create_directory(target);
    }
    if (c.setUp != "none") arguments.push_back(target);

    ViewerRun viewer(display, arguments);
    EXPECT_EQ(viewer.geometry(), framePlace);
    const Image image = viewer.picture();
    const TablePicture picture(image);
    expectRows(picture, 0);
    EXPECT_TRUE(picture.verticalLines(image.height / 8, image.height * 3 / 4).empty()) << "grid lines without rows";
    EXPECT_EQ(viewer.close(), c.status);

    std::vector<std::string> expected;
    if (c.setUp == "none") {
        expected.push_back("quenda: no file named; usage: quenda FILE");
    } else if (c.status != 0) {
        expected.push_back("quenda: cannot read '" + target + "': " + c.reason);
    }
    EXPECT_EQ(viewerMessages(viewer.standardError()), expected);
}

INSTANTIATE_TEST_SUITE_P(, ViewerBlankTable, testing::ValuesIn(blankCases),
                         [](const testing::TestParamInfo<BlankCase>& info) { return std::string(info.param.name); });

}  // namespace
