/*
 * Puts each window in memory on the one headless desktop and hands it the shared functions that
 * choose its font and measure its text.
 */
#include "headless/HeadlessWindow.hpp"

#include "headless/HeadlessStyle.hpp"

namespace {

const WindowFonts headlessFonts{headlessFont,
                                [](const FontFace& font) { return CellMeasurer(cellWidthOf(font), lineMetricsOf(font)); }};

}  // namespace

HeadlessWindow::HeadlessWindow(HeadlessWindow* parent, const IRectangle& rect, bool shown)
    : MemoryWindow(HeadlessDesktop::get(), headlessFonts, parent, rect, shown) {}
