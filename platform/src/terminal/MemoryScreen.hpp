#pragma once

#include "terminal/ScreenDevice.hpp"

#include <string>

// A screen in memory, for tests: it keeps what it was last shown and what
// was sent to the clipboard, and no input ever comes to it; the loop waits
// only for its alarm and descriptors.
class MemoryScreen final : public ScreenDevice {
public:
    MemoryScreen(int columns, int rows) : columns_(columns), rows_(rows) {}

    int columns() const override { return columns_; }
    int rows() const override { return rows_; }
    void show(const CellGrid& screen) override { shown_ = screen; }
    void release() override {}
    void sendClipboard(std::string_view text) override { sent_ = text; }
    bool takeInput(ScreenInput&, TerminalWaits& waits, bool wait) override {
        if (wait && !waits.anything()) return false;
        std::vector<pollfd> polled;
        waits.addTo(polled);
        if (::poll(polled.data(), polled.size(), waits.timeoutMs(wait)) < 0) return true;
        waits.tell(polled, 0);
        return true;
    }

    // A person gives the terminal another size.
    void resize(int columns, int rows) {
        columns_ = columns;
        rows_ = rows;
    }
    const CellGrid& shown() const noexcept { return shown_; }
    const std::string& sent() const noexcept { return sent_; }

private:
    int columns_;
    int rows_;
    CellGrid shown_;
    std::string sent_;
};
