#include "core/windows/ListBoxWindow.hpp"

#include "core/drawing/PaintingPresentationSpace.hpp"
#include "core/windows/HandlerChain.hpp"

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
    list_ = &guiBackend(call).createListBox(controller_, peerOf(parent, call), rect, flags & IListBox::visible.asUnsignedLong(),
                                            flags & IListBox::horizontalScroll.asUnsignedLong());
    attachPeer(*list_);
    controller_.attach(*list_);
}

std::size_t ListBoxWindow::insert(std::size_t index, std::string_view text) {
    items_.insert(index, text);
    controller_.inserted(index);
    return index;
}

void ListBoxWindow::remove(std::size_t index) {
    items_.remove(index);
    controller_.removed(index);
}

void ListBoxWindow::replace(std::size_t index, std::string_view text) {
    items_.replace(index, text);
    controller_.changed(index);
}

void ListBoxWindow::removeAll() {
    items_.clear();
    controller_.cleared();
}

void ListBoxWindow::setOwnerDraw(bool on) {
    ownerDraw_ = on;
    controller_.ownerDrawChanged();
}

LONG ListBoxWindow::lineHeight() const {
    if (fixedFont) return fixedFont->maxAscender() + fixedFont->maxDescender();
    const FontFace font = list() ? list_->font() : guiBackend().defaultFont();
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

// A handler that throws is reported on standard error, and the list box answers instead.
std::optional<IListBoxItemTextEvent> ListBoxWindow::askItemText(std::size_t row) {
    IListBoxItemTextEvent event(row, wrapper());
    if (ownerDraw_ &&
        askOwnerDrawHandlers(*this, "queryItemText", false, [&](IListBoxDrawItemHandler& h) { return h.queryItemText(event); }))
        return event;
    return std::nullopt;
}

std::vector<IListBoxColumnsEvent::Column> ListBoxWindow::askColumns() {
    IListBoxColumnsEvent event(wrapper());
    if (ownerDraw_ &&
        askOwnerDrawHandlers(*this, "queryColumns", false, [&](IListBoxDrawItemHandler& h) { return h.queryColumns(event); }))
        return event.columns();
    return {};
}

OwnerFields ListBoxWindow::ownerFields() const {
    if (!ownerDraw_) return {};
    return OwnerFields(handlersOf<IListBoxDrawItemHandler>(*this), unsigned(id()), wrapper());
}

void ListBoxWindow::tellSelectionChanged(std::optional<std::size_t> row) {
    IListBoxSelectEvent event(row.value_or(IListBox::notFound), wrapper());
    askHandlers<IListBoxSelectHandler>(*this, "selectionChanged", [&](IListBoxSelectHandler& h) { return h.selectionChanged(event); });
}

void ListBoxWindow::tellActivated(std::size_t row) {
    IListBoxSelectEvent event(row, wrapper());
    askHandlers<IListBoxSelectHandler>(*this, "itemActivated", [&](IListBoxSelectHandler& h) { return h.itemActivated(event); });
}
