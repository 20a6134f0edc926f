#pragma once

#include <chrono>
#include <optional>
#include <string>

// A program in a tmux pane of its own (a tmux server of the benchmark's
// own), what it writes read from the pane as it comes. A burst of output is
// taken as done once nothing more has come for a while: its time is that of
// its last byte. The server ends with the object.
class TerminalPane {
public:
    using Clock = std::chrono::steady_clock;

    // What a program wrote from a moment on until it fell quiet.
    struct Burst {
        double seconds = 0;   // from the moment to the last byte
        std::size_t bytes = 0;
    };

    TerminalPane(int columns, int rows);
    ~TerminalPane();
    TerminalPane(const TerminalPane&) = delete;
    TerminalPane& operator=(const TerminalPane&) = delete;

    // Starts command (run by sh) in a new pane of the server, the clock
    // running from just before; nothing when tmux would not.
    std::optional<Clock::time_point> start(const std::string& command);
    // Sends keys as tmux names them; the moment just before.
    Clock::time_point press(const std::string& keys);
    // What came from `from` on, once nothing came for `quiet`; nothing when
    // nothing came within a minute.
    std::optional<Burst> burstFrom(Clock::time_point from, std::chrono::milliseconds quiet = std::chrono::milliseconds(300));
    // The screen's lines as capture-pane gives them, with their attributes.
    std::string capture();
    // Ends the program of the pane.
    void stop();

private:
    std::string socket_;
    std::string folder_;
    std::string session_;
    int output_ = -1;
    int runs_ = 0;
    int columns_;
    int rows_;
};
