#pragma once

#include "core/backend/Backend.hpp"
#include "core/text/CellMeasurer.hpp"
#include "headless/HeadlessDesktop.hpp"
#include "headless/HeadlessStyle.hpp"

#include <memory>
#include <vector>

// A window in memory: where it lies in its parent (y up, the screen's for a
// top-level window), whether it is shown, its font, its children.
class HeadlessWindow : public DesktopWindow {
public:
    HeadlessWindow(HeadlessWindow* parent, const IRectangle& rect, bool shown);
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;
    virtual ~HeadlessWindow();

    HeadlessDesktop& desktop() const noexcept { return HeadlessDesktop::get(); }
    HeadlessWindow* parent() const noexcept { return parent_; }
    DesktopWindow* parentWindow() const override { return parent_; }
    // Stays true while the window lives, for calls posted for it.
    std::weak_ptr<bool> life() const noexcept { return alive_; }

    IRectangle place() const noexcept { return rect_; }
    void setPlace(const IRectangle& rect);
    // It and every window it lies in are shown.
    bool showing() const override { return shown_ && (!parent_ || parent_->showing()); }
    void setShown(bool shown);
    void moveInto(HeadlessWindow* parent);
    const FontFace& face() const noexcept { return font_; }
    void setFace(const FontFace& font);
    const CellMeasurer& measurer() const noexcept { return measurer_; }

    // The core's side of the window.
    virtual const WindowOwner& owner() const = 0;
    DesktopWindow& keyboardWindow() override { return *this; }
    void focusChanged(bool) override {}
    bool paintWaiting() override { return false; }
    // Destroys the window and its children, telling their owners.
    void destroy();

protected:
    // A child was destroyed or moved elsewhere.
    virtual void childLeft(HeadlessWindow&) {}
    virtual void resized() {}
    virtual void fontChanged() {}
    // The owner hears that the native window is gone.
    virtual void gone() = 0;

private:
    HeadlessWindow* parent_;
    std::vector<HeadlessWindow*> children_;
    IRectangle rect_;
    bool shown_;
    FontFace font_;
    CellMeasurer measurer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// What every peer of this backend does, for the kind of peer Peer.
template <class Peer>
class HeadlessPeer : public Peer, public HeadlessWindow {
public:
    using HeadlessWindow::HeadlessWindow;

    IRectangle rect() const override { return place(); }
    void setRect(const IRectangle& rect) override { setPlace(rect); }
    bool isVisible() const override { return showing(); }
    void setFocus() override { desktop().giveFocus(this); }
    bool hasFocus() const override {
        const HeadlessWindow* self = this;
        return parent() ? desktop().focused() == self : desktop().active() == self;
    }
    FontFace font() const override { return face(); }
    void setFont(const std::string& name, unsigned long pointSize) override {
        FontFace wanted = face();
        if (!name.empty()) wanted.name = name;
        if (pointSize > 0) wanted.pointSize = pointSize;
        setFace(headlessFont(wanted.name, wanted.pointSize));
    }
    const TextMeasurer& textMeasurer() const override { return measurer(); }
    void refresh() override {}
    void destroyWindow() override { destroy(); }
};
