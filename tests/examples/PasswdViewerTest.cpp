// The passwd viewer example as a person uses it: it shows a passwd file of
// the test's own, empty fields included, each field in its column; the
// title bar tells the selected account and, once it is activated, its line;
// Shift selects several accounts, Ctrl+C copies them at once and Delete
// takes them out of the view, not out of the file; and it ends with 0 when
// closed, with 1 and a message when it cannot show the file.

#include "ChildProcess.hpp"
#include "ExampleWindow.hpp"
#include "ViewerRun.hpp"
#include "VirtualDisplay.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Empty fields everywhere a passwd file may have them: side by side
// ("nobody"), and at the end of the line ("guest").
const std::string passwdLines[] = {
    "root:x:0:0:root:/root:/bin/bash",
    "daemon:x:1:1::/usr/sbin:/usr/sbin/nologin",
    "nobody:x:65534:65534:::/usr/sbin/nologin",
    "guest::1001:1001:Guest:/home/guest:",
};

// Which of the seven columns show text in each row: only those whose field
// is not empty. A doubled ':' taken for a literal one would shift the fields
// that follow it to the left.
const std::string textInColumns[] = {"1111111", "1111011", "1111001", "1011110"};

class PasswdViewer : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/passwd-viewer-test-XXXXXX";
        ::close(::mkstemp(name));
        path_ = name;
        std::ofstream file(path_);
        for (const std::string& line : passwdLines) file << line << '\n';
    }
    void TearDown() override { std::remove(path_.c_str()); }

    std::string path_;
};

std::size_t rowsOf(const Image& image) { return TableCells(image).rows(); }

TEST_F(PasswdViewer, ShowsEachFieldInItsColumnAndEndsWhenClosed) {
    VirtualDisplay display;
    ViewerRun viewer(display, {path_});
    const TableCells table(viewer.picture([](const Image& image) { return rowsOf(image) == 4; }));
    ASSERT_EQ(table.rows(), 4u);
    ASSERT_EQ(table.columns(), 7u);
    for (std::size_t row = 0; row < table.rows(); ++row)
        EXPECT_EQ(table.textPattern(row), textInColumns[row]) << passwdLines[row];
    EXPECT_EQ(titleOnceItIs(display, viewer.window(), "4 accounts in " + path_), "4 accounts in " + path_);
    EXPECT_EQ(viewer.close(), 0) << viewer.standardError();
}

TEST_F(PasswdViewer, TheTitleTellsTheSelectedAccountAndTheLineOfAnActivatedOne) {
    VirtualDisplay display;
    ViewerRun viewer(display, {path_});
    const TableCells table(viewer.picture([](const Image& image) { return rowsOf(image) == 4; }));
    ASSERT_EQ(table.rows(), 4u);

    // Down goes from the first row, where the keyboard starts, to the second.
    viewer.pressKeys("Down");
    const std::string daemon = "daemon \u2014 uid 1, /usr/sbin, /usr/sbin/nologin";
    EXPECT_EQ(titleOnceItIs(display, viewer.window(), daemon), daemon);
    viewer.pressKeys("Down");
    const std::string nobody = "nobody \u2014 uid 65534, /usr/sbin/nologin";
    EXPECT_EQ(titleOnceItIs(display, viewer.window(), nobody), nobody);
    viewer.pressKeys("Return");
    EXPECT_EQ(titleOnceItIs(display, viewer.window(), passwdLines[2]), passwdLines[2]);
    viewer.pressKeys("ctrl+space");
    EXPECT_EQ(titleOnceItIs(display, viewer.window(), "4 accounts in " + path_), "4 accounts in " + path_);

    EXPECT_EQ(viewer.close(), 0) << viewer.standardError();
}

std::string fileText(const std::string& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST_F(PasswdViewer, ShiftSelectsSeveralAccountsAndCopyTakesThemAtOnceALineEach) {
    VirtualDisplay display;
    ViewerRun viewer(display, {path_});
    ASSERT_EQ(TableCells(viewer.picture([](const Image& image) { return rowsOf(image) == 4; })).rows(), 4u);

    // From the first row, where the keyboard starts, to the third.
    viewer.pressKeys("shift+Down");
    viewer.pressKeys("shift+Down");
    EXPECT_EQ(titleOnceItIs(display, viewer.window(), "3 accounts selected"), "3 accounts selected");
    viewer.pressKeys("ctrl+c");
    // Each account's fields as the table shows them, TAB between them; an empty field is empty.
    const std::string copied = "root\tx\t0\t0\troot\t/root\t/bin/bash\n"
                               "daemon\tx\t1\t1\t\t/usr/sbin\t/usr/sbin/nologin\n"
                               "nobody\tx\t65534\t65534\t\t\t/usr/sbin/nologin";
    EXPECT_EQ(clipboardOnceItIs(display, copied), copied);
    EXPECT_EQ(viewer.close(), 0) << viewer.standardError();
}

TEST_F(PasswdViewer, DeleteTakesTheSelectedAccountsOutOfTheViewAndLeavesTheFile) {
    const std::string before = fileText(path_);
    VirtualDisplay display;
    ViewerRun viewer(display, {path_});
    ASSERT_EQ(TableCells(viewer.picture([](const Image& image) { return rowsOf(image) == 4; })).rows(), 4u);

    viewer.pressKeys("Down");
    viewer.pressKeys("shift+Down");
    EXPECT_EQ(titleOnceItIs(display, viewer.window(), "2 accounts selected"), "2 accounts selected");
    viewer.pressKeys("Delete");
    // The account after them is selected, for the next Delete.
    const std::string guest = "guest \u2014 uid 1001, /home/guest";
    EXPECT_EQ(titleOnceItIs(display, viewer.window(), guest), guest);
    viewer.pressKeys("ctrl+space");
    const std::string summary = "2 of 4 accounts in " + path_;
    EXPECT_EQ(titleOnceItIs(display, viewer.window(), summary), summary);

    const TableCells table(viewer.picture([](const Image& image) { return rowsOf(image) == 2; }));
    ASSERT_EQ(table.rows(), 2u);
    EXPECT_EQ(table.textPattern(0), textInColumns[0]) << passwdLines[0];
    EXPECT_EQ(table.textPattern(1), textInColumns[3]) << passwdLines[3];
    EXPECT_EQ(viewer.close(), 0) << viewer.standardError();
    EXPECT_EQ(fileText(path_), before);
}

TEST_F(PasswdViewer, SaysWhyItCannotShowTheFileAndEndsWithStatusOne) {
    struct Case {
        const char* shows;
        std::string file;
        std::string display;
        std::string message;
    };
    const Case cases[] = {
        {"no display", path_, "", "passwd-viewer: cannot open a display: no display is named (DISPLAY is not set)\n"},
        {"a file that is not there", "/nonexistent/passwd", "",
         "passwd-viewer: cannot read '/nonexistent/passwd': No such file or directory\n"},
        {"a folder", "/tmp", "", "passwd-viewer: cannot read '/tmp': Is a directory\n"},
    };
    for (const Case& c : cases) {
        char errorPath[] = "/tmp/passwd-viewer-stderr-XXXXXX";
        ::close(::mkstemp(errorPath));
        ChildProcess example({QUENDA_PATH, c.file}, {.environment = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", c.display}},
                                                     .standardError = errorPath});
        const std::optional<int> status = example.waitForExit(std::chrono::seconds(30));
        const std::string errors = readFile(errorPath);
        std::remove(errorPath);
        EXPECT_EQ(status, 1) << c.shows << " (a signal shows as its negative number)";
        EXPECT_EQ(errors, c.message) << c.shows;
    }
}

}  // namespace
