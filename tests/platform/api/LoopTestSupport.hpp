#pragma once

#include <platform/IFrameWindow.hpp>
#include <platform/ITimer.hpp>

#include <chrono>
#include <thread>

// A shown frame that keeps the event loop (IApplication::run()) going until
// a call of the test's ends it. A guard ends it after limit otherwise, so
// that a fault fails the test rather than hangs it; on the headless backend
// it is due after every shorter timer, whatever the real time.
class RunningLoop {
public:
    explicit RunningLoop(std::chrono::milliseconds limit = std::chrono::seconds(30));

    // Runs the loop until end(); false when the guard ended it.
    bool run();
    void end() { frame.close(); }

    IFrameWindow frame{1};

private:
    bool guarded_ = false;
    ITimer guard_;
};

// A pipe whose ends never block; both are closed with it.
class Pipe {
public:
    Pipe();
    ~Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int readEnd() const noexcept { return ends_[0]; }
    int writeEnd() const noexcept { return ends_[1]; }
    void write(const char* bytes);
    // Writes until the pipe takes no more; answers the bytes written.
    std::size_t fill();
    void closeWriteEnd();

private:
    int ends_[2] = {-1, -1};
};

// The processor time the calling thread has used.
std::chrono::nanoseconds threadProcessorTime();

// The GUI thread: the one that runs the tests.
inline const std::thread::id guiThread = std::this_thread::get_id();
