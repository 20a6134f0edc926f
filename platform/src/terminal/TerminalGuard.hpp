#pragma once

#include <string>

// Gives the terminal back as it was found on every way out of the program
// while the screen is up: a normal exit, a signal that ends the program
// (SIGINT, SIGTERM, SIGHUP, SIGQUIT) or a crash (SIGSEGV, SIGBUS, SIGFPE,
// SIGILL, SIGABRT, as an uncaught exception ends in). A signal's handler
// restores the terminal and then lets the signal do what it did before.
// While the screen is up, what the program writes to standard output and
// standard error is held, and written out once the terminal is restored,
// so nothing but the screen reaches the terminal meanwhile.
namespace terminalGuard {

// Before the screen comes up: holds the program's output, and takes note of
// the terminal's modes on standard input.
void screenComingUp();
// Once it is up: what puts the terminal back (leaving the alternate screen,
// showing the cursor), written to the terminal's file descriptor.
void screenUp(int terminal, std::string restoring);
// The screen was put away in order: the held output is written out.
void screenDown();
// Where standard output went before it was held: the terminal.
int savedOutput();
// A file descriptor that becomes readable when the terminal's size changes.
int resizes();

}  // namespace terminalGuard
