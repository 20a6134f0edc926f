#pragma once

#include "desktop/Desktop.hpp"
#include "terminal/ScreenDevice.hpp"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

// What the terminal's desktop asks of the windows on it besides what every
// desktop does.
class ScreenWindow : public DesktopWindow {
public:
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

protected:
    ~ScreenWindow() = default;
};

// The desktop of a terminal's windows, and the screen they are drawn on. Its
// event loop runs what was posted to it and paints what waits to be painted;
// once nothing is left, it shows the screen and waits for the terminal's
// input, and it ends when no input can come (a screen in memory). Top-level
// windows lie one over the other, the one shown or given the keyboard last
// on top. q and Escape are the terminal's keys to close the top-level window
// that has the keyboard.
class TerminalDesktop final : public Desktop, public ScreenInput {
public:
    static TerminalDesktop& get();

    // The device the screen is shown on, from the backend's start.
    void useDevice(std::unique_ptr<ScreenDevice> device) { device_ = std::move(device); }
    ScreenDevice& device() const noexcept { return *device_; }
    int columns() const { return device_->columns(); }
    int rows() const { return device_->rows(); }

    // Runs until quit(), or until nothing is left to run and no input can come.
    void run();
    void processEvents();

    // The top-level window comes to the top.
    void broughtForward(DesktopWindow& window) override;
    // Kept, and sent to the terminal.
    void setClipboard(std::string text) override;

    // The screen as the shown top-level windows draw it.
    CellGrid screen() const;

    void keyCame(const KeyInput& key) override;
    void pressCame(int column, int row, PointerButton button, unsigned modifiers) override;
    void wheelCame(int column, int row, int notches, unsigned modifiers) override;
    void screenResized() override;

private:
    TerminalDesktop() = default;
    bool runTurn() override;
    void showScreen();
    ScreenWindow* topShown() const;

    std::unique_ptr<ScreenDevice> device_;
    // The last press, for telling a double click.
    struct Press {
        int column;
        int row;
        std::chrono::steady_clock::time_point at;
    };
    std::optional<Press> lastPress_;
};
