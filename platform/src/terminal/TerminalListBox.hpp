#pragma once

#include "terminal/CellGrid.hpp"
#include "terminal/TerminalStyle.hpp"
#include "terminal/TerminalWindow.hpp"

// A list box on the terminal: its item area of cells, painted when the event
// loop runs after a part of it was asked to be painted; the bar of the rows
// down its last column, where the rows' position shows, and, with a
// horizontal scroll bar and rows wider than the area, the bar of the
// sideways scroll along its last row. A press on a bar scrolls there.
class TerminalListBox final : public TerminalPeer<ListBoxPeer> {
public:
    TerminalListBox(ListBoxOwner& owner, TerminalWindow* parent, const IRectangle& rect, bool shown, bool horizontalBar);

    ListBoxOwner& owner() const noexcept override { return owner_; }

    ISize areaSize() const override;
    void update() override { waiting_ = true; }
    void update(const PixelRect&) override { waiting_ = true; }
    void showScroll(const ScrollState& state) override;
    IColor color(ColorRole role) const override { return terminalColor(role); }
    // A terminal has no assistive tools to tell.
    void announce(const AccessibleChange&) override {}
    void focusChanged(bool hasFocus) override { owner_.focusChanged(hasFocus); }

    bool paintWaiting() override;
    void paintAll();
    // The window's cells: the item area as last painted, and the bars.
    CellGrid cells() const;
    const CellGrid& area() const noexcept { return area_; }
    const ScrollState& scroll() const noexcept { return scroll_; }
    std::size_t paintCount() const noexcept { return paints_; }

    // Where the window lies on the screen: its top-left cell.
    int screenColumn() const;
    int screenRow() const;
    void drawOn(CellGrid& screen) override { screen.copy(cells(), screenColumn(), screenRow()); }
    void pressed(int column, int row, PointerButton button, unsigned modifiers, bool twice) override;
    // A button let go over the cell (column, row) of the screen.
    void released(int column, int row, PointerButton button, unsigned modifiers);
    void wheelTurned(int column, int row, int notches, unsigned modifiers) override;
    bool keyPressed(const KeyInput& key) override { return owner_.keyPressed(key); }

protected:
    void resized() override;
    void fontChanged() override { owner_.fontChanged(); }
    void gone() override { owner_.nativeWindowDestroyed(); }

private:
    int columns() const;
    int rows() const;
    int areaColumns() const { return std::max(0, columns() - 1); }
    int areaRows() const { return std::max(0, rows() - (sidewaysBar_ ? 1 : 0)); }
    bool wantsSidewaysBar(const ScrollState& state) const { return horizontalBar_ && state.width > state.areaWidth; }

    ListBoxOwner& owner_;
    bool horizontalBar_;
    bool sidewaysBar_ = false;
    CellGrid area_;
    bool waiting_ = true;
    ScrollState scroll_;
    std::size_t paints_ = 0;
};
