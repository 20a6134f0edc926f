#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the desktop asks of the windows on it.
class DesktopWindow {
public:
    // The window it lies in; null for a top-level window.
    virtual DesktopWindow* parentWindow() const = 0;
    // It and every window it lies in are shown.
    virtual bool showing() const = 0;
    // The window that gets the keyboard when this one is given it.
    virtual DesktopWindow& keyboardWindow() = 0;
    virtual void focusChanged(bool hasFocus) = 0;
    // Paints what waits to be painted; whether anything did.
    virtual bool paintWaiting() = 0;

    DesktopWindow& topLevel() noexcept { return parentWindow() ? parentWindow()->topLevel() : *this; }

protected:
    ~DesktopWindow() = default;
};

// What the windows in memory share: the event loop, which runs what was
// posted to it and paints what waits to be painted, and ends when nothing is
// left, since no input can ever come but what a test sends; the keyboard;
// the clipboard. Everything is deterministic.
class HeadlessDesktop {
public:
    // The screen top-level windows are placed on.
    static constexpr int screenWidth = 1024;
    static constexpr int screenHeight = 768;

    static HeadlessDesktop& get();

    // What the event loop runs next, in order.
    void post(std::function<void()> call) { posted_.push_back(std::move(call)); }
    // Runs until quit(), or until nothing is left to run.
    void run();
    void quit() { quit_ = true; }
    void processEvents();

    // The keyboard: the active top-level window, and the window within it that has it.
    DesktopWindow* active() const noexcept { return active_; }
    DesktopWindow* focused() const noexcept { return focused_; }
    void giveFocus(DesktopWindow* window);
    // A window is hidden or goes: it loses the keyboard it had.
    void letGoOf(DesktopWindow& window);

    const std::string& clipboard() const noexcept { return clipboard_; }
    void setClipboard(std::string text) { clipboard_ = std::move(text); }

    void windowMade(DesktopWindow& window) { windows_.push_back(&window); }
    void windowGone(DesktopWindow& window);

private:
    // Runs one posted call, or paints what waits; false when there was nothing.
    bool runOnce();

    std::deque<std::function<void()>> posted_;
    std::vector<DesktopWindow*> windows_;
    DesktopWindow* active_ = nullptr;
    DesktopWindow* focused_ = nullptr;
    std::string clipboard_;
    bool quit_ = false;
};
