#pragma once

#include <platform/Export.hpp>
#include <platform/IGeometry.hpp>
#include <platform/PresentationSpace.hpp>

#include <cstddef>
#include <optional>

/// \file
/// The events that handlers are given.

class IWindow;

/// An event that a window's handlers are given: which window it is about,
/// and whether a handler has handled it. An event is made for one call of a
/// handler chain and lives only during it; keep no pointer or reference to
/// one, or to what it hands out, beyond the entry it was given to.
class IEvent {
public:
    /// An event about window (none for null).
    explicit IEvent(IWindow* window = nullptr) : window_(window) {}
    /// The object of the window the event is about: the one that attached
    /// last among those that wrap it; null when none was given.
    IWindow* window() const noexcept { return window_; }
    /// Marks the event handled, or not; returns the event.
    IEvent& setHandled(bool handled = true) noexcept { handled_ = handled; return *this; }
    /// Whether a handler marked the event handled.
    bool handled() const noexcept { return handled_; }

private:
    IWindow* window_;
    bool handled_ = false;
};

/// A request to draw one item into a presentation space made for exactly it.
class IDrawItemEvent : public IEvent {
public:
    /// A request to draw item itemId at itemRect into space.
    IDrawItemEvent(const IPresSpaceHandle& space, const IRectangle& itemRect, std::size_t itemId, IWindow* window = nullptr)
        : IEvent(window), space_(space), rect_(itemRect), id_(itemId) {}
    /// Where to draw. The space belongs to the window system and is valid only
    /// while the entry that was given the event runs; every drawing is clipped
    /// to the item's rectangle.
    IPresSpaceHandle itemPresSpaceHandle() const noexcept { return space_; }
    /// The item's rectangle in the space's coordinates: presentation-space
    /// units (pixels on the screen), y up from the bottom left of the list
    /// box's item area as it shows, right and top exclusive. It may reach
    /// beyond the area, to the left when the list is scrolled sideways.
    IRectangle itemRect() const noexcept { return rect_; }
    /// The index of the item to draw.
    std::size_t itemId() const noexcept { return id_; }

private:
    IPresSpaceHandle space_;
    IRectangle rect_;
    std::size_t id_;
};

/// A request to draw one item of a list box.
class IListBoxDrawItemEvent : public IDrawItemEvent {
public:
    using IDrawItemEvent::IDrawItemEvent;
};

/// A request for the size of a list box's items; every item has that size.
class IListBoxSizeItemEvent : public IEvent {
public:
    using IEvent::IEvent;
    /// Answers the request: every item is size wide and high, in
    /// presentation-space units (pixels). Returns the event.
    IListBoxSizeItemEvent& setItemSize(const ISize& size) noexcept { size_ = size; return *this; }
    /// The size answered; nothing until setItemSize() is called.
    std::optional<ISize> itemSize() const noexcept { return size_; }

private:
    std::optional<ISize> size_;
};

/// A list box's selection changed, or one of its items was activated.
class IListBoxSelectEvent : public IEvent {
public:
    /// An event about item index of window's list.
    explicit IListBoxSelectEvent(std::size_t index, IWindow* window = nullptr) : IEvent(window), index_(index) {}
    /// The item now selected (the first, when several are), or the item
    /// activated; std::size_t(-1) (IListBox::notFound) when nothing is
    /// selected any more.
    std::size_t index() const noexcept { return index_; }

private:
    std::size_t index_;
};

/// A list box scrolled to another first item.
class IListBoxScrollEvent : public IEvent {
public:
    /// An event about window's first item shown going from previousTop to top.
    IListBoxScrollEvent(std::size_t top, std::size_t previousTop, IWindow* window = nullptr)
        : IEvent(window), top_(top), previous_(previousTop) {}
    /// The index of the first item shown now (IListBox::top()).
    std::size_t top() const noexcept { return top_; }
    /// The index of the first item shown before.
    std::size_t previousTop() const noexcept { return previous_; }

private:
    std::size_t top_;
    std::size_t previous_;
};

/// A frame window is about to close.
class IFrameCloseEvent : public IEvent {
public:
    using IEvent::IEvent;
    /// Keeps the frame open: the close does not happen. Returns the event.
    IFrameCloseEvent& keepOpen() noexcept { keepOpen_ = true; return *this; }
    /// Whether a handler called keepOpen().
    bool keepsOpen() const noexcept { return keepOpen_; }

private:
    bool keepOpen_ = false;
};

/// A frame window's size changed: the width and height of its rect(), in
/// pixels, decorations included.
class IFrameSizeEvent : public IEvent {
public:
    /// An event about window's size going from oldSize to newSize.
    IFrameSizeEvent(const ISize& oldSize, const ISize& newSize, IWindow* window = nullptr)
        : IEvent(window), old_(oldSize), new_(newSize) {}
    /// The size told before, or the size the frame was made with.
    ISize oldSize() const noexcept { return old_; }
    /// The size now.
    ISize newSize() const noexcept { return new_; }

private:
    ISize old_;
    ISize new_;
};
