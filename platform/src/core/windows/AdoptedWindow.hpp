#pragma once

#include "core/windows/NativeWindow.hpp"

#include <functional>

// The record of a window that a program made with the backend's toolkit
// itself and hands to the platform, so that platform windows can lie in it,
// or it in a frame. The backend adopts the native window with a peer that
// reports to this record; the native window stays the program's, and the
// record lives as every record does, while the window lives or an object
// wraps it.
class AdoptedWindow final : public NativeWindow, public WindowOwner {
public:
    // Makes the peer of the native window, reporting to owner.
    using Adopt = std::function<WindowPeer&(WindowOwner& owner)>;

    AdoptedWindow(IWindowHandle parent, const Adopt& adopt, PlatformCall call = PlatformCall::here());

    IWindowHandle handle() const override { return const_cast<AdoptedWindow*>(this); }
    void nativeWindowDestroyed() override { forgetPeer(); }
};
