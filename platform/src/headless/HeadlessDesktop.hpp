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
// posted to it, paints what waits to be painted, then serves the alarm and
// the descriptors (HeadlessWaits), and ends when nothing is left and nothing
// can come, since no input can ever come but what a test sends; the
// keyboard; the clipboard. Everything is deterministic but what a watched
// descriptor brings.
class HeadlessDesktop {
public:
    // The screen top-level windows are placed on.
    static constexpr int screenWidth = 1024;
    static constexpr int screenHeight = 768;

    static HeadlessDesktop& get();

    // What the event loop runs next, in order.
    void post(std::function<void()> call) { posted_.push_back(std::move(call)); }
    // Runs until quit(), or until nothing is left to run, wait or watch for.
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
    const std::vector<DesktopWindow*>& windows() const noexcept { return windows_; }
    void windowGone(DesktopWindow& window);

private:
    // One turn of the loop, without waiting; false when there was nothing.
    bool runTurn();
    // Paints what waits in the windows shown; whether anything did.
    bool paintWaiting();

    std::deque<std::function<void()>> posted_;
    std::vector<DesktopWindow*> windows_;
    DesktopWindow* active_ = nullptr;
    DesktopWindow* focused_ = nullptr;
    std::string clipboard_;
    bool quit_ = false;
};
