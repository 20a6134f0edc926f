/*
 * Passes the core's calls about a list box on to its ListBoxWidget, and looks up colours in a Qt
 * palette. Repaint requests go to the viewport, the child widget on which the rows are painted,
 * not to the scroll area around it.
 */
#include "qt/windows/QtListBoxPeer.hpp"

#include "qt/accessibility/Announcements.hpp"
#include "qt/windows/ListBoxWidget.hpp"

#include <QPalette>

QtListBoxPeer::QtListBoxPeer(ListBoxWidget& list) : QtWindowPeer(list), list_(list) {}

void QtListBoxPeer::refresh() { list_.viewport()->update(); }

ISize QtListBoxPeer::areaSize() const { return list_.areaSize(); }

void QtListBoxPeer::update() { list_.viewport()->update(); }

void QtListBoxPeer::update(const PixelRect& part) { list_.viewport()->update(part.left, part.top, part.width, part.height); }

void QtListBoxPeer::showScroll(const ScrollState& state) { list_.showScroll(state); }

IColor QtListBoxPeer::color(ColorRole role) const { return paletteColor(list_.palette(), role); }

void QtListBoxPeer::announce(const AccessibleChange& change) { announceToTools(list_, change); }

IColor paletteColor(const QPalette& palette, ColorRole role) {
    const QPalette::ColorRole qtRole = role == ColorRole::foreground            ? QPalette::Text
                                       : role == ColorRole::background          ? QPalette::Base
                                       : role == ColorRole::highlightForeground ? QPalette::HighlightedText
                                                                                : QPalette::Highlight;
    // The Active group is asked for even when the window is inactive, so the colours do not change
    // with activation. A role other than the three tested above gets Highlight.
    const QColor color = palette.color(QPalette::Active, qtRole);
    return IColor(color.red(), color.green(), color.blue());
}
