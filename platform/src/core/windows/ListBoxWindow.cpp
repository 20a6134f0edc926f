#include "core/windows/ListBoxWindow.hpp"

#include "core/drawing/PaintingPresentationSpace.hpp"
#include "core/windows/CopiedText.hpp"

#include <platform/IListBoxDrawItemHandler.hpp>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace {

WindowPeer* peerOf(const IWindowHandle& window) { return window.isValid() ? window.native()->peer() : nullptr; }

// Handlers are asked in turn until one answers true. A copy is walked, so a
// handler may detach itself; an exception stops here, short of the backend's
// event loop, and counts as an answer.
template <typename Call>
bool askHandlers(const NativeWindow& record, const char* request, Call call) {
    const std::vector<IHandler*> handlers = record.handlers;
    for (IHandler* handler : handlers) {
        auto* drawHandler = dynamic_cast<IListBoxDrawItemHandler*>(handler);
        if (!drawHandler) continue;
        try {
            if (call(*drawHandler)) return true;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "list box %u: owner-draw handler failed in %s: %s\n", unsigned(record.id()), request, error.what());
            return true;
        } catch (...) {
            std::fprintf(stderr, "list box %u: owner-draw handler failed in %s\n", unsigned(record.id()), request);
            return true;
        }
    }
    return false;
}

}  // namespace

ListBoxWindow::ListBoxWindow(ULONG id, IWindowHandle parent, IWindowHandle owner, const IRectangle& rect,
                             const IListBox::Style& style)
    : NativeWindow(id, parent, owner), items_(Backend::instance().maxItems()) {
    const ULONG flags = style.asUnsignedLong();
    list_ = &Backend::instance().createListBox(*this, peerOf(parent), rect, flags & IListBox::visible.asUnsignedLong(),
                                                flags & IListBox::horizontalScroll.asUnsignedLong());
    attachPeer(*list_);
}

ListBoxWindow* ListBoxWindow::of(const IWindowHandle& window) {
    return window.isValid() ? dynamic_cast<ListBoxWindow*>(window.native()) : nullptr;
}

void ListBoxWindow::removeAll() {
    items_.clear();
    typeAhead_.forget();
    if (ListBoxPeer* peer = list()) peer->itemsCleared();
}

void ListBoxWindow::setOwnerDraw(bool on) {
    ownerDraw_ = on;
    if (ListBoxPeer* peer = list()) peer->ownerDrawChanged();
}

LONG ListBoxWindow::lineHeight() const {
    if (fixedFont) return fixedFont->maxAscender() + fixedFont->maxDescender();
    const FontFace font = list_ && peer() ? list_->font() : Backend::instance().defaultFont();
    return font.ascender + font.descender;
}

std::optional<ISize> ListBoxWindow::askItemSize() {
    IListBoxSizeItemEvent event(wrapper());
    const bool answered = askHandlers(*this, "setItemSize", [&](IListBoxDrawItemHandler& h) { return h.setItemSize(event); });
    if (!answered || !event.itemSize()) return std::nullopt;
    // The backend lays out nothing negative or larger than it can.
    const LONG most = Backend::instance().maxItemExtent();
    return ISize{std::clamp<LONG>(event.itemSize()->width, 0, most), std::clamp<LONG>(event.itemSize()->height, 0, most)};
}

bool ListBoxWindow::askDrawItem(std::size_t row, Canvas& canvas, const RECTL& item) {
    PaintingPresentationSpace space(canvas, item);
    IListBoxDrawItemEvent event(&space, IRectangle(item.xLeft, item.yBottom, item.xRight, item.yTop), row, wrapper());
    return askHandlers(*this, "drawItem", [&](IListBoxDrawItemHandler& h) { return h.drawItem(event); });
}

// The stored text is an item's one field. An owner that draws its items in
// columns is to answer here with the fields it draws, once it can be asked.
const std::vector<std::string_view>& ListBoxWindow::itemFields(std::size_t row) {
    fields_.assign(1, items_.text(row));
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
