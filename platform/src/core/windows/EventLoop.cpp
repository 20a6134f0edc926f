#include "core/windows/EventLoop.hpp"

#include "core/backend/Backend.hpp"
#include "core/windows/FrameWindow.hpp"

namespace {

bool running = false;

}  // namespace

void EventLoop::run() {
    // With no frame shown, nothing could ever end the loop.
    if (!FrameWindow::anotherIsShown(nullptr)) return;
    running = true;
    Backend::instance().run();
    running = false;
}

void EventLoop::frameLeft(const FrameWindow& leaving) {
    if (running && !FrameWindow::anotherIsShown(&leaving)) Backend::instance().quit();
}
