#pragma once

#include <platform/Export.hpp>
#include <platform/IGeometry.hpp>
#include <platform/Types.hpp>

#include <cstdint>

/// \file
/// Windows of the window system and the objects that wrap them.

class IFont;
class IString;
class NativeWindow;

/// Names a window of the window system, whether or not an IWindow object
/// wraps it; a value. A null handle names no window. A handle stays safe to
/// pass as long as an object wraps its window or the window lives: a call
/// given the handle of a window that is gone does nothing and answers as
/// for no window.
class IWindowHandle {
public:
    /// The handle of a window's record; null names no window. Handles come
    /// from the platform (IWindow::handle(), IListBox::createWindow()), never
    /// from a program's own pointer.
    constexpr IWindowHandle(NativeWindow* window = nullptr) : window_(window) {}
    /// The platform's record of the window; opaque outside the platform.
    constexpr NativeWindow* native() const { return window_; }
    /// Whether the handle names a window.
    constexpr bool isValid() const { return window_ != nullptr; }
    /// The same window.
    friend constexpr bool operator==(const IWindowHandle&, const IWindowHandle&) = default;

private:
    NativeWindow* window_;
};

/// An object that wraps a window of the window system.
///
/// Ownership: a window that the object created is destroyed with it, and
/// with it the windows inside it; a window that the object took over
/// outlives it, with its items and the handlers attached through other
/// objects. A window also
/// goes with its parent, and IWindow::destroyWindow() takes a window that
/// no object owns. The object outlives its window safely: once the window
/// is gone, its calls do nothing and answer 0, false or an empty value, as
/// for no window, except those that say they throw or what they answer
/// instead; handle() stays the same.
///
/// Coordinates are presentation-space units, which are logical pixels on
/// the screen, with y growing upward. All calls run on the GUI thread only
/// (see \ref threads).
class PLATFORM_EXPORT IWindow {
public:
    IWindow(const IWindow&) = delete;
    IWindow& operator=(const IWindow&) = delete;
    /// Stops every handler handling the object's events, and destroys the
    /// window when the object created it.
    virtual ~IWindow();

    /// The window's handle; it stays the same for the object's life.
    IWindowHandle handle() const noexcept { return handle_; }
    /// The identifier the window was made with.
    ULONG id() const;
    /// The window it lies in; null for a top-level window.
    IWindowHandle parentHandle() const;
    /// The owner the window was made with; null when none was given.
    IWindowHandle ownerHandle() const;

    /// Position and size in the parent's coordinates, in pixels, y up: from
    /// the parent's bottom left, or the screen's for a top-level window,
    /// whose rectangle is the whole window, decorations included.
    IRectangle rect() const;
    /// Moves and sizes the window to rect, in the coordinates of rect().
    IWindow& moveSizeTo(const IRectangle& rect);
    /// Whether the window shows: it and every window it lies in are shown.
    bool isVisible() const;
    /// Gives the window the keyboard; a top-level window is brought to the front.
    IWindow& setFocus();
    /// Whether the window has the keyboard (a top-level window: whether it is active).
    bool hasFocus() const;
    /// The window's current font, as IFont(this) gives it.
    IFont font() const;
    /// Makes font the window's font: its face and size, or, for a font with
    /// fixed metrics, those metrics for its line height.
    IWindow& setFont(const IFont& font);
    /// The width in pixels of text (UTF-8) in the window's font, drawn alone on
    /// one line as WinDrawText draws it, rounded up: a rectangle that wide
    /// shows all of it, also with DT_WORDBREAK. Throws std::logic_error when
    /// the window is gone.
    LONG textWidth(const IString& text) const;
    /// Asks the window system to redraw the whole window once the event loop
    /// runs; a list box measures its items again first.
    IWindow& refresh();

    /// The live child of parent with that identifier; null when there is none.
    static IWindowHandle handleWithId(ULONG id, const IWindowHandle& parent);
    /// Destroys a window that no object owns, and the windows inside it; a
    /// window that its object created is left to that object. The objects
    /// that took it over stay safe, as for any window that is gone.
    static void destroyWindow(const IWindowHandle& window);

protected:
    /// An object that wraps no window until attach().
    IWindow() = default;
    /// Wraps window; the object destroys it when it owns it.
    void attach(const IWindowHandle& window, bool owned);

private:
    IWindowHandle handle_;
    bool owned_ = false;
};
