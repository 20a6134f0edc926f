#pragma once

#include "qt/windows/QtWindowPeer.hpp"

class ListBoxView;

// A list box on its view.
class QtListBoxPeer final : public QtWindowPeer<ListBoxPeer> {
public:
    explicit QtListBoxPeer(ListBoxView& view);

    void refresh() override;
    void itemsAppended() override;
    void itemsCleared() override;
    void ownerDrawChanged() override;
    bool isSelected(std::size_t index) override;
    std::optional<std::size_t> selection() override;
    void select(std::size_t index) override;
    void setTop(std::size_t index) override;
    std::size_t top() const override;
    IColor color(ColorRole role) const override;

private:
    ListBoxView& view_;
};

// The Qt palette's colour for a role.
IColor paletteColor(const QPalette& palette, ColorRole role);
