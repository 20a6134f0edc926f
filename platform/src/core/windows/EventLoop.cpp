#include "core/windows/EventLoop.hpp"

#include "core/windows/FrameWindow.hpp"

namespace {

bool running = false;

}  // namespace

void EventLoop::run(PlatformCall call) {
    requireGuiThread(call);
    // With no frame shown, nothing could ever end the loop.
    if (!FrameWindow::anotherIsShown(nullptr)) return;
    running = true;
    guiBackend(call).run();
    running = false;
}

void EventLoop::frameLeft(const FrameWindow& leaving) {
    if (running && !FrameWindow::anotherIsShown(&leaving)) guiBackend().quit();
}
