#pragma once

#include <platform/IGeometry.hpp>
#include <platform/IWindow.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IListBox;
class PresentationSpace;

/// \file
/// The test driver: windows driven as a person would drive them, for tests
/// and benchmarks. Public to tests, never installed.

/// The window system driven as a person would drive it, for tests and
/// benchmarks: keys, clicks, the wheel, and the pixels a window shows. The
/// right button and the context-menu key ask for a context menu as X11
/// desktops do: the button after its press, the key before it. It is
/// built by the backend beside the platform library and never installed; a
/// test written against it runs unchanged on any backend.
///
/// Points are logical pixels from the top left, y down: of the item area for
/// a list box (where its items are painted), of the whole window otherwise.
/// Pictures are device pixels, so at a device pixel ratio of 2 a picture has
/// twice the width and height of the window. Calls that take a window throw
/// std::logic_error when its native window is gone, and the scroll calls
/// when it is no list box. Like the platform, it is used on the GUI thread
/// only.
class TestDriver {
public:
    /// A picture in device pixels, top row first, each pixel 0xRRGGBB.
    struct Picture {
        int width = 0;                      ///< Pixels per row.
        int height = 0;                     ///< Rows.
        std::vector<std::uint32_t> pixels;  ///< width times height pixels, row after row.
        /// The pixel at column x of row y, counted from the top left; it must be contained.
        std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
        /// Whether (x, y) lies within the picture.
        bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    };

    /// Keys a person presses. Copy is the platform's copy key, with the
    /// modifiers it takes (Ctrl+C on most desktops).
    enum class Key {
        Up,        ///< Arrow up.
        Down,      ///< Arrow down.
        Left,      ///< Arrow left.
        Right,     ///< Arrow right.
        PageUp,    ///< Page Up.
        PageDown,  ///< Page Down.
        Home,      ///< Home.
        End,       ///< End.
        Enter,     ///< Enter (Return).
        Space,     ///< The space bar.
        Escape,    ///< Escape.
        Tab,       ///< Tab.
        Backspace, ///< Backspace.
        Delete,    ///< Delete.
        Menu,      ///< The context-menu key, which asks for a context menu as the desktop has it.
        Copy       ///< The platform's copy key.
    };
    /// Mouse buttons.
    enum class Button {
        Left,    ///< The left button.
        Middle,  ///< The middle button.
        Right    ///< The right button, which asks for a context menu as the desktop has it.
    };
    /// Modifier keys held down, or-ed together.
    enum Modifiers : unsigned {
        noModifier = 0,  ///< None.
        shift = 1,       ///< Shift.
        control = 2,     ///< Ctrl.
        alt = 4          ///< Alt.
    };

    /// Handles every event that is waiting, layouts and paints included.
    static void pumpEvents();
    /// Runs the application's event loop (IApplication::run) and, while it
    /// runs, the steps one after the other, each once the events of the one
    /// before have been handled. Answers after how many steps run returned by
    /// itself; nothing when the loop still ran after the last step, and the
    /// driver then ended it.
    static std::optional<std::size_t> runLoop(const std::vector<std::function<void()>>& steps);
    /// The time by the clock that the event loop counts timers by: the steady
    /// clock, or one of the backend's own (the headless backend's moves only
    /// while its loop waits, and jumps to the next timer when nothing else
    /// can come).
    static std::chrono::steady_clock::time_point loopTime();

    /// Sends a key press and its release to the window that has the keyboard
    /// within window (the window itself for a list box).
    static void pressKey(const IWindow& window, Key key, unsigned modifiers = noModifier);
    /// Types UTF-8 text, one key a character, as pressKey() sends keys.
    static void typeText(const IWindow& window, std::string_view text);
    /// Presses and releases function key F<number> with the modifiers held.
    static void pressFunctionKey(const IWindow& window, unsigned number, unsigned modifiers = noModifier);
    /// Presses and releases the key of an ASCII letter or digit (a letter in
    /// lower case) with the modifiers held, as a shortcut is pressed: Ctrl+A
    /// is pressCharacter(window, 'a', control). It types what the desktop
    /// makes of it: a control character with Ctrl, an upper-case letter
    /// with Shift.
    static void pressCharacter(const IWindow& window, char character, unsigned modifiers = noModifier);
    /// Keys typed within this pause of each other make one prefix to find a row by.
    static std::chrono::milliseconds typingPause();
    /// The text on the clipboard, UTF-8.
    static std::string clipboardText();
    /// Puts UTF-8 text on the clipboard.
    static void setClipboardText(std::string_view text);
    /// Presses and releases a button (the left one unless told) at a point of window.
    static void click(const IWindow& window, IPoint at, unsigned modifiers = noModifier, Button button = Button::Left);
    /// Double-clicks the left button at a point of window.
    static void doubleClick(const IWindow& window, IPoint at);
    /// Turns the wheel over at by whole notches; positive notches scroll down.
    static void turnWheel(const IWindow& window, IPoint at, int notches);
    /// What the window system does to a top-level window when a person closes
    /// it by its title bar; the window hears of it as the events are handled.
    static void closeByHand(const IWindow& window);
    /// What the window system does to a top-level window when a person drags
    /// its border until its client area is size (logical pixels); the window
    /// hears of it as the events are handled.
    static void resizeByHand(const IWindow& window, ISize size);

    /// Whether the window system shows cells of a text terminal rather than
    /// pixels: there a frame fills the terminal whatever its size, every
    /// font is shown in the terminal's one, and nothing smaller than a cell
    /// shows, so what a test sees of sizes, fonts and single pixels differs.
    static bool showsCells();

    /// The title the window system was given for a top-level window, UTF-8;
    /// "" before it is first shown.
    static std::string title(const IWindow& window);
    /// What an assistive tool reads as the name of a list box's cell at row
    /// and column, through the backend's bridge to such tools, UTF-8; in a
    /// list that is no table, column 0 is the item. "" for no such cell.
    static std::string accessibleName(const IListBox& list, std::size_t row, std::size_t column);

    /// Takes the keyboard from the window that has it within window, as a
    /// person does by moving on to a control elsewhere; the frame stays active.
    static void moveFocusAway(const IWindow& window);

    /// Whether a native window still exists for handle.
    static bool isAlive(const IWindowHandle& handle);
    /// The size of the item area of a list box, or of the window, in logical pixels.
    static ISize areaSize(const IWindow& window);
    /// The item area of a list box, or the whole window, as painted now,
    /// once the waiting events are handled.
    static Picture grab(const IWindow& window);
    /// Paints the item area of a list box, or the window, now, without waiting for the event loop.
    static void repaintNow(const IWindow& window);
    /// Runs action, then handles events until the item area of a list box (or
    /// the window) has been painted; false when that took longer than
    /// timeoutMs milliseconds.
    static bool paintAfter(const IWindow& window, const std::function<void()>& action, int timeoutMs = 10000);

    /// The horizontal scroll position of a list box, in pixels.
    static int horizontalScroll(const IListBox& list);
    /// The largest horizontal scroll position of a list box, in pixels.
    static int horizontalScrollMaximum(const IListBox& list);
    /// Scrolls a list box sideways to pixels.
    static void setHorizontalScroll(const IListBox& list, int pixels);

    /// A presentation space that paints into a picture width by height
    /// logical pixels, in the font of fontOf (the system font for null), as a
    /// list box paints its items; draw is called with it, then the picture
    /// is returned.
    static Picture paint(int width, int height, const std::function<void(PresentationSpace&)>& draw,
                         const IWindow* fontOf = nullptr);
};
