#include "core/windows/FrameWindow.hpp"

#include "core/windows/EventLoop.hpp"
#include "core/windows/HandlerChain.hpp"

#include <platform/IFrameHandler.hpp>

#include <algorithm>
#include <vector>

namespace {

std::vector<FrameWindow*>& frames() {
    static std::vector<FrameWindow*> all;
    return all;
}

ISize sizeOf(const IRectangle& rect) { return ISize{rect.width(), rect.height()}; }

}  // namespace

FrameWindow::FrameWindow(ULONG id, unsigned char border, PlatformCall call) : NativeWindow(id, {}, {}, call) {
    frame_ = &guiBackend(call).createFrame(*this, border);
    attachPeer(*frame_);
    size_ = sizeOf(frame_->rect());
    frames().push_back(this);
}

FrameWindow::~FrameWindow() { std::erase(frames(), this); }

bool FrameWindow::anotherIsShown(const FrameWindow* besides) {
    return std::any_of(frames().begin(), frames().end(), [besides](const FrameWindow* frame) {
        return frame != besides && frame->frame() && frame->frame()->isVisible();
    });
}

void FrameWindow::setTitle(std::string title) {
    title_ = std::move(title);
    if (FramePeer* peer = frame()) peer->setTitle(title_);
}

bool FrameWindow::closeRequested() {
    IFrameCloseEvent event(wrapper());
    const HandlerAnswer answer = askHandlers<IFrameHandler>(*this, "closing", [&](IFrameHandler& h) { return h.closing(event); });
    return answer == HandlerAnswer::failed || !event.keepsOpen();
}

void FrameWindow::frameClosed() { EventLoop::frameLeft(*this); }

void FrameWindow::frameResized(ISize size) {
    if (size == size_) return;
    IFrameSizeEvent event(size_, size, wrapper());
    size_ = size;
    askHandlers<IFrameHandler>(*this, "sizeChanged", [&](IFrameHandler& h) { return h.sizeChanged(event); });
}

// The backend may report a size set while the frame is hidden only once it is shown.
void FrameWindow::placed() {
    if (FramePeer* peer = frame()) frameResized(sizeOf(peer->rect()));
}
