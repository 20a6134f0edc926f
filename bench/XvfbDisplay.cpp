/*
 * Starts Xvfb, which picks a free display number itself and reports it through a pipe; the
 * constructor waits for that number and makes the name from it. If none comes it kills and reaps
 * the server before throwing, since no destructor runs for an object that was not built.
 */
#include "XvfbDisplay.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

extern char** environ;

namespace {

// Xvfb writes its display number to this descriptor once it accepts connections.
constexpr int numberDescriptor = 3;

// Reads up to the newline, so "99\n" gives "99". The thirty seconds apply to each byte, not to the
// whole number. An empty answer stands for failure, including the end of the pipe when the server
// exits early.
std::string readDisplayNumber(int from) {
    std::string number;
    for (char c;;) {
        pollfd ready{from, POLLIN, 0};
        if (::poll(&ready, 1, 30'000) != 1 || ::read(from, &c, 1) != 1) return {};
        if (c == '\n') return number;
        number += c;
    }
}

}  // namespace

XvfbDisplay::XvfbDisplay() {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for Xvfb");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 lacks the close-on-exec flag, so it survives into the server while the
    // pipe's own ends do not.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], numberDescriptor);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> arguments = {"Xvfb", "-displayfd", std::to_string(numberDescriptor), "-screen", "0",
                                          "1280x1024x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    const std::string number = spawned == 0 ? readDisplayNumber(pipe[0]) : std::string();
    ::close(pipe[0]);
    if (number.empty()) {
        if (spawned == 0) {
            ::kill(server_, SIGKILL);
            ::waitpid(server_, nullptr, 0);
        }
        throw std::runtime_error("cannot start Xvfb");
    }
    name_ = ":" + number;
}

XvfbDisplay::~XvfbDisplay() {
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
}
