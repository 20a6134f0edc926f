/*
 * Joins a frame's record to its backend peer. Requests go out to the peer, while its reports come
 * back as handler events and as changes to the event loop's set of shown frames. Once the peer is
 * gone, requests no longer reach it, but the record itself still answers.
 */
#include "core/windows/FrameWindow.hpp"

#include "core/windows/EventLoop.hpp"
#include "core/windows/HandlerChain.hpp"

#include <platform/IFrameHandler.hpp>

namespace {

ISize sizeOf(const IRectangle& rect) { return ISize{rect.width(), rect.height()}; }

}  // namespace

FrameWindow::FrameWindow(ULONG id, unsigned char border, PlatformCall call) : NativeWindow(id, {}, {}, call) {
    frame_ = &guiBackend(call).createFrame(*this, border);
    attachPeer(*frame_);
    size_ = sizeOf(frame_->rect());
}

FrameWindow::~FrameWindow() { EventLoop::frameLeft(this); }

void FrameWindow::nativeWindowDestroyed() {
    EventLoop::frameLeft(this);
    forgetPeer();
}

void FrameWindow::show(bool visible) {
    FramePeer* peer = frame();
    if (!peer) return;
    peer->show(visible);
    if (visible) EventLoop::frameShown(this);
    else EventLoop::frameHidden(this);
}

void FrameWindow::setTitle(std::string title) {
    // Kept even without a peer, so title() answers the last title set.
    title_ = std::move(title);
    if (FramePeer* peer = frame()) peer->setTitle(title_);
}

bool FrameWindow::closeRequested() {
    IFrameCloseEvent event(wrapper());
    const HandlerAnswer answer = askHandlers<IFrameHandler>(*this, "closing", [&](IFrameHandler& h) { return h.closing(event); });
    // A handler that throws cannot keep the frame open: failure counts as consent to close.
    return answer == HandlerAnswer::failed || !event.keepsOpen();
}

void FrameWindow::frameClosed() { EventLoop::frameLeft(this); }

void FrameWindow::frameResized(ISize size) {
    // The same size may be reported twice, by the backend and through placed(); handlers hear only
    // of changes.
    if (size == size_) return;
    IFrameSizeEvent event(size_, size, wrapper());
    // Stored before the handlers run, so a resize made by one of them is compared with the new
    // size.
    size_ = size;
    askHandlers<IFrameHandler>(*this, "sizeChanged", [&](IFrameHandler& h) { return h.sizeChanged(event); });
}

// The backend may report a size set while the frame is hidden only once it is shown.
void FrameWindow::placed() {
    if (FramePeer* peer = frame()) frameResized(sizeOf(peer->rect()));
}
