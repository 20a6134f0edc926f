#include "core/windows/ListBoxWindow.hpp"

#include "core/drawing/PaintingPresentationSpace.hpp"
#include "core/windows/CopiedText.hpp"
#include "core/windows/HandlerChain.hpp"
#include "core/windows/ItemReading.hpp"

#include <platform/IListBoxSelectHandler.hpp>

#include <algorithm>

namespace {

WindowPeer* peerOf(const IWindowHandle& window, PlatformCall call) {
    NativeWindow* record = NativeWindow::of(window, call);
    return record ? record->peer() : nullptr;
}

}  // namespace

ListBoxWindow::ListBoxWindow(ULONG id, IWindowHandle parent, IWindowHandle owner, const IRectangle& rect,
                             const IListBox::Style& style, PlatformCall call)
    : NativeWindow(id, parent, owner, call), items_(guiBackend(call).maxItems()) {
    const ULONG flags = style.asUnsignedLong();
    list_ = &guiBackend(call).createListBox(*this, peerOf(parent, call), rect,
                                            flags & IListBox::visible.asUnsignedLong(),
                                            flags & IListBox::horizontalScroll.asUnsignedLong());
    attachPeer(*list_);
}

void ListBoxWindow::setOwnerDraw(bool on) {
    ownerDraw_ = on;
    if (ListBoxPeer* peer = list()) peer->ownerDrawChanged();
}

// A search by typing goes on from where it stopped only while the rows stay where they were.
std::size_t ListBoxWindow::insert(std::size_t index, std::string_view text) {
    items_.insert(index, text);
    typeAhead_.forget();
    list()->itemInserted(index);
    if (selected_ && *selected_ >= index) selectionBecomes(*selected_ + 1);
    return index;
}

void ListBoxWindow::remove(std::size_t index) {
    // The peer lets go of a selected row first, so that it moves the selection nowhere else.
    if (selected_ == index) list()->showSelection(std::nullopt);
    items_.remove(index);
    typeAhead_.forget();
    list()->itemRemoved(index);
    if (selected_ == index) selectionBecomes(std::nullopt);
    else if (selected_ && *selected_ > index) selectionBecomes(*selected_ - 1);
}

void ListBoxWindow::replace(std::size_t index, std::string_view text) {
    items_.replace(index, text);
    typeAhead_.forget();
    list()->itemChanged(index);
}

void ListBoxWindow::removeAll() {
    items_.clear();
    typeAhead_.forget();
    if (ListBoxPeer* peer = list()) peer->itemsCleared();
    selectionBecomes(std::nullopt);
}

void ListBoxWindow::select(std::optional<std::size_t> row) {
    ListBoxPeer* peer = list();
    if (!peer || (row && *row >= items_.count()) || row == selected_) return;
    peer->showSelection(row);
    selectionBecomes(row);
}

LONG ListBoxWindow::lineHeight() const {
    if (fixedFont) return fixedFont->maxAscender() + fixedFont->maxDescender();
    const FontFace font = list_ && peer() ? list_->font() : guiBackend().defaultFont();
    return font.ascender + font.descender;
}

std::optional<ISize> ListBoxWindow::askItemSize() {
    IListBoxSizeItemEvent event(wrapper());
    const bool answered =
        askOwnerDrawHandlers(*this, "setItemSize", true, [&](IListBoxDrawItemHandler& h) { return h.setItemSize(event); });
    if (!answered || !event.itemSize()) return std::nullopt;
    // The backend lays out nothing negative or larger than it can.
    const LONG most = guiBackend().maxItemExtent();
    return ISize{std::clamp<LONG>(event.itemSize()->width, 0, most), std::clamp<LONG>(event.itemSize()->height, 0, most)};
}

bool ListBoxWindow::askDrawItem(std::size_t row, Canvas& canvas, const RECTL& item) {
    PaintingPresentationSpace space(canvas, item);
    IListBoxDrawItemEvent event(&space, IRectangle(item.xLeft, item.yBottom, item.xRight, item.yTop), row, wrapper());
    return askOwnerDrawHandlers(*this, "drawItem", true, [&](IListBoxDrawItemHandler& h) { return h.drawItem(event); });
}

void ListBoxWindow::selectionChosen(std::optional<std::size_t> row) {
    if (row && *row >= items_.count()) return;
    selectionBecomes(row);
}

void ListBoxWindow::rowDoubleClicked(std::size_t row) {
    if (row < items_.count()) activate(row);
}

void ListBoxWindow::enterPressed() {
    if (selected_) activate(*selected_);
}

void ListBoxWindow::selectionBecomes(std::optional<std::size_t> row) {
    if (row == selected_) return;
    selected_ = row;
    IListBoxSelectEvent event(row.value_or(IListBox::notFound), wrapper());
    askHandlers<IListBoxSelectHandler>(*this, "selectionChanged", [&](IListBoxSelectHandler& h) { return h.selectionChanged(event); });
}

void ListBoxWindow::activate(std::size_t row) {
    IListBoxSelectEvent event(row, wrapper());
    askHandlers<IListBoxSelectHandler>(*this, "itemActivated", [&](IListBoxSelectHandler& h) { return h.itemActivated(event); });
}

std::vector<IListBoxColumnsEvent::Column> ListBoxWindow::accessibleColumns() { return readColumns(*this); }

IListBoxItemTextEvent ListBoxWindow::accessibleItem(std::size_t index) { return readItem(*this, index); }

// The cells an owner gives assistive tools are the fields it draws; without
// them the stored text is the item's one field.
const std::vector<std::string_view>& ListBoxWindow::itemFields(std::size_t row) {
    fields_.clear();
    if (std::optional<IListBoxItemTextEvent> owned = ownerItemText(*this, row); owned && !owned->cells().empty()) {
        cells_ = owned->cells();
        for (const IString& cell : cells_) fields_.push_back(cell.view());
    } else {
        fields_.push_back(items_.text(row));
    }
    return fields_;
}

std::optional<std::string> ListBoxWindow::textToCopy(std::optional<std::size_t> selected) {
    if (!selected || *selected >= items_.count()) return std::nullopt;
    return copiedText(itemFields(*selected));
}

std::optional<std::size_t> ListBoxWindow::searchTyped(std::string_view text, std::size_t current,
                                                      std::chrono::milliseconds pause) {
    return typeAhead_.type(text, current, items_.count(), pause, [this](std::size_t row) { return itemFields(row).front(); });
}
