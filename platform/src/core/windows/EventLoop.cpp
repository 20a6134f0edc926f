#include "core/windows/EventLoop.hpp"

#include "core/backend/Backend.hpp"
#include "core/windows/FrameWindow.hpp"

namespace {

bool running = false;

}  // namespace

void EventLoop::run() {
    running = true;
    Backend::instance().run();
    running = false;
}

void EventLoop::frameLeft(const FrameWindow& leaving) {
    if (running && !FrameWindow::anotherIsShown(&leaving)) Backend::instance().quit();
}
