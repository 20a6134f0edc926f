#pragma once

#include <platform/Export.hpp>
#include <platform/IGeometry.hpp>
#include <platform/PresentationSpace.hpp>

#include <cstddef>
#include <optional>

class IWindow;

class IEvent {
public:
    explicit IEvent(IWindow* window = nullptr) : window_(window) {}
    IWindow* window() const noexcept { return window_; }
    IEvent& setHandled(bool handled = true) noexcept { handled_ = handled; return *this; }
    bool handled() const noexcept { return handled_; }

private:
    IWindow* window_;
    bool handled_ = false;
};

// A request to draw one item into a presentation space made for exactly it.
class IDrawItemEvent : public IEvent {
public:
    IDrawItemEvent(const IPresSpaceHandle& space, const IRectangle& itemRect, std::size_t itemId, IWindow* window = nullptr)
        : IEvent(window), space_(space), rect_(itemRect), id_(itemId) {}
    IPresSpaceHandle itemPresSpaceHandle() const noexcept { return space_; }
    IRectangle itemRect() const noexcept { return rect_; }
    std::size_t itemId() const noexcept { return id_; }

private:
    IPresSpaceHandle space_;
    IRectangle rect_;
    std::size_t id_;
};

class IListBoxDrawItemEvent : public IDrawItemEvent {
public:
    using IDrawItemEvent::IDrawItemEvent;
};

// A request for the size of a list box's items.
class IListBoxSizeItemEvent : public IEvent {
public:
    using IEvent::IEvent;
    IListBoxSizeItemEvent& setItemSize(const ISize& size) noexcept { size_ = size; return *this; }
    std::optional<ISize> itemSize() const noexcept { return size_; }

private:
    std::optional<ISize> size_;
};

// A list box's selection changed, or one of its items was activated.
class IListBoxSelectEvent : public IEvent {
public:
    explicit IListBoxSelectEvent(std::size_t index, IWindow* window = nullptr) : IEvent(window), index_(index) {}
    // The item now selected, or activated; std::size_t(-1) (IListBox::notFound)
    // when nothing is selected any more.
    std::size_t index() const noexcept { return index_; }

private:
    std::size_t index_;
};

// A frame window is about to close.
class IFrameCloseEvent : public IEvent {
public:
    using IEvent::IEvent;
    // The frame stays open: the close does not happen.
    IFrameCloseEvent& keepOpen() noexcept { keepOpen_ = true; return *this; }
    bool keepsOpen() const noexcept { return keepOpen_; }

private:
    bool keepOpen_ = false;
};

// A frame window's size changed: its rect()'s width and height, in pixels.
class IFrameSizeEvent : public IEvent {
public:
    IFrameSizeEvent(const ISize& oldSize, const ISize& newSize, IWindow* window = nullptr)
        : IEvent(window), old_(oldSize), new_(newSize) {}
    ISize oldSize() const noexcept { return old_; }
    ISize newSize() const noexcept { return new_; }

private:
    ISize old_;
    ISize new_;
};
