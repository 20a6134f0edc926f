#pragma once

#include <platform/Export.hpp>
#include <platform/IGeometry.hpp>
#include <platform/Types.hpp>

#include <cstdint>

class IFont;
class IString;
class NativeWindow;

// Names a window of the window system, whether or not an IWindow object
// wraps it. A null handle names no window.
class IWindowHandle {
public:
    constexpr IWindowHandle(NativeWindow* window = nullptr) : window_(window) {}
    constexpr NativeWindow* native() const { return window_; }
    constexpr bool isValid() const { return window_ != nullptr; }
    friend constexpr bool operator==(const IWindowHandle&, const IWindowHandle&) = default;

private:
    NativeWindow* window_;
};

// An object that wraps a window. A window that the object created is
// destroyed with it; a window that it took over outlives it.
class PLATFORM_EXPORT IWindow {
public:
    IWindow(const IWindow&) = delete;
    IWindow& operator=(const IWindow&) = delete;
    virtual ~IWindow();

    IWindowHandle handle() const noexcept { return handle_; }
    ULONG id() const;
    IWindowHandle parentHandle() const;
    IWindowHandle ownerHandle() const;

    // Position and size in the parent's coordinates, y up (for a top-level
    // window: from the bottom left of the screen).
    IRectangle rect() const;
    IWindow& moveSizeTo(const IRectangle& rect);
    bool isVisible() const;
    IWindow& setFocus();
    bool hasFocus() const;
    IFont font() const;
    IWindow& setFont(const IFont& font);
    // The width in pixels of text (UTF-8) in the window's font, drawn alone on
    // one line as WinDrawText draws it, rounded up: a rectangle that wide
    // shows all of it, also with DT_WORDBREAK. Throws std::logic_error when
    // the window is gone.
    LONG textWidth(const IString& text) const;
    // Asks the window system to redraw the whole window.
    IWindow& refresh();

    // The child of parent with that identifier; null when there is none.
    static IWindowHandle handleWithId(ULONG id, const IWindowHandle& parent);
    // Destroys a window that no object owns.
    static void destroyWindow(const IWindowHandle& window);

protected:
    IWindow() = default;
    // Wraps window; the object destroys it when it owns it.
    void attach(const IWindowHandle& window, bool owned);

private:
    IWindowHandle handle_;
    bool owned_ = false;
};
