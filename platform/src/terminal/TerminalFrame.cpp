/*
 * Passes drawing, presses and wheel turns on to the frame's client while that client is showing,
 * with the cell coordinates unchanged, and refits frame and client when the terminal changes size.
 */
#include "terminal/TerminalFrame.hpp"

#include "terminal/TerminalStyle.hpp"

void TerminalFrame::screenResized() {
    const IRectangle now = rect();
    const ISize size{desktop().columns() * cellWidth, desktop().rows() * cellHeight};
    // The top edge stays and the bottom moves, since units grow upwards: 80 by 24 cells are 640 by
    // 384 units, so a top of 400 gives a bottom of 16.
    setPlace(IRectangle(now.left(), now.top() - size.height, now.left() + size.width, now.top()));
    fitClient();
    owner().frameResized(size);
}

void TerminalFrame::fitClient() {
    if (client()) client()->setPlace(IRectangle(0, 0, desktop().columns() * cellWidth, desktop().rows() * cellHeight));
}

void TerminalFrame::drawOn(CellGrid& screen) {
    if (client() && client()->showing()) client()->drawOn(screen);
}

void TerminalFrame::pressed(int column, int row, PointerButton button, unsigned modifiers, bool twice) {
    if (client() && client()->showing()) client()->pressed(column, row, button, modifiers, twice);
}

void TerminalFrame::wheelTurned(int column, int row, int notches, unsigned modifiers) {
    if (client() && client()->showing()) client()->wheelTurned(column, row, notches, modifiers);
}
