#pragma once

#include "core/backend/Backend.hpp"
#include "core/text/CellMeasurer.hpp"
#include "desktop/Desktop.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// How a backend's windows come by their fonts: one by its face and size
// (empty and 0 for the default's), and the measurer of one.
struct WindowFonts {
    FontFace (*named)(const std::string& face, unsigned long pointSize);
    CellMeasurer (*measure)(const FontFace& font);
};

// A window kept in memory: where it lies in its parent (y up, the screen's
// for a top-level window), whether it is shown, its font, its children.
// Face is what its backend's desktop asks of it: DesktopWindow or more.
template <class Face>
class MemoryWindow : public Face {
public:
    MemoryWindow(Desktop& desktop, const WindowFonts& fonts, MemoryWindow* parent, const IRectangle& rect, bool shown)
        : desktop_(desktop), fonts_(fonts), parent_(parent), rect_(rect), shown_(shown), font_(fonts.named("", 0)),
          measurer_(fonts.measure(font_)) {
        if (parent_) parent_->children_.push_back(this);
        desktop_.windowMade(*this);
    }
    MemoryWindow(const MemoryWindow&) = delete;
    MemoryWindow& operator=(const MemoryWindow&) = delete;
    virtual ~MemoryWindow() {
        *alive_ = false;
        if (parent_) {
            std::erase(parent_->children_, this);
            parent_->childLeft(*this);
        }
        desktop_.windowGone(*this);
    }

    MemoryWindow* parent() const noexcept { return parent_; }
    DesktopWindow* parentWindow() const override { return parent_; }
    // Stays true while the window lives, for calls posted for it.
    std::weak_ptr<bool> life() const noexcept { return alive_; }

    IRectangle place() const noexcept { return rect_; }
    void setPlace(const IRectangle& rect) {
        const bool sized = rect.width() != rect_.width() || rect.height() != rect_.height();
        rect_ = rect;
        if (sized) resized();
    }
    bool showing() const override { return shown_ && (!parent_ || parent_->showing()); }
    void setShown(bool shown) {
        shown_ = shown;
        if (!showing()) desktop_.letGoOf(*this);
        else if (!parent_) desktop_.broughtForward(*this);
    }
    void moveInto(MemoryWindow* parent) {
        if (parent == parent_) return;
        if (MemoryWindow* was = parent_) {
            std::erase(was->children_, this);
            parent_ = nullptr;
            was->childLeft(*this);
        }
        parent_ = parent;
        if (parent_) parent_->children_.push_back(this);
    }
    const WindowFonts& fonts() const noexcept { return fonts_; }
    const FontFace& face() const noexcept { return font_; }
    void setFace(const FontFace& font) {
        font_ = font;
        measurer_ = fonts_.measure(font_);
        fontChanged();
    }
    const CellMeasurer& measurer() const noexcept { return measurer_; }

    // The core's side of the window.
    virtual const WindowOwner& owner() const = 0;
    DesktopWindow& keyboardWindow() override { return *this; }
    void focusChanged(bool) override {}
    bool paintWaiting() override { return false; }
    // Destroys the window and its children, telling their owners; children
    // go first, as their parent still holds them.
    void destroy() {
        while (!children_.empty()) children_.back()->destroy();
        desktop_.letGoOf(*this);
        gone();
        delete this;
    }

protected:
    // A child was destroyed or moved elsewhere.
    virtual void childLeft(DesktopWindow&) {}
    virtual void resized() {}
    virtual void fontChanged() {}
    // The owner hears that the native window is gone.
    virtual void gone() = 0;

private:
    Desktop& desktop_;
    WindowFonts fonts_;
    MemoryWindow* parent_;
    std::vector<MemoryWindow*> children_;
    IRectangle rect_;
    bool shown_;
    FontFace font_;
    CellMeasurer measurer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// What every peer on such a window does, for the kind of peer Peer,
// on the backend's kind of window Window.
template <class Peer, class Window>
class MemoryPeer : public Peer, public Window {
public:
    using Window::Window;

    IRectangle rect() const override { return this->place(); }
    void setRect(const IRectangle& rect) override { this->setPlace(rect); }
    bool isVisible() const override { return this->showing(); }
    void setFocus() override { this->desktop().giveFocus(this); }
    bool hasFocus() const override {
        const DesktopWindow* self = this;
        return this->parent() ? this->desktop().focused() == self : this->desktop().active() == self;
    }
    FontFace font() const override { return this->face(); }
    void setFont(const std::string& name, unsigned long pointSize) override {
        FontFace wanted = this->face();
        if (!name.empty()) wanted.name = name;
        if (pointSize > 0) wanted.pointSize = pointSize;
        this->setFace(this->fonts().named(wanted.name, wanted.pointSize));
    }
    const TextMeasurer& textMeasurer() const override { return this->measurer(); }
    void refresh() override {}
    void destroyWindow() override { this->destroy(); }
};
