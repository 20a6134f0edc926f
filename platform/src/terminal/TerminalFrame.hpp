#pragma once

#include "desktop/MemoryFrame.hpp"
#include "terminal/TerminalWindow.hpp"

// A frame on the terminal: the whole terminal while it is on top. Its client
// fills the screen's cells, whatever place and size the program gave the
// frame; those are kept and answered until a person gives the terminal
// another size, which is then the frame's, as a person's resizing of a
// frame is. q and Escape close it as a person's close does, asking the
// owner first.
class TerminalFrame final : public MemoryFrame<TerminalWindow> {
public:
    using MemoryFrame::MemoryFrame;

    void drawOn(CellGrid& screen) override;
    void pressed(int column, int row, PointerButton button, unsigned modifiers, bool twice) override;
    void wheelTurned(int column, int row, int notches, unsigned modifiers) override;
    void screenResized() override;
    void closeByKey() override { close(); }

protected:
    void fitClient() override;
};
