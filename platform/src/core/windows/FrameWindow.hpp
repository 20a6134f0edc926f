#pragma once

#include "core/windows/NativeWindow.hpp"

// The record of a frame window. Closing the last frame that is shown ends
// the application's event loop.
class FrameWindow final : public NativeWindow, public FrameOwner {
public:
    FrameWindow(ULONG id, unsigned char border);
    ~FrameWindow() override;

    // The frame of a handle; null for a handle that names no frame.
    static FrameWindow* of(const IWindowHandle& window);
    // Whether a frame other than `besides` is shown.
    static bool anotherIsShown(const FrameWindow* besides);

    // Null once the native window is gone.
    FramePeer* frame() const noexcept { return peer() ? frame_ : nullptr; }

    IWindowHandle handle() const override { return const_cast<FrameWindow*>(this); }
    void nativeWindowDestroyed() override { forgetPeer(); }
    void frameClosed() override;

private:
    FramePeer* frame_;
};
