/*
 * Ties a list box's item store, controller and native peer together and puts the controller's
 * questions to the attached handlers. Edits change the store first and then tell the controller
 * which row was affected. In the other direction, the ask and tell methods wrap a request in an
 * event, offer it to the handlers of the matching kind, and report back whether it was answered
 * where that matters.
 */
#include "core/windows/ListBoxWindow.hpp"

#include "core/drawing/PaintingPresentationSpace.hpp"
#include "core/windows/HandlerChain.hpp"
#include "core/windows/InputEvents.hpp"

#include <platform/IKeyboardHandler.hpp>
#include <platform/IListBoxScrollHandler.hpp>
#include <platform/IListBoxSelectHandler.hpp>
#include <platform/IMouseHandler.hpp>

#include <algorithm>

namespace {

// Null for a handle without a record as well as for a window whose peer is gone.
WindowPeer* peerOf(const IWindowHandle& window, PlatformCall call) {
    NativeWindow* record = NativeWindow::of(window, call);
    return record ? record->peer() : nullptr;
}

}  // namespace

// The store takes its item limit from the backend, and the controller member exists before the
// body runs, so it can be passed to createListBox.
ListBoxWindow::ListBoxWindow(ULONG id, IWindowHandle parent, IWindowHandle owner, const IRectangle& rect,
                             const IListBox::Style& style, PlatformCall call)
    : NativeWindow(id, parent, owner, call), items_(guiBackend(call).maxItems()) {
    const ULONG flags = style.asUnsignedLong();
    list_ = &guiBackend(call).createListBox(controller_, peerOf(parent, call), rect, flags & IListBox::visible.asUnsignedLong(),
                                            flags & IListBox::horizontalScroll.asUnsignedLong());
    // list_ is already set here, so once attachPeer makes peer() answer, list() returns a valid
    // pointer. The controller is attached last, when both are in place.
    attachPeer(*list_);
    controller_.attach(*list_);
    // Extended selection wins when both flags are set; with neither, the controller keeps its
    // initial style.
    if (flags & IListBox::extendedSelect.asUnsignedLong()) controller_.setSelectionStyle(IListBox::SelectionStyle::extended);
    else if (flags & IListBox::multipleSelect.asUnsignedLong()) controller_.setSelectionStyle(IListBox::SelectionStyle::multiple);
}

std::size_t ListBoxWindow::insert(std::size_t index, std::string_view text) {
    // Done before the store changes, so a failed reservation leaves both the items and the
    // controller as they were.
    controller_.reserveInsert();
    items_.insert(index, text);
    // Reached only if the store accepted the item; an exception from items_.insert skips it, so
    // the controller never counts a row that is not there.
    controller_.inserted(index);
    return index;
}

void ListBoxWindow::remove(std::size_t index) {
    // The store goes first because the controller reads the items through this object, and must
    // find the row already gone when told.
    items_.remove(index);
    controller_.removed(index);
}

void ListBoxWindow::replace(std::size_t index, std::string_view text) {
    items_.replace(index, text);
    // The number of rows is unchanged, so only this row is reported.
    controller_.changed(index);
}

void ListBoxWindow::removeAll() {
    items_.clear();
    controller_.cleared();
}

void ListBoxWindow::setOwnerDraw(bool on) {
    // Set before the controller is told, since ownerDraws() answers from this flag.
    ownerDraw_ = on;
    controller_.ownerDrawChanged();
}

LONG ListBoxWindow::lineHeight() const {
    if (fixedFont) return fixedFont->maxAscender() + fixedFont->maxDescender();
    // Without a peer the backend's default font stands in, so a height can still be given.
    const FontFace font = list() ? list_->font() : guiBackend().defaultFont();
    return font.ascender + font.descender;
}

// Does not look at ownerDraw_, and neither does askDrawItem; the caller decides when these two are
// asked.
std::optional<ISize> ListBoxWindow::askItemSize() {
    IListBoxSizeItemEvent event(wrapper());
    const bool answered =
        askOwnerDrawHandlers(*this, "setItemSize", true, [&](IListBoxDrawItemHandler& h) { return h.setItemSize(event); });
    // A handler may claim the request without setting a size; that counts as no answer.
    if (!answered || !event.itemSize()) return std::nullopt;
    // The backend lays out nothing negative or larger than it can.
    const LONG most = guiBackend().maxItemExtent();
    // With a limit of 1000, an answer of -5 by 1200 becomes 0 by 1000.
    return ISize{std::clamp<LONG>(event.itemSize()->width, 0, most), std::clamp<LONG>(event.itemSize()->height, 0, most)};
}

