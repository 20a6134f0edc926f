#pragma once

#include "desktop/MemoryWindow.hpp"
#include "terminal/TerminalDesktop.hpp"

// A window on the terminal (its place in units), in the terminal's one font.
// What it does with input and how it draws itself is its kind's.
class TerminalWindow : public MemoryWindow<ScreenWindow> {
public:
    TerminalWindow(TerminalWindow* parent, const IRectangle& rect, bool shown);

    TerminalDesktop& desktop() const noexcept { return TerminalDesktop::get(); }

    void drawOn(CellGrid&) override {}
    void pressed(int, int, PointerButton, unsigned, bool) override {}
    void wheelTurned(int, int, int, unsigned) override {}
    bool keyPressed(const KeyInput&) override { return false; }
    void screenResized() override {}
    void closeByKey() override {}
};

template <class Peer>
using TerminalPeer = MemoryPeer<Peer, TerminalWindow>;
