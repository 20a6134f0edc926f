/*
 * Reads a list box's columns and item texts, asking its owner-draw handlers before the stored
 * items. Both readers go through askOwner() with an event for the handlers to fill; where no
 * answer comes, readColumns() gives no columns and readItem() the stored text, shortened by
 * readableText(). A text that a handler supplied is not shortened here.
 */
#include "ItemReading.hpp"

#include "ItemStore.hpp"
#include "qt/NativeWindow.hpp"

#include <platform/IListBoxDrawItemHandler.hpp>

#include <cstdio>
#include <exception>

namespace {

// Asks the owner-draw handlers in turn until one answers; false when none
// does or one throws.
template <typename Event, typename Call>
bool askOwner(const NativeWindow& record, const char* request, Event& event, Call call) {
    if (!record.ownerDraw) return false;
    std::vector<IHandler*> handlers = record.handlers;  // a handler may detach itself
    for (IHandler* handler : handlers) {
        auto* owner = dynamic_cast<IListBoxDrawItemHandler*>(handler);
        if (!owner) continue;
        try {
            // The handlers are given the same event in turn, and the first to answer true ends the
            // asking.
            if (call(*owner, event)) return true;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "list box %u: owner-draw handler failed in %s: %s\n", unsigned(record.id), request, error.what());
            return false;
        } catch (...) {
            std::fprintf(stderr, "list box %u: owner-draw handler failed in %s\n", unsigned(record.id), request);
            return false;
        }
    }
    return false;
}

}  // namespace

std::vector<IListBoxColumnsEvent::Column> readColumns(const NativeWindow& record) {
    IListBoxColumnsEvent event(record.wrapper());
    if (askOwner(record, "queryColumns", event, [](IListBoxDrawItemHandler& h, auto& e) { return h.queryColumns(e); }))
        return event.columns();
    return {};
}

IListBoxItemTextEvent readItem(const NativeWindow& record, std::size_t index) {
    IListBoxItemTextEvent event(index, record.wrapper());
    if (askOwner(record, "queryItemText", event, [](IListBoxDrawItemHandler& h, auto& e) { return h.queryItemText(e); }))
        return event;
    // A fresh event, since a handler that declined or threw may have left changes in the first.
    IListBoxItemTextEvent stored(index, record.wrapper());
    if (record.items) stored.setText(IString(readableText(record.items->text(index))));
    return stored;
}

std::string_view readableText(std::string_view text) noexcept {
    if (text.size() <= maxReadableBytes) return text;
    // text[end] is the first byte cut off. Where a three-byte character starts at maxReadableBytes
    // - 1, that byte continues it, so end drops by one to the lead byte and the whole character is
    // left out.
    std::size_t end = maxReadableBytes;
    // A sequence is at most four bytes: back off at most three continuation bytes.
    for (int step = 0; step < 3 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++step) --end;
    return text.substr(0, end);
}
