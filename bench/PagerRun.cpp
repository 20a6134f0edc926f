/*
 * Times how long less takes to draw its first screen of a file, inside a detached tmux session.
 * Each run makes two FIFOs: one holds the pane's shell back until the clock starts, the other
 * brings the pane's output here to be searched for the prompt. All runs of an object share one
 * tmux server and one folder, which the destructor ends and removes, and a running number keeps
 * their sessions and FIFOs apart.
 */
#include "PagerRun.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Runs tmux with arguments and waits for it; true when it succeeded.
bool tmux(const std::string& socket, std::vector<std::string> arguments) {
    // The socket name selects a server apart from the user's own, and the empty configuration
    // keeps their tmux settings out.
    arguments.insert(arguments.begin(), {"tmux", "-L", socket, "-f", "/dev/null"});
    std::vector<char*> argv;
    // These pointers lead into the strings, so the arguments must not change from here until the
    // spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int spawned = posix_spawnp(&child, "tmux", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Single quotes for sh.
std::string quoted(const std::string& text) {
    std::string result = "'";
    // An inner quote closes the string, adds an escaped quote and opens it again: it's becomes
    // 'it'\''s'.
    for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

}  // namespace

PagerRun::PagerRun() : socket_("torvanel-bench-" + std::to_string(::getpid())) {
    std::string pattern = (std::filesystem::temp_directory_path() / "torvanel-pager-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no folder for the pager's FIFOs");
    folder_ = pattern;
}

PagerRun::~PagerRun() {
    tmux(socket_, {"kill-server"});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

// Gives no value when a FIFO, a tmux command or the gate fails, or when the prompt has not shown
// within a minute.
std::optional<double> PagerRun::secondsToFirstScreen(const std::string& path) {
    const std::string run = std::to_string(runs_++);
    const std::string gate = folder_ + "/gate" + run;
    const std::string output = folder_ + "/output" + run;
    if (::mkfifo(gate.c_str(), 0600) != 0 || ::mkfifo(output.c_str(), 0600) != 0) return std::nullopt;
    // The pane waits at the gate, then becomes less, with none of the
    // user's settings or input filters.
    const std::string command = "read _ < " + quoted(gate) + "; exec env -u LESSOPEN -u LESSCLOSE LESS= LESSKEY=/dev/null less -- " +
                                quoted(path);
    const std::string session = "pager" + run;
    std::optional<double> seconds;
    // Opened without blocking, as a plain open would wait for a writer, and the cat that writes
    // here is started further down.
    const int from = ::open(output.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // The path is quoted once inside the command, and the command again for sh -c. The output pipe
    // is attached while the shell is still held at the gate, so nothing less draws is missed.
    if (from >= 0 && tmux(socket_, {"new-session", "-d", "-s", session, "-x", "200", "-y", "50", "sh -c " + quoted(command)}) &&
        tmux(socket_, {"pipe-pane", "-O", "-t", session, "exec cat > " + quoted(output)})) {
        // Opened once the pane's shell waits at it, so that starting the
        // clock and opening the gate are all that come before less.
        int opened = -1;
        for (int tries = 0; opened < 0 && tries < 10'000; ++tries) {
            // Opening a FIFO this way fails until somebody has it open for reading, so success
            // shows that the shell has arrived. The tries span at least ten seconds before giving
            // up.
            opened = ::open(gate.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (opened < 0) ::usleep(1000);
        }
        const Clock::time_point startedAt = Clock::now();
        const bool started = opened >= 0 && ::write(opened, "\n", 1) == 1;
        if (opened >= 0) ::close(opened);
        // The prompt is the file's name in standout, ended by this.
        const std::string promptEnd = path + "\033[27m";
        std::string seen;
        char block[65536];
        // The whole output so far is searched, since the prompt's end may be split between two
        // reads.
        while (started && seen.find(promptEnd) == std::string::npos) {
            // The time left is worked out anew each round, so the minute bounds the whole wait and
            // not each poll.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(startedAt + std::chrono::minutes(1) - Clock::now());
            pollfd ready{from, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&ready, 1, int(left.count())) <= 0) break;
            const ssize_t got = ::read(from, block, sizeof block);
            if (got > 0) seen.append(block, std::size_t(got));
            else if (got == 0) ::usleep(100);  // the pipe's writer has not come yet
        }
        if (seen.find(promptEnd) != std::string::npos) seconds = std::chrono::duration<double>(Clock::now() - startedAt).count();
    }
    tmux(socket_, {"kill-session", "-t", session});
    if (from >= 0) ::close(from);
    ::unlink(gate.c_str());
    ::unlink(output.c_str());
    return seconds;
}
