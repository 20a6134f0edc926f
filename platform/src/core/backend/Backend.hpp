#pragma once

// The seam between the platform's core and a window-system backend.
//
// The core implements every public class once, against the interfaces here;
// a backend implements them for one toolkit and nothing else. The core asks
// Backend::instance() for peers, the native windows, and tells them what to
// do; a peer reports back through the owner, the core's record of that
// window, that it was made for. A peer lives as long as its native window:
// the core destroys one with destroy(), and whichever way a native window
// goes (with its parent, say), its owner hears nativeWindowDestroyed() and
// never touches the peer again.

#include "core/backend/Canvas.hpp"
#include "core/backend/TextMeasurer.hpp"

#include <platform/IColor.hpp>
#include <platform/IGeometry.hpp>
#include <platform/IListBoxTextEvents.hpp>
#include <platform/IWindow.hpp>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <string_view>

class ItemStore;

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
    // Asks for the whole window to be drawn again (a list box measures its items again first).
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

// The core's side of a list box: its items and its owner drawing.
class ListBoxOwner : public WindowOwner {
public:
    virtual const ItemStore& items() const = 0;
    virtual bool ownerDraws() const = 0;
    // The height of a line of the list box's font: an item's when the owner does not draw it.
    virtual LONG lineHeight() const = 0;
    // The size of every item as the owner-draw handlers answer it, held
    // within 0 and the backend's largest extent; nothing when none answers.
    virtual std::optional<ISize> askItemSize() = 0;
    // Has the owner-draw handlers draw item `row` on canvas; item is its
    // rectangle in space coordinates. False when none of them drew it.
    virtual bool askDrawItem(std::size_t row, Canvas& canvas, const RECTL& item) = 0;
    // What assistive tools read: the columns that items are read in (none
    // for a plain list), and an item's text and, with columns, its cells.
    virtual std::vector<IListBoxColumnsEvent::Column> accessibleColumns() = 0;
    virtual IListBoxItemTextEvent accessibleItem(std::size_t index) = 0;
    // What the copy key puts on the clipboard while selected is the selected
    // row (CopiedText); nothing without a selection.
    virtual std::optional<std::string> textToCopy(std::optional<std::size_t> selected) = 0;
    // A key typed text while current was the current row, pause after the
    // key before it (TypeAhead): the row to make current and select, if any.
    virtual std::optional<std::size_t> searchTyped(std::string_view text, std::size_t current,
                                                   std::chrono::milliseconds pause) = 0;

    // What a person did; the peer reports, the owner decides what it means.
    // The selection was changed by input: row is selected now, or none is.
    virtual void selectionChosen(std::optional<std::size_t> row) = 0;
    virtual void rowDoubleClicked(std::size_t row) = 0;
    virtual void enterPressed() = 0;

protected:
    ~ListBoxOwner() = default;
};

// A list box: a vertical list of rows that all have one size, one selected
// at a time. The owner keeps the selection; the peer shows it, and moves it
// with the rows as they are inserted and removed, as the owner does.
class ListBoxPeer : public WindowPeer {
public:
    // Items were appended to the owner's store.
    virtual void itemsAppended() = 0;
    // The store gained item index, lost it, or changed its text.
    virtual void itemInserted(std::size_t index) = 0;
    virtual void itemRemoved(std::size_t index) = 0;
    virtual void itemChanged(std::size_t index) = 0;
    // Every item was removed from the owner's store.
    virtual void itemsCleared() = 0;
    // Owner drawing was switched; the items are measured and drawn anew.
    virtual void ownerDrawChanged() = 0;

    // Shows row as the one selected (none for nothing), without reporting it back.
    virtual void showSelection(std::optional<std::size_t> row) = 0;
    virtual void setTop(std::size_t index) = 0;
    virtual std::size_t top() const = 0;
    virtual IColor color(ColorRole role) const = 0;

protected:
    ~ListBoxPeer() = default;
};

// The core's side of a frame.
class FrameOwner : public WindowOwner {
public:
    // A close was asked for, by a person or by close(); false keeps the frame open.
    virtual bool closeRequested() = 0;
    // The frame was closed, or is being destroyed while it is shown.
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
    // UTF-8; invalid bytes show as U+FFFD.
    virtual void setTitle(std::string_view title) = 0;

protected:
    ~FramePeer() = default;
};

class Backend {
public:
    // The backend linked into the library, started the first time anything
    // needs it. The core asks guiBackend() (core/windows/GuiThread.hpp),
    // which checks the thread first.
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

    // Runs the event loop until quit() is called.
    virtual void run() = 0;
    virtual void quit() = 0;
    virtual void processEvents() = 0;

    // How many items a list box can address, and how wide or high an item can be.
    virtual std::size_t maxItems() const = 0;
    virtual LONG maxItemExtent() const = 0;

protected:
    ~Backend() = default;
};
