#pragma once

#include "core/backend/Backend.hpp"
#include "core/text/CellMeasurer.hpp"
#include "terminal/TerminalDesktop.hpp"
#include "terminal/TerminalStyle.hpp"

#include <memory>
#include <vector>

// A window on the terminal: where it lies in its parent (y up, in units; the
// screen's for a top-level window), whether it is shown, its font, its
// children. What it does with input and how it draws itself is its kind's.
class TerminalWindow : public DesktopWindow {
public:
    TerminalWindow(TerminalWindow* parent, const IRectangle& rect, bool shown);
    TerminalWindow(const TerminalWindow&) = delete;
    TerminalWindow& operator=(const TerminalWindow&) = delete;
    virtual ~TerminalWindow();

    TerminalDesktop& desktop() const noexcept { return TerminalDesktop::get(); }
    TerminalWindow* parent() const noexcept { return parent_; }
    DesktopWindow* parentWindow() const override { return parent_; }
    // Stays true while the window lives, for calls posted for it.
    std::weak_ptr<bool> life() const noexcept { return alive_; }

    IRectangle place() const noexcept { return rect_; }
    void setPlace(const IRectangle& rect);
    bool showing() const override { return shown_ && (!parent_ || parent_->showing()); }
    void setShown(bool shown);
    void moveInto(TerminalWindow* parent);
    const FontFace& face() const noexcept { return font_; }
    void setFace(const FontFace& font);
    const CellMeasurer& measurer() const noexcept { return measurer_; }

    DesktopWindow& keyboardWindow() override { return *this; }
    void focusChanged(bool) override {}
    bool paintWaiting() override { return false; }
    void drawOn(CellGrid&) override {}
    void pressed(int, int, PointerButton, unsigned, bool) override {}
    void wheelTurned(int, int, int, unsigned) override {}
    bool keyPressed(const KeyInput&) override { return false; }
    void screenResized() override {}
    void closeByKey() override {}
    // Destroys the window and its children, telling their owners.
    void destroy();

protected:
    // A child was destroyed or moved elsewhere.
    virtual void childLeft(TerminalWindow&) {}
    virtual void resized() {}
    virtual void fontChanged() {}
    // The owner hears that the native window is gone.
    virtual void gone() = 0;

private:
    TerminalWindow* parent_;
    std::vector<TerminalWindow*> children_;
    IRectangle rect_;
    bool shown_;
    FontFace font_;
    CellMeasurer measurer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// What every peer of this backend does, for the kind of peer Peer.
template <class Peer>
class TerminalPeer : public Peer, public TerminalWindow {
public:
    using TerminalWindow::TerminalWindow;

    IRectangle rect() const override { return place(); }
    void setRect(const IRectangle& rect) override { setPlace(rect); }
    bool isVisible() const override { return showing(); }
    void setFocus() override { desktop().giveFocus(this); }
    bool hasFocus() const override {
        const TerminalWindow* self = this;
        return parent() ? desktop().focused() == self : desktop().active() == self;
    }
    FontFace font() const override { return face(); }
    void setFont(const std::string& name, unsigned long pointSize) override {
        FontFace wanted = face();
        if (!name.empty()) wanted.name = name;
        if (pointSize > 0) wanted.pointSize = pointSize;
        setFace(terminalFont(wanted.name, wanted.pointSize));
    }
    const TextMeasurer& textMeasurer() const override { return measurer(); }
    void refresh() override {}
    void destroyWindow() override { destroy(); }
};
