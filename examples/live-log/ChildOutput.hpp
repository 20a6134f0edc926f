#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// A command run with its standard output and error into a pipe, which the
// program reads without blocking, and its input from /dev/null. The command
// is ended (SIGTERM) and reaped when the object goes, should it still run.
class ChildOutput {
public:
    // Throws std::system_error saying why when the command cannot be run.
    explicit ChildOutput(const std::vector<std::string>& command);
    ~ChildOutput();
    ChildOutput(const ChildOutput&) = delete;
    ChildOutput& operator=(const ChildOutput&) = delete;

    // The pipe's end to read from; -1 once closed.
    int descriptor() const noexcept { return pipe_; }
    void closePipe();

    // How the command ended, once it has: "exited with status 0", "was ended
    // by signal 15"; none while it runs.
    std::optional<std::string> ending();

private:
    pid_t pid_ = -1;
    int pipe_ = -1;
    std::optional<std::string> ending_;
};
