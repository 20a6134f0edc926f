#pragma once

#include "core/windows/GuiThread.hpp"

// The application's event loop, run by the backend, and the rule that ends
// it: it runs while a frame is shown, ending when the last one that is shown
// goes, and does not start while none is.
class EventLoop {
public:
    static void run(PlatformCall call = PlatformCall::here());
    // A frame was shown, or hidden by the program.
    static void frameShown(const void* frame);
    static void frameHidden(const void* frame);
    // A frame was closed, or destroyed while shown.
    static void frameLeft(const void* frame);
};
