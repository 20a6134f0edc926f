#pragma once

#include "qt/windows/QtWindowPeer.hpp"

class ListBoxView;

// A list box on its view.
class QtListBoxPeer final : public QtWindowPeer<ListBoxPeer> {
public:
    explicit QtListBoxPeer(ListBoxView& view);

    void refresh() override;
    void itemsAppended() override;
    void itemInserted(std::size_t index) override;
    void itemRemoved(std::size_t index) override;
    void itemChanged(std::size_t index) override;
    void itemsCleared() override;
    void ownerDrawChanged() override;
    void showSelection(std::optional<std::size_t> row) override;
    void setTop(std::size_t index) override;
    std::size_t top() const override;
    IColor color(ColorRole role) const override;

private:
    ListBoxView& view_;
};

// The Qt palette's colour for a role.
IColor paletteColor(const QPalette& palette, ColorRole role);
