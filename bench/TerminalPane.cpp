/*
 * Runs one command at a time in a detached tmux session on a server of its own and times what it
 * writes. start() ends the run before, holds the new command at one FIFO, the gate, until tmux has
 * been told to pipe the pane into a second FIFO, and then takes the time. burstFrom() drains that
 * second FIFO, counting from the moment that start() or press() returned. An open output_ marks a
 * run that stop() still has to clean up.
 */
#include "TerminalPane.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace {

// Runs tmux with arguments and waits for it; true when it succeeded.
bool tmux(const std::string& socket, std::vector<std::string> arguments) {
    // The socket name keeps this server apart from the user's own, and the empty configuration
    // keeps their settings out of the figures.
    arguments.insert(arguments.begin(), {"tmux", "-u", "-L", socket, "-f", "/dev/null"});
    std::vector<char*> argv;
    // The pointers reach into the strings of arguments, which must not change until the spawn is
    // done.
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

std::string shellQuoted(const std::string& text) {
    std::string result = "'";
    // A quote closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

}  // namespace

TerminalPane::TerminalPane(int columns, int rows)
    : socket_("torvanel-terminal-bench-" + std::to_string(::getpid())), columns_(columns), rows_(rows) {
    std::string pattern = (std::filesystem::temp_directory_path() / "torvanel-pane-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's, so pattern holds the real folder afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no folder for the pane's FIFOs");
    folder_ = pattern;
}

TerminalPane::~TerminalPane() {
    stop();
    tmux(socket_, {"kill-server"});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::optional<TerminalPane::Clock::time_point> TerminalPane::start(const std::string& command) {
    stop();
    const std::string run = std::to_string(runs_++);
    const std::string gate = folder_ + "/gate" + run, output = folder_ + "/output" + run;
    if (::mkfifo(gate.c_str(), 0600) != 0 || ::mkfifo(output.c_str(), 0600) != 0) return std::nullopt;
    session_ = "run" + run;
    // Without O_NONBLOCK this open would wait for a writer, and the cat that writes is only asked
    // for below.
    output_ = ::open(output.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // The shell stays at the gate until a line arrives, then exec puts the command in its place.
    const std::string gated = "read _ < " + shellQuoted(gate) + "; exec " + command;
    if (output_ < 0 ||
        !tmux(socket_, {"new-session", "-d", "-s", session_, "-x", std::to_string(columns_), "-y", std::to_string(rows_), "sh -c " + shellQuoted(gated)}) ||
        !tmux(socket_, {"pipe-pane", "-O", "-t", session_, "exec cat > " + shellQuoted(output)}))
        return std::nullopt;
    int opened = -1;
    // Opening a FIFO for writing without blocking fails until it has a reader, so success means
    // the pane's shell has reached its gate. The tries span at least ten seconds.
    for (int tries = 0; opened < 0 && tries < 10'000; ++tries) {
        opened = ::open(gate.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (opened < 0) ::usleep(1000);
    }
    const Clock::time_point startedAt = Clock::now();
    const bool started = opened >= 0 && ::write(opened, "\n", 1) == 1;
    if (opened >= 0) ::close(opened);
    ::unlink(gate.c_str());
    if (!started) return std::nullopt;
    return startedAt;
}

TerminalPane::Clock::time_point TerminalPane::press(const std::string& keys) {
    const Clock::time_point at = Clock::now();
    tmux(socket_, {"send-keys", "-t", session_, keys});
    return at;
}

std::optional<TerminalPane::Burst> TerminalPane::burstFrom(Clock::time_point from, std::chrono::milliseconds quiet) {
    Burst burst;
    std::optional<Clock::time_point> last;
    char block[65536];
    while (true) {
        const Clock::time_point now = Clock::now();
        // Each read moves the deadline: with quiet at 300 ms and the last bytes at 2.0 s, the
        // burst ends at 2.3 s. Before the first byte the limit is a minute after from.
        const auto wait = last ? *last + quiet - now : from + std::chrono::minutes(1) - now;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
        if (left <= 0) break;
        pollfd ready{output_, POLLIN, 0};
        // A timeout or an interrupted poll goes back to the top, where the time left is worked out
        // anew.
        if (::poll(&ready, 1, int(left)) <= 0) continue;
        const ssize_t got = ::read(output_, block, sizeof block);
        if (got > 0) {
            last = Clock::now();
            burst.bytes += std::size_t(got);
        } else {
            ::usleep(100);  // the pipe's writer has not come yet, or is gone
        }
    }
    if (!last) return std::nullopt;
    // Measured to the last read, so the quiet wait that ended the loop is not counted.
    burst.seconds = std::chrono::duration<double>(*last - from).count();
    return burst;
}

std::string TerminalPane::capture() {
    const std::string command = "tmux -u -L " + shellQuoted(socket_) + " capture-pane -p -e -t " + shellQuoted(session_);
    std::string text;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char block[4096];
        while (const std::size_t got = std::fread(block, 1, sizeof block, pipe)) text.append(block, got);
        ::pclose(pipe);
    }
    return text;
}

void TerminalPane::stop() {
    // Makes a second call harmless; start() and the destructor both call this whether or not a run
    // is open.
    if (output_ < 0) return;
    tmux(socket_, {"kill-session", "-t", session_});
    ::close(output_);
    output_ = -1;
    // Only now: the pane's cat may open it as late as it likes.
    ::unlink((folder_ + "/output" + std::to_string(runs_ - 1)).c_str());
}
