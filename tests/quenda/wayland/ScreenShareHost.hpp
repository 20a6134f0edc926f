#pragma once

#include "Image.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

struct ScreenShareServer;

// A Wayland compositor of the test's own, for the screen sharing of a weston
// to present its screen to over one connection. Weston's headless backend
// has no seat; the one offered here becomes weston's, so the test types and
// clicks there, and it sees here what weston shows. It serves the connection
// on a thread of its own.
class ScreenShareHost {
public:
    // Takes the connection's descriptor.
    explicit ScreenShareHost(int connection);
    ~ScreenShareHost();
    ScreenShareHost(const ScreenShareHost&) = delete;
    ScreenShareHost& operator=(const ScreenShareHost&) = delete;

    // Weston's screen as last presented; empty before the first frame.
    Image screen() const;

    // Whether weston has a keyboard and a pointer from here, has read all
    // that was sent to it, and has shown a frame since.
    bool seatInUse() const;

    // Input, each call returning once its events are sent to weston: a key
    // pressed and released, named by its Linux input code (KEY_DOWN); the
    // pointer moved to (x, y) on weston's screen; the left button pressed and
    // released where the pointer is.
    void pressKey(std::uint32_t code);
    void movePointer(int x, int y);
    void clickLeft();

private:
    // Has the task run on the server's thread, in turn with what weston asks.
    void post(std::function<void(ScreenShareServer&)> task);
    // The same, returning once the task has run.
    void run(const std::function<void(ScreenShareServer&)>& task);

    std::unique_ptr<ScreenShareServer> server_;
    std::thread thread_;
};
