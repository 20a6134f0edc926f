// The terminal backend on the terminal of standard input and output.
#include "terminal/CursesScreen.hpp"
#include "terminal/TerminalBackend.hpp"
#include "terminal/TerminalDesktop.hpp"

#include <platform/IDisplayUnavailable.hpp>

#include <memory>

#include <unistd.h>

bool onTerminal() { return ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO); }

// The pointer is set only once the device and the backend exist, so a call that throws leaves it
// null and a later call tries again. After a success the terminal is not checked again.
Backend& startTerminalBackend() {
    static TerminalBackend* started = nullptr;
    if (started) return *started;
    if (!onTerminal()) throw IDisplayUnavailable("cannot use the terminal: standard input and output are not a terminal");
    TerminalDesktop::get().useDevice(std::make_unique<CursesScreen>());
    static TerminalBackend backend;
    started = &backend;
    return backend;
}
