// The viewer where there is no display to show its window on: one clear line
// for each thing that went wrong, the file's first, and status 1, never a
// core dump.
#include "ChildProcess.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* shows;
    std::vector<std::string> arguments;
    std::string display;
    std::string expected;
};

TEST(NoDisplay, TheViewerSaysWhyAndEndsWithStatusOne) {
    // The message for the file comes before the one for the display, so cases with both join them
    // in that order.
    const std::string noDisplay = "quenda: cannot open a display: no display is named (DISPLAY is not set)\n";
    const std::string silentDisplay = "quenda: cannot open a display: the display ':9731' does not answer\n";
    const Case cases[] = {
        {"a readable file", {"/etc/hostname"}, "", noDisplay},
        {"a file that is not there", {"/nonexistent/table"}, "", "quenda: cannot read '/nonexistent/table': No such file or directory\n" + noDisplay},
        {"no file named", {}, "", "quenda: no file named; usage: quenda FILE\n" + noDisplay},
        {"a display that does not answer", {"/nonexistent/table"}, ":9731",
         "quenda: cannot read '/nonexistent/table': No such file or directory\n" + silentDisplay},
    };
    for (const Case& c : cases) {
        std::vector<std::string> command{QUENDA_PATH};
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        // mkstemp writes the name it chose over the X's, so the array must be writable and start
        // afresh for each case. The open descriptor is not needed, as the viewer is given the
        // path.
        char errorPath[] = "/tmp/quenda-no-display-XXXXXX";
        ::close(::mkstemp(errorPath));
        ChildProcess viewer(command, {.environment = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", c.display}},
                                      .standardError = errorPath});
        // A viewer still running after 30 seconds gives no status, which is unequal to 1 and fails
        // the check below. The file is read only after this wait, so that it holds all that the
        // viewer wrote.
        const std::optional<int> status = viewer.waitForExit(std::chrono::seconds(30));
        const std::string errors = readFile(errorPath);
        ::unlink(errorPath);
        EXPECT_EQ(status, 1) << c.shows << " (a signal shows as its negative number)";
        // The whole text is compared, so an extra line or another order of the lines fails too.
        EXPECT_EQ(errors, c.expected) << c.shows;
    }
}

}  // namespace
