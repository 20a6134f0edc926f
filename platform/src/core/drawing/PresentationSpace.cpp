/*
 * Keeps the state that presentation spaces share, which is the position, the two colours and how
 * colours are read, and offers the Win and Gpi functions that forward to a space's methods. Those
 * functions check the handle and the pointers they follow, so the methods get references.
 */
#include <platform/PresentationSpace.hpp>

#include "core/text/TextPlacement.hpp"

#include <array>

namespace {

// The default colour table, by index.
constexpr std::array<ULONG, 16> defaultTable = {
    0xFFFFFF, 0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00, 0x00FFFF, 0xFFFF00, 0x000000,
    0x808080, 0x000080, 0x800000, 0x800080, 0x008000, 0x008080, 0x808000, 0xCCCCCC,
};

}  // namespace

PresentationSpace::~PresentationSpace() = default;

bool PresentationSpace::move(const POINTL& to) {
    position_ = to;
    return true;
}

LONG PresentationSpace::queryColor() { return foreground_; }

LONG PresentationSpace::queryBackColor() { return background_; }

// The value is stored unresolved; what it means as a colour depends on the mode that
// createLogColorTable set.
bool PresentationSpace::setColor(LONG value) {
    foreground_ = value;
    return true;
}

bool PresentationSpace::setBackColor(LONG value) {
    background_ = value;
    return true;
}

// The format alone decides: LCOLF_RGB makes colours plain RGB values, any other format goes back
// to indexes into the default table.
bool PresentationSpace::createLogColorTable(ULONG, LONG format, LONG, LONG, const LONG*) {
    rgb_ = format == LCOLF_RGB;
    return true;
}

// RGB mode keeps the low 24 bits. Otherwise 2 gives 0xFF0000, while -1 or 16 lies outside the
// table and gives the CLR_NEUTRAL entry.
ULONG PresentationSpace::resolve(LONG value) const noexcept {
    if (rgb_) return ULONG(value) & 0xFFFFFF;
    return value >= 0 && std::size_t(value) < defaultTable.size() ? defaultTable[value] : defaultTable[CLR_NEUTRAL];
}

LONG WinDrawText(HPS hps, LONG length, const char* text, RECTL* rect, LONG fore, LONG back, ULONG flags) {
    if (!hps || !rect) return 0;
    return hps->drawText(length, text ? text : "", *rect, fore, back, flags);
}

bool GpiMove(HPS hps, const POINTL* to) { return hps && to && hps->move(*to); }

bool GpiLine(HPS hps, const POINTL* to) { return hps && to && hps->line(*to); }

LONG GpiQueryColor(HPS hps) { return hps ? hps->queryColor() : 0; }

LONG GpiQueryBackColor(HPS hps) { return hps ? hps->queryBackColor() : 0; }

bool GpiSetColor(HPS hps, LONG value) { return hps && hps->setColor(value); }

bool GpiSetBackColor(HPS hps, LONG value) { return hps && hps->setBackColor(value); }

bool GpiCreateLogColorTable(HPS hps, ULONG options, LONG format, LONG start, LONG count, const LONG* table) {
    return hps && hps->createLogColorTable(options, format, start, count, table);
}

std::size_t WinDrawTextReach(LONG width) { return placementReach(width); }
