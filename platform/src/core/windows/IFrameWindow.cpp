/*
 * Implements the frame wrapper by passing each call to the FrameWindow record behind its handle,
 * or to that record's peer. The wrapper itself keeps only the client pointer. Calls on a frame
 * that is gone do nothing or return an empty value.
 */
#include <platform/IFrameWindow.hpp>

#include "core/windows/FrameWindow.hpp"

namespace {

FramePeer* frameOf(const IWindowHandle& window, PlatformCall call = PlatformCall::here()) {
    FrameWindow* record = FrameWindow::of(window, call);
    return record ? record->frame() : nullptr;
}

}  // namespace

// Attached as owned, so destroying this object also destroys the native frame if it still exists.
IFrameWindow::IFrameWindow(ULONG id, unsigned char creation) { attach(new FrameWindow(id, creation), true); }

IFrameWindow::~IFrameWindow() = default;

IFrameWindow& IFrameWindow::setClient(IWindow* client) {
    // Stored before the frame is looked up, so the pointer is kept even if there is no frame;
    // client() still returns null then.
    client_ = client;
    FramePeer* frame = frameOf(handle());
    if (!frame) return *this;
    NativeWindow* record = client ? NativeWindow::of(client->handle()) : nullptr;
    // A null client, or one without a peer, passes null to the frame.
    frame->setClient(record ? record->peer() : nullptr);
    // The client now lives in the frame.
    if (record) record->setParent(handle());
    return *this;
}

IWindow* IFrameWindow::client() const { return FrameWindow::live(handle()) ? client_ : nullptr; }

IFrameWindow& IFrameWindow::show(bool visible) {
    if (FrameWindow* record = FrameWindow::of(handle())) record->show(visible);
    return *this;
}

IFrameWindow& IFrameWindow::close() {
    if (FramePeer* frame = frameOf(handle())) frame->close();
    return *this;
}

IFrameWindow& IFrameWindow::setTitle(const IString& title) {
    if (FrameWindow* record = FrameWindow::of(handle())) record->setTitle(std::string(title.view()));
    return *this;
}

IString IFrameWindow::title() const {
    const FrameWindow* record = FrameWindow::live(handle());
    return record ? IString(record->title()) : IString();
}
