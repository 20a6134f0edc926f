/*
 * Saves the terminal's modes and puts files in memory in place of standard output and error while
 * the screen is up; exit or an ending signal undoes both through restoreTerminal. screenComingUp
 * goes first, then screenUp supplies the bytes that restoreTerminal writes, and screenDown, for an
 * orderly close, only lets the held output go. The state lies in plain globals and fixed buffers
 * because signal handlers read it and cannot allocate.
 */
#include "terminal/TerminalGuard.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <fcntl.h>
#include <sys/mman.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Everything a signal handler reads is set before the handlers can run.
volatile std::sig_atomic_t up = 0;
int terminalFd = -1;
char restoring[512];
std::size_t restoringLength = 0;
termios modes{};
bool haveModes = false;
int resizePipe[2] = {-1, -1};

// The program's own output and error while the screen is up.
struct HeldOutput {
    int fd;          // 1 or 2
    int saved = -1;  // where it went before
    int held = -1;   // a file in memory that takes it meanwhile
};
HeldOutput outputs[] = {{STDOUT_FILENO}, {STDERR_FILENO}};

constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction previous[sizeof(endingSignals) / sizeof(endingSignals[0])];
bool installed = false;

void writeAll(int fd, const char* bytes, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(fd, bytes, length);
        if (written <= 0) return;
        bytes += written;
        length -= std::size_t(written);
    }
}

// Async-signal-safe: only system calls.
void letOutputGo() {
    for (HeldOutput& output : outputs) {
        if (output.held < 0) continue;
        ::dup2(output.saved, output.fd);
        char buffer[4096];
        // Reads by explicit offset from 0, because the file's own offset stands after what the
        // program wrote, where a plain read would find nothing.
        for (off_t at = 0;;) {
            const ssize_t got = ::pread(output.held, buffer, sizeof buffer, at);
            if (got <= 0) break;
            writeAll(output.fd, buffer, std::size_t(got));
            at += got;
        }
        ::close(output.held);
        ::close(output.saved);
        output.held = output.saved = -1;
    }
}

// Async-signal-safe too.
void restoreTerminal() {
    if (!up) return;
    // Cleared before the work, so that the exit handler, or a second signal meanwhile, does not
    // restore again.
    up = 0;
    if (terminalFd >= 0) writeAll(terminalFd, restoring, restoringLength);
    if (haveModes) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &modes);
    // Last, so that the held text lands on the restored screen and not on the one being left.
    letOutputGo();
}

void onEndingSignal(int signal) {
    const int saved = errno;
    restoreTerminal();
    for (std::size_t i = 0; i < std::size(endingSignals); ++i)
        if (endingSignals[i] == signal) ::sigaction(signal, &previous[i], nullptr);
    // Delivered once this returns, with what it did before; a fault comes back by itself.
    ::raise(signal);
    errno = saved;
}

void onResize(int) {
    const int saved = errno;
    const char note = 'r';
    [[maybe_unused]] const ssize_t written = ::write(resizePipe[1], &note, 1);
    errno = saved;
}

void atExit() { restoreTerminal(); }

void installOnce() {
    if (installed) return;
    installed = true;
    // Non-blocking, so that the resize handler cannot hang on a full pipe; a note lost then does
    // not matter, as the pipe is readable already. On failure both ends are -1, which poll
    // ignores.
    if (::pipe2(resizePipe, O_CLOEXEC | O_NONBLOCK) != 0) resizePipe[0] = resizePipe[1] = -1;
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = onEndingSignal;
    // A signal the program was started to ignore (by nohup, say) stays ignored.
    for (std::size_t i = 0; i < std::size(endingSignals); ++i)
        if (::sigaction(endingSignals[i], nullptr, &previous[i]) == 0 && previous[i].sa_handler != SIG_IGN)
            ::sigaction(endingSignals[i], &action, nullptr);
    action.sa_handler = onResize;
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGWINCH, &action, nullptr);
    std::atexit(atExit);
}

void holdOutput() {
    // Text buffered before the swap belongs to the real output, so it is flushed before the
    // descriptors change.
    std::fflush(stdout);
    std::fflush(stderr);
    for (HeldOutput& output : outputs) {
        output.held = ::memfd_create("held-output", MFD_CLOEXEC);
        if (output.held < 0) continue;
        // The copy gets a number of 3 or more, so it cannot land on a standard stream's number.
        output.saved = ::fcntl(output.fd, F_DUPFD_CLOEXEC, 3);
        ::dup2(output.held, output.fd);
    }
}

}  // namespace

namespace terminalGuard {

void screenComingUp() {
    installOnce();
    haveModes = ::tcgetattr(STDIN_FILENO, &modes) == 0;
    holdOutput();
    // Set last, once the modes and held files are in place. Until the first screenUp, terminalFd
    // is -1 and a restore skips the bytes for the screen.
    up = 1;
}

void screenUp(int terminal, std::string restoringBytes) {
    terminalFd = terminal;
    restoringLength = std::min(restoringBytes.size(), sizeof restoring);
    std::memcpy(restoring, restoringBytes.data(), restoringLength);
}

void screenDown() {
    // What stdio still buffers must reach the files in memory before they are copied out, or it
    // would come after later text or be missed here.
    std::fflush(stdout);
    std::fflush(stderr);
    up = 0;
    letOutputGo();
}

int savedOutput() { return outputs[0].saved >= 0 ? outputs[0].saved : STDOUT_FILENO; }

int resizes() { return resizePipe[0]; }

}  // namespace terminalGuard
