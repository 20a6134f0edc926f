/*
 * Reads a list box's items for assistive tools, asking the owner-draw handlers first and falling
 * back to the item store. Only stored text is shortened here; a handler's answer is returned as it
 * stands.
 */
#include "core/windows/ItemReading.hpp"

#include "core/windows/HandlerChain.hpp"
#include "core/windows/ListBoxWindow.hpp"

std::vector<IListBoxColumnsEvent::Column> readColumns(const ListBoxWindow& list) {
    IListBoxColumnsEvent event(list.wrapper());
    if (list.ownerDraws() &&
        askOwnerDrawHandlers(list, "queryColumns", false, [&](IListBoxDrawItemHandler& h) { return h.queryColumns(event); }))
        return event.columns();
    return {};
}

IListBoxItemTextEvent readItem(const ListBoxWindow& list, std::size_t index) {
    IListBoxItemTextEvent event(index, list.wrapper());
    if (list.ownerDraws() &&
        askOwnerDrawHandlers(list, "queryItemText", false, [&](IListBoxDrawItemHandler& h) { return h.queryItemText(event); }))
        return event;
    // A fresh event, because a handler that declined may already have written to the first one.
    IListBoxItemTextEvent stored(index, list.wrapper());
    stored.setText(IString(readableText(list.items().text(index))));
    return stored;
}

std::string_view readableText(std::string_view text) noexcept {
    if (text.size() <= maxReadableBytes) return text;
    std::size_t end = maxReadableBytes;
    // A sequence is at most four bytes: back off at most three continuation bytes.
    for (int step = 0; step < 3 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++step) --end;
    return text.substr(0, end);
}
