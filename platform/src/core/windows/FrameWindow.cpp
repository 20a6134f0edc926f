#include "core/windows/FrameWindow.hpp"

#include "core/windows/EventLoop.hpp"

#include <algorithm>
#include <vector>

namespace {

std::vector<FrameWindow*>& frames() {
    static std::vector<FrameWindow*> all;
    return all;
}

}  // namespace

FrameWindow::FrameWindow(ULONG id, unsigned char border) : NativeWindow(id, {}, {}) {
    frame_ = &Backend::instance().createFrame(*this, border);
    attachPeer(*frame_);
    frames().push_back(this);
}

FrameWindow::~FrameWindow() { std::erase(frames(), this); }

FrameWindow* FrameWindow::of(const IWindowHandle& window) {
    return window.isValid() ? dynamic_cast<FrameWindow*>(window.native()) : nullptr;
}

bool FrameWindow::anotherIsShown(const FrameWindow* besides) {
    return std::any_of(frames().begin(), frames().end(), [besides](const FrameWindow* frame) {
        return frame != besides && frame->frame() && frame->frame()->isVisible();
    });
}

void FrameWindow::frameClosed() { EventLoop::frameLeft(*this); }