bool ListBoxWindow::askDrawItem(std::size_t row, Canvas& canvas, const RECTL& item) {
    // Lives only for this call, so a handler must not keep the presentation space it finds in the
    // event.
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
    // An empty optional means that no handler answered, which differs from a handler answering
    // with empty text.
    return std::nullopt;
}

// No columns is the result both when owner drawing is off and when all handlers decline.
std::vector<IListBoxColumnsEvent::Column> ListBoxWindow::askColumns() {
    IListBoxColumnsEvent event(wrapper());
    if (ownerDraw_ &&
        askOwnerDrawHandlers(*this, "queryColumns", false, [&](IListBoxDrawItemHandler& h) { return h.queryColumns(event); }))
        return event.columns();
    return {};
}

OwnerFields ListBoxWindow::ownerFields() const {
    if (!ownerDraw_) return {};
    // Built from the owner-draw handlers attached at the time of this call, so the result should
    // not be kept after handlers change.
    return OwnerFields(handlersOf<IListBoxDrawItemHandler>(*this), unsigned(id()), wrapper());
}

// The handlers' answer is discarded: this is a notice, and declining it does not undo the
// selection. A missing row reaches them as notFound.
void ListBoxWindow::tellSelectionChanged(std::optional<std::size_t> row) {
    IListBoxSelectEvent event(row.value_or(IListBox::notFound), wrapper());
    askHandlers<IListBoxSelectHandler>(*this, "selectionChanged", [&](IListBoxSelectHandler& h) { return h.selectionChanged(event); });
}

void ListBoxWindow::tellActivated(std::size_t row) {
    IListBoxSelectEvent event(row, wrapper());
    askHandlers<IListBoxSelectHandler>(*this, "itemActivated", [&](IListBoxSelectHandler& h) { return h.itemActivated(event); });
}

// Carries both the new and the previous top row, so a handler can tell how far the list moved.
void ListBoxWindow::tellTopChanged(std::size_t top, std::size_t before) {
    IListBoxScrollEvent event(top, before, wrapper());
    askHandlers<IListBoxScrollHandler>(*this, "topChanged", [&](IListBoxScrollHandler& h) { return h.topChanged(event); });
}

// A handler that fails has taken nothing: the list box acts as though none answered.
bool ListBoxWindow::tellKey(const KeyInput& key) {
    IKeyboardEvent event = keyboardEventOf(key, wrapper());
    // Only handled gives true; any other answer leaves the key to the list box.
    return askHandlers<IKeyboardHandler>(*this, "keyPressed", [&](IKeyboardHandler& h) { return h.keyPressed(event); }) ==
           HandlerAnswer::handled;
}

bool ListBoxWindow::tellButton(ButtonAction action, const PointerInput& input, const PointerPlace& place) {
    // The same event object is offered to each handler asked. A place outside the rows is reported
    // as notFound.
    IMouseEvent event(buttonOf(input.button), place.at, input.modifiers, place.row.value_or(IListBox::notFound), wrapper());
    // Lets the three button actions share one path. Calling through a pointer to a virtual member
    // still reaches the subclass's override.
    auto ask = [&](const char* request, bool (IMouseHandler::*entry)(IMouseEvent&)) {
        return askHandlers<IMouseHandler>(*this, request, [&](IMouseHandler& h) { return (h.*entry)(event); }) ==
               HandlerAnswer::handled;
    };
    switch (action) {
    case ButtonAction::pressed: return ask("buttonPressed", &IMouseHandler::buttonPressed);
    case ButtonAction::released: return ask("buttonReleased", &IMouseHandler::buttonReleased);
    case ButtonAction::doubleClicked: return ask("doubleClicked", &IMouseHandler::doubleClicked);
    }
    // An action that matches none of the cases counts as not handled.
    return false;
}

bool ListBoxWindow::tellWheel(const WheelInput& wheel, const PointerPlace& place) {
    // Passes both wheel directions in one event, so a handler that takes it takes both.
    IMouseWheelEvent event(wheel.along, wheel.across, place.at, wheel.modifiers, place.row.value_or(IListBox::notFound), wrapper());
    return askHandlers<IMouseHandler>(*this, "wheelTurned", [&](IMouseHandler& h) { return h.wheelTurned(event); }) ==
           HandlerAnswer::handled;
}

// Returns nothing, unlike the button and wheel calls, so a handler's answer does not reach the
// caller.
void ListBoxWindow::tellContextMenu(const ContextMenuInput& request, const PointerPlace& place) {
    IContextMenuEvent event(request.byKeyboard, place.at, request.modifiers, place.row.value_or(IListBox::notFound), wrapper());
    askHandlers<IMouseHandler>(*this, "contextMenuRequested", [&](IMouseHandler& h) { return h.contextMenuRequested(event); });
}
