#include "terminal/TerminalWindow.hpp"

#include "terminal/TerminalStyle.hpp"

namespace {

// Every font measures as the terminal's one does.
const WindowFonts terminalFonts{terminalFont, [](const FontFace&) { return CellMeasurer(cellWidth, terminalLineMetrics()); }};

}  // namespace

TerminalWindow::TerminalWindow(TerminalWindow* parent, const IRectangle& rect, bool shown)
    : MemoryWindow(TerminalDesktop::get(), terminalFonts, parent, rect, shown) {}
