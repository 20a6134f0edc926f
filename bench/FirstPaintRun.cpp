/*
 * Spawns the program with a pipe as its standard output, waits for the line the probe prints
 * there, and subtracts the start time from the time in that line. Both times are CLOCK_MONOTONIC
 * readings, which processes on one machine share, so a delay in reading the pipe does not count. A
 * child that was spawned is killed and reaped before the result is worked out, whatever it wrote.
 */
#include "FirstPaintRun.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

extern char** environ;

namespace {

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

std::vector<std::string> childEnvironment(const std::string& probe, std::vector<std::string> given) {
    given.push_back("LD_PRELOAD=" + probe);
    // Compares up to and including the '=': a given DISPLAY=:5 replaces an inherited DISPLAY=:0
    // but leaves DISPLAY_X=1 alone.
    auto isGiven = [&given](const char* variable) {
        for (const std::string& set : given)
            if (std::strncmp(variable, set.c_str(), set.find('=') + 1) == 0) return true;
        return false;
    };
    for (char** variable = environ; *variable; ++variable)
        if (!isGiven(*variable)) given.emplace_back(*variable);
    return given;
}

// The result borrows from strings, which must stay unchanged until the spawn.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// The first line the child writes, up to two minutes after it started.
std::string firstLine(int from) {
    std::string line;
    const long long deadline = monotonicNanoseconds() + 120'000'000'000LL;
    char c;
    while (line.find('\n') == std::string::npos) {
        pollfd waiting{from, POLLIN, 0};
        // Worked out anew for each byte, so the two minutes bound the whole line.
        const long long left = (deadline - monotonicNanoseconds()) / 1'000'000;
        if (left <= 0 || ::poll(&waiting, 1, int(left)) <= 0 || ::read(from, &c, 1) != 1) break;
        line += c;
    }
    return line;
}

}  // namespace

std::optional<double> secondsToFirstPaint(const std::vector<std::string>& command, const std::string& probe,
                                          const std::vector<std::string>& environment) {
    int output[2];
    // Close-on-exec keeps the pipe's own descriptors out of the program; the copy made on its
    // standard output stays open.
    if (::pipe2(output, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> arguments = command;
    std::vector<std::string> variables = childEnvironment(probe, environment);
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(variables);

    pid_t child = -1;
    const long long startedAt = monotonicNanoseconds();
    // argv[0] must be a path, since posix_spawn does not search PATH.
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    // The parent's write end is closed next; otherwise a child that ends silently would give no
    // end of file, and firstLine would wait out its deadline.
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(output[0]);
        return std::nullopt;
    }

    const std::string line = firstLine(output[0]);
    ::close(output[0]);
    ::kill(child, SIGKILL);  // harmless once it has ended itself; ends one that hangs
    ::waitpid(child, nullptr, 0);

    constexpr const char prefix[] = "first-paint ";
    if (line.rfind(prefix, 0) != 0) return std::nullopt;
    const long long paintedAt = std::atoll(line.c_str() + sizeof prefix - 1);
    // A start at 5'000'000'000 and a paint at 5'250'000'000 give 0.25.
    return double(paintedAt - startedAt) / 1e9;
}
