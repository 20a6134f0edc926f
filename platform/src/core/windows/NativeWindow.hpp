#pragma once

#include "core/backend/Backend.hpp"
#include "core/windows/GuiThread.hpp"

#include <platform/IFont.hpp>
#include <platform/IWindow.hpp>

#include <optional>
#include <vector>

class FrameWindow;
class IHandler;
class ListBoxWindow;

// The platform's record of one window of the window system. It lives while
// its native window lives or an object wraps it, whichever is longer, so
// neither a wrapper nor the native window is ever left pointing at freed
// memory: when the native window goes (for example with its parent), the
// record forgets its peer, and when the last wrapper goes too, so does the
// record.
//
// A public call reaches a record only through of(), live(), childWithId()
// or the constructor, which check that it runs on the GUI thread.
class NativeWindow {
public:
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    // The record of a handle; null for a null handle.
    static NativeWindow* of(const IWindowHandle& window, PlatformCall call = PlatformCall::here()) {
        requireGuiThread(call);
        return window.native();
    }
    // The record while its native window lives: what the window is asked
    // about answers from it, so that a window that is gone answers as none.
    static NativeWindow* live(const IWindowHandle& window, PlatformCall call = PlatformCall::here()) {
        NativeWindow* record = of(window, call);
        return record && record->peer_ ? record : nullptr;
    }
    // Whether the record a handle names still exists: for a test driver, whose
    // handle may have outlived its window and every object that wrapped it.
    static bool exists(const IWindowHandle& window) noexcept;
    // The live window with that identifier whose parent is parent; null when there is none.
    static NativeWindow* childWithId(ULONG id, IWindowHandle parent, PlatformCall call = PlatformCall::here());

    // What kind of window this is: every call of the public classes asks, so
    // it costs a virtual call, not a cast.
    virtual ListBoxWindow* asListBox() noexcept { return nullptr; }
    virtual FrameWindow* asFrame() noexcept { return nullptr; }

    ULONG id() const noexcept { return id_; }
    IWindowHandle parent() const noexcept { return parent_; }
    IWindowHandle owner() const noexcept { return owner_; }
    void setParent(IWindowHandle parent) noexcept { parent_ = parent; }
    // Null once the native window is gone.
    WindowPeer* peer() const noexcept { return peer_; }

    void addWrapper(IWindow* window);
    // A wrapper is going away; the record goes with the last one once its native window is gone.
    void releaseWrapper(const IWindow* leaving);
    const std::vector<IWindow*>& wrappers() const noexcept { return wrappers_; }
    // The wrapper that events name: the one that attached last.
    IWindow* wrapper() const noexcept { return wrappers_.empty() ? nullptr : wrappers_.back(); }

    // The program has moved or sized the window.
    virtual void placed() {}
    // The program asked for the window to be drawn anew.
    virtual void refresh() {
        if (peer_) peer_->refresh();
    }
    // The program gave the window another font.
    virtual void fontChanged() {}

    // The handlers of the window's events, the one attached last first.
    std::vector<IHandler*> handlers;
    // Set while the window's font has fixed metrics; they stand for what the backend measures.
    std::optional<IFont> fixedFont;

protected:
    NativeWindow(ULONG id, IWindowHandle parent, IWindowHandle owner, PlatformCall call);
    virtual ~NativeWindow();

    void attachPeer(WindowPeer& peer) noexcept { peer_ = &peer; }
    // The native window is gone.
    void forgetPeer() noexcept;

private:
    ULONG id_;
    IWindowHandle parent_;
    IWindowHandle owner_;
    WindowPeer* peer_ = nullptr;
    std::vector<IWindow*> wrappers_;  // usually one; a window can be taken over twice
};
