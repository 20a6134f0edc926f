#pragma once

#include "core/items/ItemStore.hpp"
#include "core/listbox/ListBoxController.hpp"
#include "core/windows/NativeWindow.hpp"

#include <platform/IListBox.hpp>

#include <optional>
#include <string_view>
#include <vector>

// The record of a list box window: its items, whether its owner draws them,
// and how its handlers are asked; what the list box does is its
// controller's. The select handlers hear of every change of the selection,
// from the program or from a person, once.
class ListBoxWindow final : public NativeWindow, public ListBoxContent {
public:
    ListBoxWindow(ULONG id, IWindowHandle parent, IWindowHandle owner, const IRectangle& rect,
                  const IListBox::Style& style, PlatformCall call = PlatformCall::here());

    // The list box of a handle; null for a handle that names no list box.
    static ListBoxWindow* of(const IWindowHandle& window, PlatformCall call = PlatformCall::here()) {
        NativeWindow* record = NativeWindow::of(window, call);
        return record ? record->asListBox() : nullptr;
    }
    // The list box while its native window lives, for what it is asked.
    static ListBoxWindow* live(const IWindowHandle& window, PlatformCall call = PlatformCall::here()) {
        ListBoxWindow* record = of(window, call);
        return record && record->list() ? record : nullptr;
    }
    ListBoxWindow* asListBox() noexcept override { return this; }

    // Null once the native window is gone.
    ListBoxPeer* list() const noexcept { return peer() ? list_ : nullptr; }
    ListBoxController& controller() noexcept { return controller_; }
    const RowSelection& selection() const noexcept { return controller_.selection(); }
    ItemStore& store() noexcept { return items_; }

    // Edits; the peer must be there. An edit that fails changes nothing.
    std::size_t append(std::string_view text) {
        const std::size_t index = items_.append(text);
        controller_.appended();
        return index;
    }
    std::size_t insert(std::size_t index, std::string_view text);
    void remove(std::size_t index);
    void replace(std::size_t index, std::string_view text);
    void removeAll();
    void setOwnerDraw(bool on);

    void refresh() override { controller_.remeasure(); }
    void fontChanged() override { controller_.remeasure(); }

    IWindowHandle handle() const override { return const_cast<ListBoxWindow*>(this); }
    void peerDestroyed() override { forgetPeer(); }
    const ItemStore& items() const override { return items_; }
    bool ownerDraws() const override { return ownerDraw_; }
    LONG lineHeight() const override;
    std::optional<ISize> askItemSize() override;
    bool askDrawItem(std::size_t row, Canvas& canvas, const RECTL& item) override;
    std::optional<IListBoxItemTextEvent> askItemText(std::size_t row) override;
    std::vector<IListBoxColumnsEvent::Column> askColumns() override;
    OwnerFields ownerFields() const override;
    void tellSelectionChanged(std::optional<std::size_t> row) override;
    void tellActivated(std::size_t row) override;
    void tellTopChanged(std::size_t top, std::size_t before) override;
    bool tellKey(const KeyInput& key) override;
    bool tellButton(ButtonAction action, const PointerInput& input, const PointerPlace& place) override;
    bool tellWheel(const WheelInput& wheel, const PointerPlace& place) override;
    void tellContextMenu(const ContextMenuInput& request, const PointerPlace& place) override;

private:
    ItemStore items_;
    bool ownerDraw_ = false;
    ListBoxController controller_{*this};
    ListBoxPeer* list_;
};
