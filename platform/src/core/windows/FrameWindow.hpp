#pragma once

#include "core/windows/NativeWindow.hpp"

#include <string>

// The record of a frame window: its title and its size as last told to its
// handlers. Closing the last frame that is shown ends the application's
// event loop (EventLoop).
class FrameWindow final : public NativeWindow, public FrameOwner {
public:
    FrameWindow(ULONG id, unsigned char border, PlatformCall call = PlatformCall::here());
    ~FrameWindow() override;

    // The frame of a handle; null for a handle that names no frame.
    static FrameWindow* of(const IWindowHandle& window, PlatformCall call = PlatformCall::here()) {
        NativeWindow* record = NativeWindow::of(window, call);
        return record ? record->asFrame() : nullptr;
    }
    // The frame while its native window lives, for what it is asked.
    static FrameWindow* live(const IWindowHandle& window, PlatformCall call = PlatformCall::here()) {
        FrameWindow* record = of(window, call);
        return record && record->frame() ? record : nullptr;
    }
    FrameWindow* asFrame() noexcept override { return this; }

    // Null once the native window is gone.
    FramePeer* frame() const noexcept { return peer() ? frame_ : nullptr; }
    const std::string& title() const noexcept { return title_; }
    void setTitle(std::string title);
    void show(bool visible);

    IWindowHandle handle() const override { return const_cast<FrameWindow*>(this); }
    void nativeWindowDestroyed() override;
    bool closeRequested() override;
    void frameClosed() override;
    void frameResized(ISize size) override;
    void placed() override;

private:
    FramePeer* frame_;
    std::string title_;
    ISize size_;
};
