// The screen on a real terminal, a pseudo-terminal here: it comes up on the
// alternate screen, and whatever way it goes, the terminal is restored
// before anything the program wrote meanwhile comes out.
#include "terminal/CursesScreen.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the screen in a child process on a pseudo-terminal and judges it from outside, by the bytes
// the terminal got and by how the child ended. The child is needed because several endings kill
// the process, and because the screen takes over standard input and output. In the parent, the
// order of the bytes tells whether the terminal was restored before the held messages came out.
// The test of a vanished terminal forks by itself, since it must close the terminal while the
// child still runs.
struct Ending {
    std::string written;  // everything the terminal got
    int status = 0;
};

// Runs body in a child whose standard input, output and error are a new
// terminal of 80 by 24 cells, and reads the terminal until the child ends.
Ending onTerminal(const std::function<void()>& body) {
    int master = -1;
    winsize size{24, 80, 0, 0};
    const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
    if (child == 0) {
        ::setenv("TERM", "xterm-256color", 1);
        body();
        // Ends the child without exit handlers, so it never returns into the test program it was
        // forked from.
        std::_Exit(0);
    }
    Ending ending;
    char block[4096];
    // Reading goes on while the child runs, as a full terminal buffer would block it. Once the
    // child's side is closed, read() gives 0 or, on Linux, an error, and both end the loop; only
    // then is the child waited for.
    for (ssize_t got; (got = ::read(master, block, sizeof block)) > 0;) ending.written.append(block, std::size_t(got));
    ::waitpid(child, &ending.status, 0);
    ::close(master);
    return ending;
}

void showAScreen(CursesScreen& screen) {
    CellGrid grid(screen.columns(), screen.rows());
    const std::string text = "TABLE";
    // One letter to a cell, side by side, so that "TABLE" can be found as one piece in the output.
    for (std::size_t i = 0; i < text.size(); ++i) grid.put(int(i), 0, text.substr(i, 1), 1, 0);
    screen.show(grid);
}

// What xterm understands as the way back to the normal screen; it fits the TERM the child sets.
constexpr const char* leaveAlternateScreen = "\033[?1049l";

struct WayOut {
    const char* shows;
    std::function<void(CursesScreen&)> leave;
    bool bySignal;
    // Read only when bySignal is true.
    int signal;
    friend void PrintTo(const WayOut& w, std::ostream* out) { *out << w.shows; }
};

class WayOutOfTheScreen : public testing::TestWithParam<WayOut> {};

TEST_P(WayOutOfTheScreen, RestoresTheTerminalBeforeTheHeldMessage) {
    const Ending ending = onTerminal([] {
        CursesScreen screen;
        showAScreen(screen);
        // stderr is not buffered, so without being held this would reach the terminal at once, in
        // the middle of the screen.
        std::fputs("a message meanwhile\n", stderr);
        std::fputs("some output meanwhile\n", stdout);
        GetParam().leave(screen);
    });
    const std::string& out = ending.written;
    // The last time the alternate screen is left counts: the messages must come after that one.
    const std::size_t table = out.find("TABLE"), left = out.rfind(leaveAlternateScreen);
    ASSERT_NE(table, std::string::npos) << out;
    ASSERT_NE(left, std::string::npos) << "the alternate screen was not left";
    EXPECT_LT(table, left);
    EXPECT_GT(out.find("a message meanwhile"), left) << "the message came while the screen was up";
    EXPECT_GT(out.find("some output meanwhile"), left);
    // Restoring the terminal must not swallow the signal: whoever waits for the program still has
    // to see that this signal ended it.
    if (GetParam().bySignal) {
        ASSERT_TRUE(WIFSIGNALED(ending.status)) << ending.status;
        EXPECT_EQ(WTERMSIG(ending.status), GetParam().signal);
    } else {
        EXPECT_TRUE(WIFEXITED(ending.status)) << ending.status;
    }
}

// Only the first way returns from the body and so destroys the screen object. std::exit() does not
// destroy local objects, and neither does a signal or abort(), so in those cases the terminal must
// be restored without the destructor.
INSTANTIATE_TEST_SUITE_P(
    Ways, WayOutOfTheScreen,
    testing::Values(WayOut{"Released", [](CursesScreen& s) { s.release(); }, false, 0},
                    WayOut{"ExitWhileUp", [](CursesScreen&) { std::exit(3); }, false, 0},
                    WayOut{"Terminated", [](CursesScreen&) { ::raise(SIGTERM); }, true, SIGTERM},
                    WayOut{"HungUp", [](CursesScreen&) { ::raise(SIGHUP); }, true, SIGHUP},
                    WayOut{"Aborted", [](CursesScreen&) { std::abort(); }, true, SIGABRT}),
    [](const auto& info) { return std::string(info.param.shows); });

// The fault it catches: a viewer whose terminal went away without hanging it
// up (it ignores SIGHUP) waited for input again and again, at once each time.
TEST(CursesScreen, ATerminalThatIsGoneEndsTheWait) {
    int master = -1;
    winsize size{24, 80, 0, 0};
    const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
    if (child == 0) {
        ::setenv("TERM", "xterm-256color", 1);
        // Otherwise the hang-up that comes with closing the master would end the child, and the
        // wait would never be tested.
        std::signal(SIGHUP, SIG_IGN);
        CursesScreen screen;
        showAScreen(screen);
        struct Ignored final : ScreenInput {
            void keyCame(const KeyInput&) override {}
            void pressCame(int, int, PointerButton, unsigned) override {}
            void wheelCame(int, int, int, unsigned) override {}
            void screenResized() override {}
        } ignored;
        // Ends only when takeInput() answers false.
        while (screen.takeInput(ignored, TerminalWaits::get(), true)) {
        }
        // A status of its own, which tells the parent that the loop came to its end.
        std::_Exit(7);
    }
    std::string written;
    char block[4096];
    // The terminal may go only once the screen is up, so the parent first waits for the table.
    while (written.find("TABLE") == std::string::npos) {
        const ssize_t got = ::read(master, block, sizeof block);
        ASSERT_GT(got, 0);
        written.append(block, std::size_t(got));
    }
    ::close(master);
    int status = 0;
    pid_t ended = 0;
    // At most 500 waits of 10 ms, about 5 seconds; with WNOHANG, waitpid() gives 0 while the child
    // still runs.
    for (int tries = 0; tries < 500 && ended == 0; ++tries) {
        ended = ::waitpid(child, &status, WNOHANG);
        if (ended == 0) ::usleep(10'000);
    }
    // A child still in its loop is killed and collected before the test fails, so that it does not
    // run on.
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the screen went on waiting for a terminal that is gone";
    }
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 7);
}

TEST(CursesScreen, ATerminalThatCannotPlaceItsCursorIsRefused) {
    // The body sets TERM after onTerminal() did and before the screen is made, so "dumb" is what
    // counts.
    const Ending ending = onTerminal([] {
        ::setenv("TERM", "dumb", 1);
        try {
            CursesScreen screen;
        } catch (const std::exception& refused) {
            std::fputs(refused.what(), stderr);
            // Tells a refusal from a screen that came up, after which the child would end with 0.
            std::_Exit(7);
        }
    });
    EXPECT_EQ(WEXITSTATUS(ending.status), 7);
    EXPECT_NE(ending.written.find("cannot use the terminal: the terminal 'dumb' cannot place its cursor"), std::string::npos)
        << ending.written;
    // No escape sequence at all: the refusal has to come before the first output.
    EXPECT_EQ(ending.written.find("\033["), std::string::npos) << "something was drawn";
}

}  // namespace
