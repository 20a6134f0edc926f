/*
 * Starts programs with `posix_spawnp`, waits for them by polling, and collects their exit status
 * and output. The constructor starts the child with its output sent to files. Every later question
 * about it goes through `reap`, the one place that calls `waitpid`, which remembers the status.
 * `runCommand` combines these steps: a scratch file, a child writing to it, and `readFile` once
 * the child is gone.
 */
#include "ChildProcess.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this.
extern char** environ;

namespace {

std::vector<std::string> environmentWith(const std::map<std::string, std::string>& overrides) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // An overridden name is dropped from the inherited entries, since with two entries of one
        // name it is not defined which the child would see.
        if (!overrides.contains(text.substr(0, text.find('=')))) result.push_back(text);
    }
    for (const auto& [name, value] : overrides) result.push_back(name + "=" + value);
    return result;
}

// The pointers lead into the strings themselves, so these must outlive the call and stay
// unchanged. The null pointer marks the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const Options& options) {
    std::vector<std::string> argv = arguments;
    std::vector<std::string> envp = environmentWith(options.environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that reads its input meets the end of file at once and cannot wait for a terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, options.standardOutput.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, options.standardError.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Descriptors are inherited unless close-on-exec; only the one asked for is wanted.
    if (options.inheritedDescriptor >= 0) {
        const int flags = ::fcntl(options.inheritedDescriptor, F_GETFD);
        ::fcntl(options.inheritedDescriptor, F_SETFD, flags & ~FD_CLOEXEC);
    }
    // A name without a slash is looked up in PATH. The error is the return value, not errno.
    const int failure = posix_spawnp(&pid_, argv[0].c_str(), &actions, nullptr, pointersTo(argv).data(),
                                     pointersTo(envp).data());
    // Released before the check, so that a failed start frees them too.
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("cannot start " + argv[0]);
}

ChildProcess::~ChildProcess() {
    // This also reaps a child that has already ended, so no signal goes to a process id that may
    // be in use again.
    if (!isRunning()) return;
    ::kill(pid_, SIGTERM);
    if (waitForExit(std::chrono::seconds(10))) return;
    ::kill(pid_, SIGKILL);
    // SIGKILL cannot be caught, so this waits without a limit.
    reap(0);
}

bool ChildProcess::reap(int options) {
    // A child can be reaped only once; a second `waitpid` would fail.
    if (status_) return true;
    int status = 0;
    pid_t got;
    do {
        got = ::waitpid(pid_, &status, options);
    } while (got < 0 && errno == EINTR);
    // With WNOHANG, 0 means that the child is still running.
    if (got != pid_) return false;
    // Exit code 3 gives 3, and an end by SIGTERM gives -15.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return true;
}

bool ChildProcess::isRunning() { return !reap(WNOHANG); }

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!reap(WNOHANG)) {
        // The child is checked before the clock, so even a limit of 0 looks once.
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status_;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // A file that cannot be opened gives the same empty string as an empty one.
    bytes << in.rdbuf();
    return bytes.str();
}

CommandResult runCommand(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment) {
    // An array, because `mkstemp` writes the name it chose over the X's.
    char outputPath[] = "/tmp/quenda-e2e-command-XXXXXX";
    const int fd = ::mkstemp(outputPath);
    if (fd < 0) throw std::runtime_error("cannot make a scratch file");
    ::close(fd);
    CommandResult result;
    {
        ChildProcess command(arguments, {.environment = environment, .standardOutput = outputPath});
        // After 30 seconds the status is -1, and leaving this block ends the command before its
        // output is read.
        result.status = command.waitForExit(std::chrono::seconds(30)).value_or(-1);
    }
    result.output = readFile(outputPath);
    ::unlink(outputPath);
    return result;
}
