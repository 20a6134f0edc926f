#include "qt/windows/QtListBoxPeer.hpp"

#include "qt/windows/ListBoxView.hpp"

#include <QPalette>

QtListBoxPeer::QtListBoxPeer(ListBoxView& view) : QtWindowPeer(view), view_(view) {}

// A list box measures its items again, then repaints them.
void QtListBoxPeer::refresh() {
    view_.doItemsLayout();
    view_.viewport()->update();
}

void QtListBoxPeer::itemsAppended() { view_.itemsAppended(); }

void QtListBoxPeer::itemInserted(std::size_t index) { view_.itemInserted(index); }

void QtListBoxPeer::itemRemoved(std::size_t index) { view_.itemRemoved(index); }

void QtListBoxPeer::itemChanged(std::size_t index) { view_.itemChanged(index); }

void QtListBoxPeer::itemsCleared() { view_.itemsCleared(); }

void QtListBoxPeer::ownerDrawChanged() { view_.ownerDrawChanged(); }

void QtListBoxPeer::showSelection(std::optional<std::size_t> row) { view_.showSelection(row); }

void QtListBoxPeer::setTop(std::size_t index) { view_.setTop(index); }

std::size_t QtListBoxPeer::top() const { return view_.top(); }

IColor QtListBoxPeer::color(ColorRole role) const { return paletteColor(view_.palette(), role); }

IColor paletteColor(const QPalette& palette, ColorRole role) {
    const QPalette::ColorRole qtRole = role == ColorRole::foreground            ? QPalette::Text
                                       : role == ColorRole::background          ? QPalette::Base
                                       : role == ColorRole::highlightForeground ? QPalette::HighlightedText
                                                                                : QPalette::Highlight;
    const QColor color = palette.color(QPalette::Active, qtRole);
    return IColor(color.red(), color.green(), color.blue());
}
