#pragma once

#include "terminal/ScreenDevice.hpp"

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>

struct screen;

// The terminal of standard input and output, through ncurses and its
// terminfo description: the screen is shown on the alternate screen with
// the cursor hidden, from the first show until release(), and ncurses
// writes only the cells that changed. Keys, presses and the wheel are read
// as the terminal reports them, a change of its size as SIGWINCH tells it.
class CursesScreen final : public ScreenDevice {
public:
    // Checks that the terminal can show a screen, writing nothing to it;
    // throws IDisplayUnavailable, saying why, when it cannot.
    CursesScreen();
    ~CursesScreen() override;

    int columns() const override { return columns_; }
    int rows() const override { return rows_; }
    void show(const CellGrid& screen) override;
    void release() override;
    void sendClipboard(std::string_view text) override;
    bool takeInput(ScreenInput& input, TerminalWaits& waits, bool wait) override;

private:
    void bringUp();
    void measure();
    void putCell(int column, int row, const Cell& cell);
    int pairOf(ULONG fore, ULONG back);
    void readKeys(ScreenInput& input);
    void readCode(ScreenInput& input, int code);
    void readMouse(ScreenInput& input);

    int columns_ = 80;
    int rows_ = 24;
    struct screen* screen_ = nullptr;
    std::FILE* output_ = nullptr;
    bool up_ = false;
    bool colours_ = false;
    bool defaultColours_ = false;
    int controlInsert_ = 0;  // the key code of Ctrl+Insert, where the terminal names one
    std::optional<CellGrid> shown_;
    std::map<std::pair<int, int>, int> pairs_;
    ULONG lastFore_ = 0;  // the text colour of the last cell put down
};
