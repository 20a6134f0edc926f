// The live log example as a person uses it, on a command that writes what
// the test feeds it: each line shows as a row as soon as it is written, the
// table follows the end until a row is selected and again from End, and the
// title tells how the command ended; it ends with 0 when closed, with 1 and a
// message when the command cannot be run.

#include "ChildProcess.hpp"
#include "ExampleWindow.hpp"
#include "ViewerRun.hpp"
#include "VirtualDisplay.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A fifo that the example's command (cat) reads; the test writes lines into it.
class Feed {
public:
    Feed() {
        char folder[] = "/tmp/live-log-test-XXXXXX";
        if (!::mkdtemp(folder)) throw std::runtime_error("mkdtemp");
        folder_ = folder;
        path_ = folder_ + "/feed";
        if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo");
    }
    ~Feed() {
        end();
        std::remove(path_.c_str());
        ::rmdir(folder_.c_str());
    }

    const std::string& path() const { return path_; }
    // Opens the fifo once the command reads it, and writes text.
    void write(const std::string& text) {
        if (writeEnd_ < 0) writeEnd_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(writeEnd_, 0);
        ASSERT_EQ(::write(writeEnd_, text.data(), text.size()), ssize_t(text.size()));
    }
    // The end of the file, for the command.
    void end() {
        if (writeEnd_ >= 0) ::close(writeEnd_);
        writeEnd_ = -1;
    }

private:
    std::string folder_, path_;
    int writeEnd_ = -1;
};

std::string title(std::size_t lines, const std::string& then) {
    return "live-log: " + std::to_string(lines) + (lines == 1 ? " line, " : " lines, ") + then;
}

std::string numbered(int from, int to) {
    std::string text;
    for (int n = from; n <= to; ++n) text += "line " + std::to_string(n) + '\n';
    return text;
}

std::size_t rowsOf(const Image& image) { return TableCells(image).rows(); }

TEST(LiveLog, ShowsEachLineAsItComesAndTellsHowTheCommandEnded) {
    Feed feed;
    VirtualDisplay display;
    ViewerRun example(display, {"cat", feed.path()});
    const auto titleIs = [&](const std::string& expected) { return titleOnceItIs(display, example.window(), expected); };
    EXPECT_EQ(titleIs(title(0, "following the end")), title(0, "following the end"));

    feed.write("first line\n");
    EXPECT_EQ(titleIs(title(1, "following the end")), title(1, "following the end"));
    EXPECT_EQ(rowsOf(example.picture([](const Image& image) { return rowsOf(image) == 1; })), 1u);

    // Lines may come in pieces; a last one without its '\n' counts too.
    feed.write("second line\r\nthird ");
    EXPECT_EQ(titleIs(title(2, "following the end")), title(2, "following the end"));
    feed.write("line\nunfinished");
    feed.end();
    const std::string ended = title(4, "following the end; cat exited with status 0");
    EXPECT_EQ(titleIs(ended), ended);
    const TableCells table(example.picture([](const Image& image) { return rowsOf(image) == 4; }));
    ASSERT_EQ(table.rows(), 4u);
    // The number and the time; the text's column reaches past the window's edge.
    ASSERT_EQ(table.columns(), 2u);
    for (std::size_t row = 0; row < table.rows(); ++row) EXPECT_EQ(table.textPattern(row), "11") << "row " << row;

    EXPECT_EQ(example.close(), 0) << example.standardError();
}

TEST(LiveLog, FollowsTheEndUntilARowIsSelectedAndAgainFromEnd) {
    Feed feed;
    VirtualDisplay display;
    ViewerRun example(display, {"cat", feed.path()});
    const auto titleIs = [&](const std::string& expected) { return titleOnceItIs(display, example.window(), expected); };

    feed.write(numbered(1, 1));
    const TableCells first(example.picture([](const Image& image) { return rowsOf(image) == 1; }));
    ASSERT_EQ(first.rows(), 1u);
    const std::vector<std::uint32_t> lineOne = first.cell(0, 0);

    // The top row shows another number once the table has followed 200 lines.
    feed.write(numbered(2, 200));
    EXPECT_EQ(titleIs(title(200, "following the end")), title(200, "following the end"));
    const TableCells followed(example.picture([&](const Image& image) {
        const TableCells table(image);
        return table.rows() > 1 && table.cell(0, 0) != lineOne;
    }));
    ASSERT_GT(followed.rows(), 1u);
    EXPECT_NE(followed.cell(0, 0), lineOne) << "the table did not follow the end";

    // Home selects the first line: the table holds still, and so does the selection.
    example.pressKeys("Home");
    EXPECT_EQ(titleIs(title(200, "held at line 1")), title(200, "held at line 1"));
    feed.write(numbered(201, 300));
    EXPECT_EQ(titleIs(title(300, "held at line 1")), title(300, "held at line 1"));
    example.pressKeys("End");
    EXPECT_EQ(titleIs(title(300, "following the end")), title(300, "following the end"));
    feed.write(numbered(301, 310));
    EXPECT_EQ(titleIs(title(310, "following the end")), title(310, "following the end"));

    EXPECT_EQ(example.close(), 0) << example.standardError();
}

TEST(LiveLog, SaysWhyItCannotShowTheCommandAndEndsWithAnErrorStatus) {
    struct Case {
        const char* shows;
        std::vector<std::string> arguments;
        bool onTheDisplay;
        std::string message;
        int status;
    };
    const Case cases[] = {
        {"no command", {}, true, "usage: live-log COMMAND [ARGUMENT...]\n", 2},
        {"a command that is not there", {"no-such-command-anywhere"}, true,
         "live-log: cannot run 'no-such-command-anywhere': No such file or directory\n", 1},
        {"no display", {"true"}, false, "live-log: cannot open a display: no display is named (DISPLAY is not set)\n", 1},
    };
    VirtualDisplay display;
    for (const Case& c : cases) {
        char errorPath[] = "/tmp/live-log-stderr-XXXXXX";
        ::close(::mkstemp(errorPath));
        std::vector<std::string> arguments{QUENDA_PATH};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        ChildProcess example(arguments, {.environment = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", c.onTheDisplay ? display.name() : ""}},
                                         .standardError = errorPath});
        const std::optional<int> status = example.waitForExit(std::chrono::seconds(30));
        const std::string errors = readFile(errorPath);
        std::remove(errorPath);
        EXPECT_EQ(status, c.status) << c.shows << " (a signal shows as its negative number)";
        // Once there is a display, Qt may have notes of its own before.
        EXPECT_TRUE(errors.ends_with(c.message)) << c.shows << ": " << errors;
    }
}

}  // namespace
