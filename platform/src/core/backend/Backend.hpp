#pragma once

// The seam between the platform's core and a window-system backend.
//
// The core implements every public class once, against the interfaces here,
// and holds every rule of what a window does; a backend implements them for
// one toolkit and decides nothing. The core asks Backend::instance() for
// peers, the native windows, and tells them what to show; a peer reports the
// input it gets, as it came, to the owner, the core's side of that window,
// and asks the owner to paint. A peer lives as long as its native window:
// the core destroys one with destroyWindow(), and whichever way a native
// window goes (with its parent, say), its owner hears nativeWindowDestroyed()
// and never touches the peer again. Texts cross as UTF-8.

#include "core/backend/Accessibility.hpp"
#include "core/backend/Canvas.hpp"
#include "core/backend/Input.hpp"
#include "core/backend/TextMeasurer.hpp"

#include <platform/IColor.hpp>
#include <platform/IGeometry.hpp>
#include <platform/IWindow.hpp>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A font as the backend measures it.
struct FontFace {
    std::string name;
    unsigned long pointSize = 0;
    LONG ascender = 0;
    LONG descender = 0;
};

enum class ColorRole { foreground, background, highlightForeground, highlightBackground };

// What every native window does.
class WindowPeer {
public:
    // Position and size, y up, in the parent's area (the screen's for a top-level window).
    virtual IRectangle rect() const = 0;
    virtual void setRect(const IRectangle& rect) = 0;
    virtual bool isVisible() const = 0;
    // Gives the window the keyboard; a top-level window is brought to the front too.
    virtual void setFocus() = 0;
    virtual bool hasFocus() const = 0;
    virtual FontFace font() const = 0;
    // An empty face or a point size of 0 keeps what the font has.
    virtual void setFont(const std::string& face, unsigned long pointSize) = 0;
    // Measures texts in the window's current font as the window draws them.
    virtual const TextMeasurer& textMeasurer() const = 0;
    // Asks for the whole window to be drawn again.
    virtual void refresh() = 0;
    // Destroys the native window and its children; their owners hear of it.
    virtual void destroyWindow() = 0;

protected:
    ~WindowPeer() = default;
};

// The core's side of every native window.
class WindowOwner {
public:
    // Names the window in the public API.
    virtual IWindowHandle handle() const = 0;
    // The native window is gone, by whatever path; its peer must not be used again.
    virtual void nativeWindowDestroyed() = 0;

protected:
    ~WindowOwner() = default;
};

// The core's side of a list box: what its input means, what it paints, what
// assistive tools read of it. Points and rectangles are pixels of the list
// box's item area, y down from its top left.
class ListBoxOwner : public WindowOwner {
public:
    // Input, as it came. A key the list box has no use for answers false,
    // and the backend passes it on as its toolkit does.
    virtual bool keyPressed(const KeyInput& key) = 0;
    virtual void pointerPressed(const PointerInput& press) = 0;
    // The second press of a double click, in place of its press.
    virtual void pointerDoublePressed(const PointerInput& press) = 0;
    virtual void pointerReleased(const PointerInput& release) = 0;
    virtual void wheelTurned(const WheelInput& wheel) = 0;
    virtual void contextMenuRequested(const ContextMenuInput& request) = 0;
    virtual void focusChanged(bool hasFocus) = 0;
    // The item area has a new size, or the window's font changed.
    virtual void areaResized(ISize size) = 0;
    virtual void fontChanged() = 0;
    // A person moved a scroll bar: the first row shown, the pixels scrolled sideways.
    virtual void scrolled(std::size_t top, LONG sideways) = 0;

    // Paints the part of the item area, on canvas.
    virtual void paint(Canvas& canvas, const PixelRect& part) = 0;

    // What assistive tools read: the rows, the columns that they are read in
    // (at least one), whether the owner shows a table of cells, texts cut to
    // what a tool's message carries.
    virtual std::size_t accessibleRowCount() = 0;
    virtual std::size_t accessibleColumnCount() = 0;
    virtual bool isAccessibleTable() = 0;
    virtual std::string accessibleHeading(std::size_t column) = 0;
    virtual std::string accessibleRowText(std::size_t row) = 0;
    virtual std::string accessibleCellText(std::size_t row, std::size_t column) = 0;
    virtual PixelRect accessibleCellRect(std::size_t row, std::size_t column) = 0;
    virtual AccessibleCellState accessibleCellState(std::size_t row, std::size_t column) = 0;
    virtual std::optional<std::pair<std::size_t, std::size_t>> accessibleCellAt(PixelPoint at) = 0;
    virtual std::vector<std::size_t> accessibleSelectedRows() = 0;
    virtual std::size_t accessibleSelectedCount() = 0;
    // Whether a tool may select more than one row.
    virtual bool isAccessibleMultiSelectable() = 0;
    // The row the keyboard is on; none in an empty list.
    virtual std::optional<std::size_t> accessibleCurrentRow() = 0;
    // What a tool may do, as the keyboard can: select a row (besides the
    // others, where several may be) or deselect it; false for a row outside
    // the list, or one to deselect that is not selected.
    virtual bool accessibleSelect(std::size_t row) = 0;
    virtual bool accessibleDeselect(std::size_t row) = 0;

protected:
    ~ListBoxOwner() = default;
};

