#pragma once

#include "core/items/ItemStore.hpp"
#include "core/windows/NativeWindow.hpp"
#include "core/windows/TypeAhead.hpp"

#include <platform/IListBox.hpp>

#include <optional>
#include <string_view>
#include <vector>

// The record of a list box window: its items, its selection, whether its
// owner draws them, and how its handlers are asked.
//
// The selection is an item: edits move it with that item, and removing the
// item leaves nothing selected. The select handlers hear of every change of
// what selection() answers, from the program or from a person, once.
class ListBoxWindow final : public NativeWindow, public ListBoxOwner {
public:
    ListBoxWindow(ULONG id, IWindowHandle parent, IWindowHandle owner, const IRectangle& rect,
                  const IListBox::Style& style, PlatformCall call = PlatformCall::here());

    // The list box of a handle; null for a handle that names no list box.
    static ListBoxWindow* of(const IWindowHandle& window, PlatformCall call = PlatformCall::here()) {
        NativeWindow* record = NativeWindow::of(window, call);
        return record ? record->asListBox() : nullptr;
    }
    ListBoxWindow* asListBox() noexcept override { return this; }

    // Null once the native window is gone.
    ListBoxPeer* list() const noexcept { return peer() ? list_ : nullptr; }
    ItemStore& store() noexcept { return items_; }
    // Empties the store and tells the list box.
    void removeAll();
    void setOwnerDraw(bool on);

    // Edits that keep the selection on its item; the peer must be there.
    std::size_t insert(std::size_t index, std::string_view text);
    void remove(std::size_t index);
    void replace(std::size_t index, std::string_view text);

    std::optional<std::size_t> selection() const noexcept { return selected_; }
    // Selects row, or nothing; a row outside the list, or a window that is gone, changes nothing.
    void select(std::optional<std::size_t> row);

    // The fields of item row, in order; valid until the next call or until
    // the items change. Copying and finding by typing read items only here.
    const std::vector<std::string_view>& itemFields(std::size_t row);

    IWindowHandle handle() const override { return const_cast<ListBoxWindow*>(this); }
    void nativeWindowDestroyed() override { forgetPeer(); }
    const ItemStore& items() const override { return items_; }
    bool ownerDraws() const override { return ownerDraw_; }
    LONG lineHeight() const override;
    std::optional<ISize> askItemSize() override;
    bool askDrawItem(std::size_t row, Canvas& canvas, const RECTL& item) override;
    std::vector<IListBoxColumnsEvent::Column> accessibleColumns() override;
    IListBoxItemTextEvent accessibleItem(std::size_t index) override;
    std::optional<std::string> textToCopy(std::optional<std::size_t> selected) override;
    std::optional<std::size_t> searchTyped(std::string_view text, std::size_t current,
                                           std::chrono::milliseconds pause) override;
    void selectionChosen(std::optional<std::size_t> row) override;
    void rowDoubleClicked(std::size_t row) override;
    void enterPressed() override;

private:
    // Records the selection and tells the handlers when it differs; last in
    // every caller, as a handler may destroy the window.
    void selectionBecomes(std::optional<std::size_t> row);
    void activate(std::size_t row);

    ItemStore items_;
    std::optional<std::size_t> selected_;
    std::vector<IString> cells_;             // what the owner answered for itemFields
    std::vector<std::string_view> fields_;  // into cells_ or the store
    TypeAhead typeAhead_;
    bool ownerDraw_ = false;
    ListBoxPeer* list_;
};
