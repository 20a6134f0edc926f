#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// A program started by a test. Ended (SIGTERM, then SIGKILL) and reaped when
// the object goes, so a failing test leaves nothing running.
class ChildProcess {
public:
    struct Options {
        std::map<std::string, std::string> environment;  // set on top of the test's own
        std::string standardOutput = "/dev/null";          // file that takes it
        std::string standardError = "/dev/null";
        int inheritedDescriptor = -1;                      // kept open in the child
    };

    ChildProcess(const std::vector<std::string>& arguments, const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const noexcept { return pid_; }
    bool isRunning();

    // The exit status once the program has ended, waiting at most `limit`;
    // none when it is still running (or ended by a signal: -signal).
    std::optional<int> waitForExit(std::chrono::milliseconds limit);

private:
    bool reap(int options);

    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Runs a short command to its end (at most 30 s) and answers its exit status
// and what it printed.
struct CommandResult {
    int status = -1;
    std::string output;
};
CommandResult runCommand(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment);

std::string readFile(const std::string& path);
