#pragma once

#include <deque>
#include <functional>
#include <string>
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

// What the windows of a backend that keeps them itself share: the calls
// posted to the event loop, the keyboard, the windows that live, the
// clipboard. How the loop turns, what it waits for and how windows lie over
// each other is the backend's.
class Desktop {
public:
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // What the event loop runs next, in order.
    void post(std::function<void()> call) { posted_.push_back(std::move(call)); }
    void quit() { quit_ = true; }

    // The keyboard: the active top-level window, and the window within it that has it.
    DesktopWindow* active() const noexcept { return active_; }
    DesktopWindow* focused() const noexcept { return focused_; }
    void giveFocus(DesktopWindow* window);
    // A window is hidden or goes: it loses the keyboard it had.
    void letGoOf(DesktopWindow& window);
    // A top-level window is shown or given the keyboard.
    virtual void broughtForward(DesktopWindow&) {}

    const std::string& clipboard() const noexcept { return clipboard_; }
    virtual void setClipboard(std::string text) { clipboard_ = std::move(text); }

    void windowMade(DesktopWindow& window) { windows_.push_back(&window); }
    const std::vector<DesktopWindow*>& windows() const noexcept { return windows_; }
    void windowGone(DesktopWindow& window);

protected:
    Desktop() = default;
    ~Desktop() = default;

    // Runs the calls posted before it began, until quit(); whether any ran.
    bool runPosted();
    bool anyPosted() const noexcept { return !posted_.empty(); }
    // Paints what waits in the windows shown; whether anything did.
    bool paintWaiting();
    // Takes turns until one finds nothing to do, or so many that they are
    // taken as calls that post each other without end.
    void takeTurns();

    std::vector<DesktopWindow*> windows_;
    bool quit_ = false;

private:
    // One turn of the loop, without waiting; false when there was nothing to do.
    virtual bool runTurn() = 0;

    std::deque<std::function<void()>> posted_;
    DesktopWindow* active_ = nullptr;
    DesktopWindow* focused_ = nullptr;
    std::string clipboard_;
};
