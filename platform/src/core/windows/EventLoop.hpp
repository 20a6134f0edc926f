#pragma once

#include "core/windows/GuiThread.hpp"

class FrameWindow;

// The application's event loop, run by the backend: it ends when the last
// frame that is shown goes, and does not start while none is shown.
class EventLoop {
public:
    static void run(PlatformCall call = PlatformCall::here());
    // A frame was closed, or destroyed while shown.
    static void frameLeft(const FrameWindow& leaving);
};