// What the scroll bars of a list box show: rows vertically, pixels sideways.
struct ScrollState {
    std::size_t rows = 0;         // rows in the list
    std::size_t rowsPerPage = 1;  // rows that fit wholly
    std::size_t top = 0;          // the first row shown
    LONG width = 0;               // the width of the rows
    LONG areaWidth = 0;           // the width of the item area they are shown in
    LONG sideways = 0;            // pixels scrolled to the right
    LONG sidewaysStep = 1;        // pixels a step of the scroll bar moves
    friend bool operator==(const ScrollState&, const ScrollState&) = default;
};

// A list box: an area of rows that the owner paints, with scroll bars.
class ListBoxPeer : public WindowPeer {
public:
    // The size of the item area, in pixels.
    virtual ISize areaSize() const = 0;
    // Has the owner paint all of the item area, or a part of it, once the event loop runs.
    virtual void update() = 0;
    virtual void update(const PixelRect& part) = 0;
    virtual void showScroll(const ScrollState& state) = 0;
    virtual IColor color(ColorRole role) const = 0;
    // Tells assistive tools, when any listens.
    virtual void announce(const AccessibleChange& change) = 0;

protected:
    ~ListBoxPeer() = default;
};

// The core's side of a frame.
class FrameOwner : public WindowOwner {
public:
    // A close was asked for, by a person or by close(); false keeps the frame open.
    virtual bool closeRequested() = 0;
    // The frame was closed by a person, or is being destroyed.
    virtual void frameClosed() = 0;
    // The frame's size may have changed, to size.
    virtual void frameResized(ISize size) = 0;

protected:
    ~FrameOwner() = default;
};

// A top-level window whose one client fills it.
class FramePeer : public WindowPeer {
public:
    // Null takes the client out; the window it had stays a child of the frame.
    virtual void setClient(WindowPeer* client) = 0;
    virtual void show(bool visible) = 0;
    // Closes the frame as a person would: the owner is asked first.
    virtual void close() = 0;
    // Invalid bytes show as U+FFFD.
    virtual void setTitle(std::string_view title) = 0;

protected:
    ~FramePeer() = default;
};

// The clock the event loop counts time by.
using LoopClock = std::chrono::steady_clock;

// The core's side of the event loop's waits: it keeps every timer, idle work
// and descriptor watch, and the backend tells it when its one alarm rings
// and when a descriptor it watches is ready.
class LoopOwner {
public:
    // The time set by Backend::setAlarm() has come, by Backend::now().
    virtual void alarmRang() = 0;
    // A watched descriptor is ready, for the directions asked: readable or
    // writable, a hang-up or an error counting as both.
    virtual void descriptorReady(int descriptor, bool readable, bool writable) = 0;

protected:
    ~LoopOwner() = default;
};

class Backend {
public:
    // The backend of the process, started the first time anything needs it.
    // The core asks guiBackend() (core/windows/GuiThread.hpp), which checks
    // the thread first.
    static Backend& instance();

    virtual ListBoxPeer& createListBox(ListBoxOwner& owner, WindowPeer* parent, const IRectangle& rect, bool visible,
                                       bool horizontalScrollBar) = 0;
    // border: 0 none, 1 thin and of fixed size, 2 or more a sizing border.
    virtual FramePeer& createFrame(FrameOwner& owner, unsigned char border) = 0;

    virtual FontFace defaultFont() = 0;
    // The font of that face and size as the backend has it (the default face for an empty one).
    virtual FontFace font(const std::string& face, unsigned long pointSize) = 0;
    // A list box colour before any list box exists.
    virtual IColor defaultColor(ColorRole role) = 0;
    virtual InputSettings inputSettings() = 0;
    // Puts text on the clipboard for other programs; the backend keeps it
    // without a copy where its toolkit lets it.
    virtual void setClipboardText(std::string text) = 0;

    // Runs call on the GUI thread once the event loop runs, after what is waiting.
    virtual void post(std::function<void()> call) = 0;
    // Runs the event loop until quit() is called.
    virtual void run() = 0;
    virtual void quit() = 0;
    virtual void processEvents() = 0;

    // Besides its own input, the event loop waits for one alarm and for
    // descriptors, asleep in its wait until one of them comes. Other threads
    // wake it through a descriptor of the core's, so nothing here is called
    // from any thread but the GUI thread.
    // The time by the loop's clock: the steady clock, or one of the backend's
    // own that never goes back.
    virtual LoopClock::time_point now() = 0;
    // Has the loop tell owner once, when now() reaches at, after the events
    // then waiting; an alarm at or before now rings once those are handled.
    // Replaces the alarm set before; none unsets it.
    virtual void setAlarm(LoopOwner& owner, std::optional<LoopClock::time_point> at) = 0;
    // Has the loop tell owner, each time it looks, while descriptor is ready
    // for the directions asked; replaces what was asked for it before, and
    // neither direction stops watching it.
    virtual void watchDescriptor(LoopOwner& owner, int descriptor, bool reading, bool writing) = 0;

    // How many items a list box can address, and how wide or high an item can be.
    virtual std::size_t maxItems() const = 0;
    virtual LONG maxItemExtent() const = 0;

protected:
    ~Backend() = default;
};
