#pragma once

#include "core/backend/Input.hpp"
#include "terminal/CellGrid.hpp"
#include "terminal/TerminalWaits.hpp"

#include <string_view>

// What came from the terminal, as it came: points are cells of the screen.
class ScreenInput {
public:
    virtual void keyCame(const KeyInput& key) = 0;
    virtual void pressCame(int column, int row, PointerButton button, unsigned modifiers) = 0;
    // Notches of the wheel, positive towards the start of a list.
    virtual void wheelCame(int column, int row, int notches, unsigned modifiers) = 0;
    virtual void screenResized() = 0;

protected:
    ~ScreenInput() = default;
};

// Where the desktop's screen is shown and its input comes from: a terminal,
// or a screen in memory.
class ScreenDevice {
public:
    virtual ~ScreenDevice() = default;
    // The size of the screen in cells.
    virtual int columns() const = 0;
    virtual int rows() const = 0;
    // Shows screen, writing only what changed since it was last shown.
    virtual void show(const CellGrid& screen) = 0;
    // Gives the terminal back as it was, until the next show.
    virtual void release() = 0;
    // Puts text on the clipboard of the terminal's user.
    virtual void sendClipboard(std::string_view text) = 0;
    // Reports the input that waits, and tells of what waits tells of; when
    // wait is set, waits for either first. False when nothing can ever come.
    virtual bool takeInput(ScreenInput& input, TerminalWaits& waits, bool wait) = 0;
};
