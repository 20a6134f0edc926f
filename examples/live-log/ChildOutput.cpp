/*
 * Runs a command with its output and errors sent into one pipe, whose reading end is kept without
 * blocking. ending() polls for the exit and remembers the answer, and the destructor relies on it
 * to signal only a child that has not been reaped.
 */
#include "ChildOutput.hpp"

#include <cerrno>
#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::system_error cannotRun(int error, const std::string& name) {
    return std::system_error(error, std::generic_category(), "cannot run '" + name + "'");
}

std::string describe(int status) {
    if (WIFSIGNALED(status)) return "was ended by signal " + std::to_string(WTERMSIG(status));
    return "exited with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

ChildOutput::ChildOutput(const std::vector<std::string>& command) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw cannotRun(errno, command.at(0));
    std::vector<char*> arguments;
    // posix_spawnp takes non-const pointers but does not change the strings.
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Both streams share one pipe, so their bytes arrive in the order written.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    // spawnp answers why the command could not be run, exec's failure included.
    const int failed = ::posix_spawnp(&pid_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (failed) {
        ::close(ends[0]);
        throw cannotRun(failed, command[0]);
    }
    pipe_ = ends[0];
    // Read only as much as is there: the window must never wait for the command.
    ::fcntl(pipe_, F_SETFL, ::fcntl(pipe_, F_GETFL) | O_NONBLOCK);
}

ChildOutput::~ChildOutput() {
    // Closed before the wait, so a command stuck writing to a full pipe is released.
    closePipe();
    if (ending()) return;
    ::kill(pid_, SIGTERM);
    int status;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
}

void ChildOutput::closePipe() {
    if (pipe_ < 0) return;
    ::close(pipe_);
    pipe_ = -1;
}

std::optional<std::string> ChildOutput::ending() {
    int status;
    // WNOHANG gives 0 while the command runs, leaving ending_ empty. A child can be reaped only
    // once, so the description is kept for later calls.
    if (!ending_ && ::waitpid(pid_, &status, WNOHANG) == pid_) ending_ = describe(status);
    return ending_;
}
