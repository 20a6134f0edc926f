/*
 * Keeps the item area as a grid of cells that the owner paints through a CellCanvas, and joins it
 * with the scroll bars when the screen is drawn. Requests to paint only set a flag that
 * paintWaiting acts on later, so several updates cost one paint. Input goes the other way: screen
 * cells are made relative to the window, then a press on a bar becomes a scroll, and one on the
 * area a pointer event in units.
 */
#include "terminal/TerminalListBox.hpp"

#include "terminal/CellCanvas.hpp"
#include "terminal/ScrollBars.hpp"

#include <algorithm>

namespace {

// The middle of a cell, in units.
PixelPoint middleOf(int column, int row) { return PixelPoint{int(column * cellWidth + cellWidth / 2), int(row * cellHeight + cellHeight / 2)}; }

Cell blankCell() {
    Cell blank;
    blank.fore = terminalColor(ColorRole::foreground).asRGBLong();
    blank.back = terminalColor(ColorRole::background).asRGBLong();
    return blank;
}

}  // namespace

TerminalListBox::TerminalListBox(ListBoxOwner& owner, TerminalWindow* parent, const IRectangle& rect, bool shown, bool horizontalBar)
    : MemoryPeer(parent, rect, shown), owner_(owner), horizontalBar_(horizontalBar) {
    // This calls the owner's areaResized before the constructor returns, so the owner must be
    // ready for it by then.
    resized();
}

// Only whole cells count: a width of 100 units gives 12 columns, and the 4 units left over are not
// used.
int TerminalListBox::columns() const { return std::max<int>(0, int(rect().width() / cellWidth)); }

int TerminalListBox::rows() const { return std::max<int>(0, int(rect().height() / cellHeight)); }

ISize TerminalListBox::areaSize() const { return ISize{areaColumns() * cellWidth, areaRows() * cellHeight}; }

void TerminalListBox::resized() {
    // The new grid starts blank, so the old contents are gone until the next paint.
    area_ = CellGrid(areaColumns(), areaRows(), blankCell());
    waiting_ = true;
    owner_.areaResized(areaSize());
}

// The bar along the bottom takes a row of the area only while the rows are wider than it.
void TerminalListBox::showScroll(const ScrollState& state) {
    scroll_ = state;
    waiting_ = true;
    if (wantsSidewaysBar(state) == sidewaysBar_) return;
    // Flipped before resized(), which reads it through areaRows(): in a window of 10 rows the area
    // shrinks to 9 when the bar appears.
    sidewaysBar_ = !sidewaysBar_;
    resized();
}

bool TerminalListBox::paintWaiting() {
    if (!waiting_) return false;
    paintAll();
    return true;
}

void TerminalListBox::paintAll() {
    // Cleared before the owner paints, so that an update asked for during the paint stays waiting
    // for the next one.
    waiting_ = false;
    ++paints_;
    CellCanvas canvas(area_, measurer());
    owner_.paint(canvas, PixelRect{0, 0, int(areaColumns() * cellWidth), int(areaRows() * cellHeight)});
}

CellGrid TerminalListBox::cells() const {
    CellGrid grid(columns(), rows(), blankCell());
    grid.copy(area_, 0, 0);
    if (columns() > 0) drawVerticalBar(grid, columns() - 1, areaRows(), scroll_);
    if (sidewaysBar_) drawHorizontalBar(grid, areaRows(), areaColumns(), scroll_);
    return grid;
}

// A top-level list box lies where its rectangle says, on a screen whose units grow up from its bottom.
int TerminalListBox::screenColumn() const { return parent() ? 0 : int(rect().left() / cellWidth); }

// On 24 rows the screen is 384 units high, so a top edge at 352 gives row (384 - 352) / 16 = 2,
// counted from the top.
int TerminalListBox::screenRow() const {
    return parent() ? 0 : int((desktop().rows() * cellHeight - rect().top()) / cellHeight);
}

void TerminalListBox::pressed(int column, int row, PointerButton button, unsigned modifiers, bool twice) {
    column -= screenColumn();
    row -= screenRow();
    if (column < 0 || row < 0 || column >= columns() || row >= rows()) return;
    if (column == areaColumns() && row < areaRows()) {
        // The press jumps to the place on the bar instead of moving by a page; the fraction is
        // dropped and the sideways position is passed back as it was.
        const long double top = positionAt(row, areaRows(), scroll_.rows, scroll_.rowsPerPage);
        owner_.scrolled(std::size_t(top), scroll_.sideways);
        return;
    }
    if (sidewaysBar_ && row == areaRows()) {
        const long double sideways = positionAt(column, areaColumns(), scroll_.width, scroll_.areaWidth);
        owner_.scrolled(scroll_.top, LONG(sideways));
        return;
    }
    const PointerInput press{middleOf(column, row), button, modifiers};
    if (twice) owner_.pointerDoublePressed(press);
    else owner_.pointerPressed(press);
    // As desktops ask for a context menu: after the right button's press.
    if (button == PointerButton::right) owner_.contextMenuRequested(ContextMenuInput{press.at, false, modifiers});
}

// Tested against the area and not the window, so a release over a bar, where a press is a scroll,
// is not reported to the owner.
void TerminalListBox::released(int column, int row, PointerButton button, unsigned modifiers) {
    column -= screenColumn();
    row -= screenRow();
    if (column < 0 || row < 0 || column >= areaColumns() || row >= areaRows()) return;
    owner_.pointerReleased(PointerInput{middleOf(column, row), button, modifiers});
}

void TerminalListBox::wheelTurned(int column, int row, int notches, unsigned modifiers) {
    column -= screenColumn();
    row -= screenRow();
    if (column < 0 || row < 0 || column >= columns() || row >= rows()) return;
    // A notch counts as 120, so 2 notches give 240, and the sign is kept. Unlike a release, a turn
    // over the bars counts too.
    owner_.wheelTurned(WheelInput{middleOf(column, row), 0, notches * 120, modifiers});
}
