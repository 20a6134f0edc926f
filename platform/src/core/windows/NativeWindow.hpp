#pragma once

#include "ItemStore.hpp"

#include <platform/IFont.hpp>
#include <platform/IWindow.hpp>

#include <memory>
#include <optional>
#include <vector>

class IHandler;
class IWindow;
class QWidget;

// The window system's record of one window. It lives while its widget lives
// or an object wraps it, whichever is longer, so neither a wrapper nor the
// widget is ever left pointing at freed memory: when Qt destroys the widget
// (for example with its parent), the record forgets it, and when the wrapper
// goes, the record forgets the wrapper.
struct NativeWindow {
    // Makes the record of widget, owned by the widget until a wrapper attaches.
    static NativeWindow* create(QWidget* widget, ULONG id, IWindowHandle parent, IWindowHandle owner);
    // The record of widget; null for a widget that is no window of ours.
    static NativeWindow* of(const QWidget* widget);

    void addWrapper(IWindow* window);
    // A wrapper is going away; frees the record when it was the last one and
    // the widget is gone too.
    void releaseWrapper(const IWindow* leaving);
    // The wrapper that events name: the one that attached last.
    IWindow* wrapper() const { return wrappers.empty() ? nullptr : wrappers.back(); }

    QWidget* widget = nullptr;
    ULONG id = 0;
    IWindowHandle parent;
    IWindowHandle owner;
    std::vector<IWindow*> wrappers;  // usually one; a window can be taken over twice
    std::vector<IHandler*> handlers;  // the one attached last first
    // Set when the window's font has fixed metrics; they override what Qt measures.
    std::optional<IFont> fixedFont;

    // List boxes only.
    std::unique_ptr<ItemStore> items;
    bool ownerDraw = false;

private:
    NativeWindow() = default;
    void widgetDestroyed();
};
