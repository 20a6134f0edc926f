#pragma once

#include "qt/windows/QtWindowPeer.hpp"

class ListBoxWidget;

// A list box on its widget.
class QtListBoxPeer final : public QtWindowPeer<ListBoxPeer> {
public:
    explicit QtListBoxPeer(ListBoxWidget& list);

    void refresh() override;
    ISize areaSize() const override;
    void update() override;
    void update(const PixelRect& part) override;
    void showScroll(const ScrollState& state) override;
    IColor color(ColorRole role) const override;
    void announce(const AccessibleChange& change) override;

private:
    ListBoxWidget& list_;
};

// The Qt palette's colour for a role.
IColor paletteColor(const QPalette& palette, ColorRole role);
