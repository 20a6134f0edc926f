#pragma once

#include "terminal/ScreenDevice.hpp"

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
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
    // A top-level window: draws itself on screen, where it lies.
    virtual void drawOn(CellGrid& screen) = 0;
    // Input over the cell (column, row) of the screen, within the window.
    virtual void pressed(int column, int row, PointerButton button, unsigned modifiers, bool twice) = 0;
    virtual void wheelTurned(int column, int row, int notches, unsigned modifiers) = 0;
    // The key of the window that has the keyboard; false when it has no use for it.
    virtual bool keyPressed(const KeyInput& key) = 0;
    // The screen has another size.
    virtual void screenResized() = 0;
    // What the terminal's close keys do to a top-level window.
    virtual void closeByKey() = 0;

    DesktopWindow& topLevel() noexcept { return parentWindow() ? parentWindow()->topLevel() : *this; }

protected:
    ~DesktopWindow() = default;
};

// What the windows of a terminal share: the screen they are drawn on, the
// event loop, the keyboard and the clipboard. The loop runs what was posted
// to it and paints what waits to be painted; once nothing is left, it shows
// the screen and waits for the terminal's input, and it ends when no input
// can come (a screen in memory). Top-level windows lie one over the other,
// the one shown or given the keyboard last on top. q and Escape are the
// terminal's keys to close the top-level window that has the keyboard.
class TerminalDesktop final : public ScreenInput {
public:
    static TerminalDesktop& get();

    // The device the screen is shown on, from the backend's start.
    void useDevice(std::unique_ptr<ScreenDevice> device) { device_ = std::move(device); }
    ScreenDevice& device() const noexcept { return *device_; }
    int columns() const { return device_->columns(); }
    int rows() const { return device_->rows(); }

    void post(std::function<void()> call) { posted_.push_back(std::move(call)); }
    // Runs until quit(), or until nothing is left to run and no input can come.
    void run();
    void quit() { quit_ = true; }
    void processEvents();

    DesktopWindow* active() const noexcept { return active_; }
    DesktopWindow* focused() const noexcept { return focused_; }
    void giveFocus(DesktopWindow* window);
    // A window is hidden or goes: it loses the keyboard it had.
    void letGoOf(DesktopWindow& window);
    // A top-level window comes to the top.
    void raise(DesktopWindow& window);

    const std::string& clipboard() const noexcept { return clipboard_; }
    void setClipboard(std::string_view text);

    void windowMade(DesktopWindow& window) { windows_.push_back(&window); }
    const std::vector<DesktopWindow*>& windows() const noexcept { return windows_; }
    void windowGone(DesktopWindow& window);

    // The screen as the shown top-level windows draw it.
    CellGrid screen() const;

    void keyCame(const KeyInput& key) override;
    void pressCame(int column, int row, PointerButton button, unsigned modifiers) override;
    void wheelCame(int column, int row, int notches, unsigned modifiers) override;
    void screenResized() override;

private:
    // Runs one turn of the loop; false when there was nothing to do.
    bool runTurn();
    bool paintWaiting();
    void showScreen();
    DesktopWindow* topShown() const;

    std::unique_ptr<ScreenDevice> device_;
    std::deque<std::function<void()>> posted_;
    std::vector<DesktopWindow*> windows_;  // the top-level ones lie in the order they were raised
    DesktopWindow* active_ = nullptr;
    DesktopWindow* focused_ = nullptr;
    std::string clipboard_;
    bool quit_ = false;
    // The last press, for telling a double click.
    struct Press {
        int column;
        int row;
        std::chrono::steady_clock::time_point at;
    };
    std::optional<Press> lastPress_;
};
