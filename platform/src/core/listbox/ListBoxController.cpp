// The rules of a list box. Input comes in as the peer reports it
// (keyPressed, pointerPressed, wheelTurned, ...), goes to the program's
// keyboard and mouse handlers first, is given its meaning here (KeyMeaning,
// SelectionGesture, RowGeometry), and ends in one of a few changes: the
// selection and the current row (act, then selectionChanged), or the rows
// shown (scrollTo). Each change asks the peer to repaint what it touched,
// tells assistive tools, and tells the program's handlers last. Painting
// walks the rows shown, has the owner draw each, and marks the current row.
// A search by typing and a copy go on in steps posted to the event loop
// (searchOn, copyOn), so that input and painting come between them.
#include "core/listbox/ListBoxController.hpp"

#include "core/drawing/YUp.hpp"
#include "core/items/ItemStore.hpp"
#include "core/listbox/CopiedRows.hpp"
#include "core/listbox/CopiedText.hpp"
#include "core/listbox/KeyMeaning.hpp"
#include "core/listbox/PlainItem.hpp"
#include "core/listbox/ReadableText.hpp"
#include "core/text/CaseFold.hpp"
#include "core/windows/GuiThread.hpp"
#include "core/windows/NativeWindow.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

namespace {

using Kind = AccessibleChange::Kind;
using ButtonAction = ListBoxContent::ButtonAction;
using Style = IListBox::SelectionStyle;

constexpr int eighthsPerNotch = 120;

// As startsWithIgnoringCase, most rows told apart by their first byte here.
bool startsWith(std::string_view text, std::string_view prefix) {
    if (!text.empty() && !prefix.empty()) {
        const auto a = static_cast<unsigned char>(text[0]), b = static_cast<unsigned char>(prefix[0]);
        if (a < 0x80 && b < 0x80 && (a | 0x20) != (b | 0x20)) return false;
    }
    return startsWithIgnoringCase(text, prefix);
}

// What a step of copying copies: a few milliseconds' work.
constexpr std::size_t copyStepBytes = std::size_t(8) << 20;

// Whether an item's first field, as its owner answers it, starts with a
// prefix. One character folds to one (foldCase), of four bytes at most, so
// the first four bytes of the field for each of the prefix decide.
class FirstFieldMatch final : public IListBoxItemFieldsEvent {
public:
    FirstFieldMatch(std::string_view prefix, IWindow* window)
        : IListBoxItemFieldsEvent(0, {}, 0, 1, 4 * prefix.size(), window), prefix_(prefix) {}
    // Asks about another row.
    void ask(std::size_t row, std::string_view bytes) {
        moveTo(row, bytes);
        matched = false;
    }
    bool matched = false;

private:
    void take(std::string_view text, bool) override { matched = startsWith(text, prefix_); }
    std::string_view prefix_;
};

class FieldsCopied final : public IListBoxItemFieldsEvent {
public:
    FieldsCopied(std::size_t row, std::string_view bytes, CopiedText& text, IWindow* window)
        : IListBoxItemFieldsEvent(row, bytes, 0, all, all, window), text_(text) {}

private:
    void take(std::string_view field, bool) override { text_.add(field, itemBytes()); }
    CopiedText& text_;
};

// One field of an item as far as an assistive tool reads it.
class CellRead final : public IListBoxItemFieldsEvent {
public:
    CellRead(std::size_t row, std::string_view bytes, std::size_t column, IWindow* window)
        : IListBoxItemFieldsEvent(row, bytes, column, 1, maxReadableBytes, window) {}
    std::string text;

private:
    void take(std::string_view field, bool goesOn) override { text = readableText(field, goesOn); }
};

ULONG rgbOf(const IColor& color) { return ULONG(color.asRGBLong()); }

// How far Left and Right scroll: the width of two characters of the font.
LONG sidewaysStepOf(const TextMeasurer& measurer) {
    const double width = measurer.measure("xx")->prefixWidth(2);
    return std::max<LONG>(1, LONG(std::ceil(width)));
}

// The dotted frame lies one pixel inside the part of the row that shows; a
// row too low or narrow for that has it on its edge.
PixelRect focusFrameOf(const PixelRect& shownRow) {
    if (shownRow.width <= 2 || shownRow.height <= 2) return shownRow;
    return PixelRect{shownRow.left + 1, shownRow.top + 1, shownRow.width - 2, shownRow.height - 2};
}

}  // namespace

void ListBoxController::attach(ListBoxPeer& peer) {
    peer_ = &peer;
    geometry_.area = peer.areaSize();
    layOutLater();
}

void ListBoxController::nativeWindowDestroyed() {
    peer_ = nullptr;
    // May end the record, and this with it.
    content_.peerDestroyed();
}

std::size_t ListBoxController::count() const { return content_.items().count(); }

// ---- The program's changes

// A search by typing starts again from the current row when rows move or
// change; a row being copied is followed to where it moves.
void ListBoxController::inserted(std::size_t index) {
    const bool moved = selection_.inserted(index);
    typeAhead_.rowsChanged(current());
    copyFollows(index, 1);
    if (index < announcedRows_) {
        ++announcedRows_;
        announce(Kind::rowsInserted, index);
    }
    layOutLater();
    // A row that lands past those shown moves none of them; should it be in
    // sight once laid out, the count the layout finds changed repaints it.
    if (index < geometry_.endOfShown()) updateAll();
    if (moved) content_.tellSelectionChanged(selection_.first());
}

void ListBoxController::removed(std::size_t index) {
    const std::optional<std::size_t> currentBefore = selection_.current(count() + 1);
    const bool moved = selection_.removed(index, count());
    typeAhead_.rowsChanged(current());
    copyFollows(index, -1);
    if (index < announcedRows_) {
        --announcedRows_;
        announce(Kind::rowsRemoved, index);
    }
    if (currentBefore == index && hasFocus_ && current()) announce(Kind::focused, *current());
    layOutLater();
    updateAll();
    if (moved) content_.tellSelectionChanged(selection_.first());
}

void ListBoxController::changed(std::size_t index) {
    typeAhead_.rowsChanged(current());
    if (copy_ && copy_->text && index == copy_->row) {
        // Copied as it is now.
        copy_->rows.push_front(index);
        if (startRow()) copyOn();
    }
    if (index < announcedRows_) announce(Kind::rowChanged, index);
    updateRow(index);
}

void ListBoxController::cleared() {
    const bool hadSelection = selection_.count() > 0;
    selection_.cleared();
    typeAhead_.rowsChanged(std::nullopt);
    copy_.reset();
    announcedRows_ = 0;
    announce(Kind::reset, 0, 0);
    geometry_.top = 0;
    layOutLater();
    updateAll();
    if (hadSelection) content_.tellSelectionChanged(std::nullopt);
    tellTopIfMoved();
}

void ListBoxController::remeasure() {
    layOutLater();
    updateAll();
}

void ListBoxController::ownerDrawChanged() {
    typeAhead_.rowsChanged(current());
    announce(Kind::reset, 0, 0);
    announcedRows_ = 0;
    remeasure();
}

// Going to one row at a time keeps the row the keyboard is on, if it is selected.
void ListBoxController::setSelectionStyle(IListBox::SelectionStyle style) {
    style_ = style;
    if (!peer_ || style != Style::single || selection_.count() <= 1) return;
    const std::optional<std::size_t> row = current();
    const std::size_t kept = row && selection_.isSelected(*row) ? *row : *selection_.first();
    selectionChanged(selection_.selectOnly(kept, kept), row, std::nullopt);
}

void ListBoxController::select(std::optional<std::size_t> row) {
    if (!row) return deselectAll();
    if (peer_ && *row < count()) act(SelectionEffect::selectOnly, *row, true);
}

void ListBoxController::setSelected(std::size_t row, bool selected) {
    if (!peer_ || row >= count()) return;
    if (selected && style_ == Style::single) return act(SelectionEffect::selectOnly, row, true);
    selectionChanged(selection_.set(row, row, selected), current(), std::nullopt);
}

void ListBoxController::selectAll() {
    if (!peer_ || style_ == Style::single || count() == 0) return;
    selectionChanged(selection_.set(0, count() - 1, true), current(), std::nullopt);
}

void ListBoxController::deselectAll() {
    if (peer_) selectionChanged(selection_.deselectAll(), current(), std::nullopt);
}

void ListBoxController::setTop(std::size_t index) {
    ensureLaidOut();
    scrollTo(index, geometry_.sideways);
}

std::size_t ListBoxController::top() {
    ensureLaidOut();
    return geometry_.top;
}

std::size_t ListBoxController::rowsPerPage() {
    ensureLaidOut();
    return geometry_.rowsPerPage();
}

void ListBoxController::makeVisible(std::size_t row) {
    if (!peer_ || row >= count()) return;
    ensureLaidOut();
    scrollTo(geometry_.topShowing(row), geometry_.sideways);
}

// ---- Layout and repainting

void ListBoxController::layOutLater() {
    layoutPending_ = true;
    if (layoutPosted_ || !peer_) return;
    layoutPosted_ = true;
    guiBackend().post([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        layoutPosted_ = false;
        ensureLaidOut();
    });
}

void ListBoxController::layOut() {
    layoutPending_ = false;
    if (!peer_) return;
    const RowGeometry before = geometry_;
    geometry_.count = count();
    geometry_.area = peer_->areaSize();
    const std::optional<ISize> asked = content_.ownerDraws() ? content_.askItemSize() : std::nullopt;
    geometry_.item = asked ? *asked : ISize{0, std::clamp<LONG>(content_.lineHeight(), 0, guiBackend().maxItemExtent())};
    geometry_.top = std::min(geometry_.top, geometry_.lastTop());
    geometry_.sideways = std::clamp<LONG>(geometry_.sideways, 0, geometry_.lastSideways());
    sidewaysStep_ = sidewaysStepOf(peer_->textMeasurer());
    if (geometry_.count > announcedRows_) {
        announce(Kind::rowsInserted, announcedRows_, geometry_.count - announcedRows_);
        announcedRows_ = geometry_.count;
    }
    showScroll();
    if (geometry_.count != before.count || geometry_.item != before.item || geometry_.area != before.area ||
        geometry_.top != before.top || geometry_.sideways != before.sideways)
        updateAll();
    tellTopIfMoved();
}

void ListBoxController::showScroll() {
    const ScrollState state{geometry_.count,      geometry_.rowsPerPage(), geometry_.top,         geometry_.item.width,
                            geometry_.area.width, geometry_.sideways,      sidewaysStep_};
    if (!peer_ || shownScroll_ == state) return;
    shownScroll_ = state;
    peer_->showScroll(state);
}

void ListBoxController::scrollTo(std::size_t top, LONG sideways) {
    top = std::min(top, geometry_.lastTop());
    sideways = std::clamp<LONG>(sideways, 0, geometry_.lastSideways());
    if (top == geometry_.top && sideways == geometry_.sideways) return;
    geometry_.top = top;
    geometry_.sideways = sideways;
    showScroll();
    updateAll();
    tellTopIfMoved();
}

void ListBoxController::tellTopIfMoved() {
    if (geometry_.top == toldTop_) return;
    const std::size_t before = toldTop_;
    toldTop_ = geometry_.top;
    content_.tellTopChanged(toldTop_, before);
}

void ListBoxController::updateRow(std::size_t row) {
    if (!peer_) return;
    if (layoutPending_) return updateAll();
    if (row < geometry_.top || row >= geometry_.endOfShown()) return;
    const PixelRect shown = overlap(geometry_.rowRect(row), area());
    if (!isEmpty(shown)) peer_->update(shown);
}

void ListBoxController::updateAll() {
    if (peer_) peer_->update();
}

void ListBoxController::areaResized(ISize size) {
    geometry_.area = size;
    layOut();
}

void ListBoxController::scrolled(std::size_t top, LONG sideways) {
    ensureLaidOut();
    scrollTo(top, sideways);
}

// ---- Selection and the current row

// In the single style a row is selected only alone, whatever the gesture.
void ListBoxController::act(SelectionEffect effect, std::size_t row, bool shown) {
    using Effect = SelectionEffect;
    const std::optional<std::size_t> currentBefore = current();
    const std::size_t anchor = selection_.anchor(count()).value_or(row);
    const std::size_t low = std::min(anchor, row), high = std::max(anchor, row);
    const bool single = style_ == Style::single;
    SelectionChange change;
    switch (effect) {
    case Effect::none: break;
    case Effect::selectOnly: change = selection_.selectOnly(row, row); break;
    case Effect::toggle:
        if (selection_.isSelected(row)) change = selection_.set(row, row, false);
        else change = single ? selection_.selectOnly(row, row) : selection_.set(row, row, true);
        break;
    case Effect::add: change = single ? selection_.selectOnly(row, row) : selection_.set(row, row, true); break;
    case Effect::rangeOnly: change = selection_.selectOnly(low, high); break;
    case Effect::addRange: change = selection_.set(low, high, true); break;
    }
    // A range pins its anchor, which until then may have been the current row.
    if (effect == Effect::rangeOnly || effect == Effect::addRange) selection_.setAnchor(anchor);
    else if (effect != Effect::none) selection_.setAnchor(row);
    selection_.makeCurrent(row);
    selectionChanged(change, currentBefore, shown ? std::optional<std::size_t>(row) : std::nullopt);
}

// A few rows are repainted and told of one by one, the deselected first;
// many at once are one repaint and one word to assistive tools.
void ListBoxController::selectionChanged(const SelectionChange& change, std::optional<std::size_t> currentBefore,
                                         std::optional<std::size_t> shown) {
    const std::optional<std::size_t> currentNow = current();
    if (change.isListed()) {
        for (std::size_t i = 0; i < change.rows; ++i) updateRow(change.listed[i]);
    } else {
        updateAll();
    }
    if (currentBefore != currentNow) {
        if (currentBefore) updateRow(*currentBefore);
        if (currentNow) updateRow(*currentNow);
    }
    if (shown) {
        ensureLaidOut();
        scrollTo(geometry_.topShowing(*shown), geometry_.sideways);
    }
    if (change.isListed()) {
        for (const bool selected : {false, true})
            for (std::size_t i = 0; i < change.rows; ++i)
                if (selection_.isSelected(change.listed[i]) == selected)
                    announce(selected ? Kind::selected : Kind::deselected, change.listed[i]);
    } else {
        announce(Kind::selectionWithin, 0, 0);
    }
    if (currentNow != currentBefore && hasFocus_ && currentNow) announce(Kind::focused, *currentNow);
    if (change.any()) content_.tellSelectionChanged(selection_.first());
}

void ListBoxController::announce(AccessibleChange::Kind kind, std::size_t row, std::size_t count) {
    if (peer_) peer_->announce(AccessibleChange{kind, row, count});
}

// ---- Input

bool ListBoxController::keyPressed(const KeyInput& key) {
    if (content_.tellKey(key)) return true;
    using Action = KeyMeaning::Action;
    const KeyMeaning meaning = meaningOf(key);
    switch (meaning.action) {
    case Action::none: return false;
    case Action::move: moveFrom(meaning.move, key.modifiers); return true;
    case Action::scrollLeft: scrollSideways(-1); return true;
    case Action::scrollRight: scrollSideways(1); return true;
    case Action::selectCurrent:
    case Action::toggleCurrent:
        if (const std::optional<std::size_t> row = current()) act(effectOfSpace(style_, key.modifiers), *row, true);
        if (meaning.action == Action::selectCurrent) typed(key.text);
        return true;
    // In a list of one row at a time the key goes on, to whatever else has a use for it.
    case Action::selectAll:
        if (style_ == Style::single) return false;
        selectAll();
        return true;
    // The key goes on, as a dialog's default button expects it to.
    case Action::activate: activateCurrent(); return false;
    case Action::copy: copySelected(); return true;
    case Action::type: typed(key.text); return true;
    }
    return false;
}

// A key moves from the current row, also to that row itself (Home on the
// first, say), which it then brings into view and selects as the style has it.
void ListBoxController::moveFrom(CursorMove move, unsigned modifiers) {
    ensureLaidOut();
    if (const std::optional<std::size_t> from = current())
        act(effectOfMove(style_, modifiers), rowAfterMove(move, *from, count(), geometry_.rowsPerPage()), true);
}

void ListBoxController::scrollSideways(int steps) {
    ensureLaidOut();
    scrollTo(geometry_.top, geometry_.sideways + steps * sidewaysStep_);
}

void ListBoxController::activateCurrent() {
    if (const std::optional<std::size_t> row = current(); row && selection_.isSelected(*row)) content_.tellActivated(*row);
}

void ListBoxController::postOnce(bool& posted, void (ListBoxController::*step)()) {
    if (posted) return;
    posted = true;
    guiBackend().post([this, &posted, step, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        posted = false;
        (this->*step)();
    });
}

// ---- Finding by typing

void ListBoxController::typed(std::string_view text) {
    const std::optional<std::size_t> from = current();
    if (!from || text.empty()) return;
    const std::chrono::milliseconds pause = guiBackend().inputSettings().typingPause;
    const OwnerFields owner = content_.ownerFields();
    found(typeAhead_.type(text, *from, count(), pause, [&](std::size_t first, std::size_t end, std::string_view prefix) {
        return findIn(owner, first, end, prefix);
    }));
}

void ListBoxController::searchOn() {
    if (!peer_) return;
    const OwnerFields owner = content_.ownerFields();
    found(typeAhead_.resume(current(), count(), [&](std::size_t first, std::size_t end, std::string_view prefix) {
        return findIn(owner, first, end, prefix);
    }));
}

void ListBoxController::found(std::optional<std::size_t> row) {
    if (row) act(effectOfMove(style_, 0), *row, true);
    else if (typeAhead_.searching()) postOnce(searchPosted_, &ListBoxController::searchOn);
}

// A row is found by its first field as the owner cuts it, else by its first
// cell, else by its stored text. A handler that fails ends the search.
std::size_t ListBoxController::findIn(const OwnerFields& owner, std::size_t from, std::size_t to, std::string_view prefix) {
    const ItemStore& items = content_.items();
    if (owner.empty()) {
        for (std::size_t row = from; row < to; ++row)
            if (startsWith(items.text(row), prefix)) return row;
        return to;
    }
    FirstFieldMatch first(prefix, owner.window());
    for (std::size_t row = from; row < to; ++row) {
        first.ask(row, items.text(row));
        const HandlerAnswer answer = owner.ask(first);
        if (answer == HandlerAnswer::handled) {
            if (first.matched) return row;
            continue;
        }
        if (answer == HandlerAnswer::failed) return TypeAhead::unreadable;
        const std::optional<IListBoxItemTextEvent> owned = content_.askItemText(row);
        if (startsWith(owned && !owned->cells().empty() ? owned->cells().front().view() : items.text(row), prefix)) return row;
    }
    return to;
}

// ---- Copying

void ListBoxController::copySelected() {
    copy_.reset();
    if (selection_.count() == 0) return;
    try {
        Copy copy;
        selection_.forEach([&](std::size_t row) {
            if (row < count()) copy.rows.push_back(row);
        });
        if (copy.rows.size() > 1) copy.joined.emplace();
        copy_ = std::move(copy);
    } catch (const std::bad_alloc&) {
        return refuseCopy(selection_.first().value_or(0));
    }
    if (startRow()) copyOn();
}

bool ListBoxController::startRow() {
    while (copy_ && !copy_->rows.empty()) {
        const std::size_t row = copy_->rows.front();
        copy_->rows.pop_front();
        try {
            copy_->row = row;
            copy_->text.emplace(content_.items().text(row).size());
            if (takeFields(row, *copy_->text)) return true;
            // A handler failed: nothing is copied.
            copy_.reset();
        } catch (const std::bad_alloc&) {
            copy_.reset();
            refuseCopy(row);
        }
    }
    return false;
}

void ListBoxController::copyOn() {
    std::size_t budget = copyStepBytes;
    while (copy_ && copy_->text) {
        const std::size_t row = copy_->row;
        try {
            const std::size_t size = content_.items().text(row).size();
            if (!copy_->text->step(content_.items().text(row), budget)) return postOnce(copyPosted_, &ListBoxController::copyOn);
            budget -= std::min(budget, size);
            std::string text = copy_->text->take();
            copy_->text.reset();
            if (!copy_->joined) {
                copy_.reset();
                return guiBackend().setClipboardText(std::move(text));
            }
            copy_->joined->add(text);
            if (copy_->rows.empty()) return finishCopy();
        } catch (const std::bad_alloc&) {
            copy_.reset();
            return refuseCopy(row);
        }
        if (!startRow()) return finishCopy();
        if (budget == 0) return postOnce(copyPosted_, &ListBoxController::copyOn);
    }
}

// The rows of a copy move with the edits; a row removed before its text was
// whole is not copied, and the copy goes on with the next.
void ListBoxController::copyFollows(std::size_t index, int by) {
    if (!copy_) return;
    const auto moved = [&](std::size_t row) { return row >= index ? std::size_t(std::ptrdiff_t(row) + by) : row; };
    std::deque<std::size_t> rows;
    for (std::size_t row : copy_->rows)
        if (by > 0 || row != index) rows.push_back(moved(row));
    copy_->rows = std::move(rows);
    if (!copy_->text) return;
    if (by > 0 || copy_->row != index) {
        copy_->row = moved(copy_->row);
        return;
    }
    copy_->text.reset();
    if (startRow()) copyOn();
    else finishCopy();
}

// Whatever was copied whole goes to the clipboard.
void ListBoxController::finishCopy() {
    if (copy_ && copy_->joined && copy_->joined->count() > 0) {
        std::string joined = copy_->joined->take();
        copy_.reset();
        return guiBackend().setClipboardText(std::move(joined));
    }
    copy_.reset();
}

// The fields as the owner cuts them, else its cells, else the stored text as
// the one field. A handler that answered false keeps no field it gave.
bool ListBoxController::takeFields(std::size_t row, CopiedText& text) {
    const std::string_view bytes = content_.items().text(row);
    const OwnerFields owner = content_.ownerFields();
    if (!owner.empty()) {
        FieldsCopied fields(row, bytes, text, owner.window());
        const HandlerAnswer answer = owner.ask(fields);
        if (answer != HandlerAnswer::none) return answer == HandlerAnswer::handled;
        if (fields.fieldCount() > 0) text = CopiedText(bytes.size());
        if (const std::optional<IListBoxItemTextEvent> owned = content_.askItemText(row); owned && !owned->cells().empty()) {
            for (const IString& cell : owned->cells()) text.add(cell.view(), bytes);
            return true;
        }
    }
    text.add(bytes, bytes);
    return true;
}

void ListBoxController::refuseCopy(std::size_t row) {
    std::fprintf(stderr, "window %u: row %zu was not copied: there is not enough memory for it\n",
                 unsigned(content_.handle().native()->id()), row);
}

// A press gives the list box the keyboard and selects as the style has it
// at the row under it; below the last row it keeps the selection. The right
// button keeps the selection when it is on a selected row, for a context
// menu about the rows selected.
void ListBoxController::press(const PointerInput& press) {
    ensureLaidOut();
    if (peer_ && !hasFocus_) peer_->setFocus();
    const std::optional<std::size_t> row = geometry_.rowAt(press.at);
    if (!row) return;
    const bool keepsSelection = press.button == PointerButton::right && selection_.isSelected(*row);
    act(keepsSelection ? SelectionEffect::none : effectOfClick(style_, press.modifiers), *row, true);
}

ListBoxContent::PointerPlace ListBoxController::placeOf(PixelPoint at) {
    return {IPoint{at.x, LONG(geometry_.area.height) - 1 - at.y}, geometry_.rowAt(at)};
}

void ListBoxController::pointerPressed(const PointerInput& pressed) {
    ensureLaidOut();
    if (!content_.tellButton(ButtonAction::pressed, pressed, placeOf(pressed.at))) press(pressed);
}

void ListBoxController::pointerDoublePressed(const PointerInput& pressed) {
    ensureLaidOut();
    if (content_.tellButton(ButtonAction::doubleClicked, pressed, placeOf(pressed.at))) return;
    ensureLaidOut();  // again: the handlers may have changed the list
    const std::optional<std::size_t> row = geometry_.rowAt(pressed.at);
    if (row != current()) press(pressed);
    if (row && pressed.button == PointerButton::left) content_.tellActivated(*row);
}

void ListBoxController::pointerReleased(const PointerInput& released) {
    ensureLaidOut();
    content_.tellButton(ButtonAction::released, released, placeOf(released.at));
}

// By the keyboard, the menu is about the current row, where it shows.
void ListBoxController::contextMenuRequested(const ContextMenuInput& request) {
    ensureLaidOut();
    if (!request.byKeyboard) return content_.tellContextMenu(request, placeOf(request.at));
    const std::optional<std::size_t> row = current();
    const PixelRect shown = row ? overlap(geometry_.rowRect(*row), area()) : PixelRect{};
    const PixelRect around = isEmpty(shown) ? area() : shown;
    ListBoxContent::PointerPlace place = placeOf(PixelPoint{around.left + around.width / 2, around.top + around.height / 2});
    place.row = row;
    content_.tellContextMenu(request, place);
}

// A notch scrolls the desktop's rows, with Ctrl or Shift a page; turns of
// less than a notch add up.
void ListBoxController::wheelTurned(const WheelInput& wheel) {
    ensureLaidOut();
    if (content_.tellWheel(wheel, placeOf(wheel.at))) return;
    ensureLaidOut();  // again: the handlers may have changed the list
    const bool byPages = wheel.modifiers & (modifier::control | modifier::shift);
    const long long rowsPerNotch = byPages ? (long long)geometry_.rowsPerPage() : guiBackend().inputSettings().wheelRows;
    if ((pendingWheel_ > 0 && wheel.along < 0) || (pendingWheel_ < 0 && wheel.along > 0)) pendingWheel_ = 0;
    pendingWheel_ += wheel.along;
    const int notches = pendingWheel_ / eighthsPerNotch;
    pendingWheel_ -= notches * eighthsPerNotch;
    const long long rows = (long long)geometry_.top - notches * rowsPerNotch;
    const std::size_t top = rows < 0 ? 0 : std::size_t(rows);
    const LONG sideways = geometry_.sideways - wheel.across / eighthsPerNotch * 3 * sidewaysStep_;
    scrollTo(top, sideways);
}

void ListBoxController::focusChanged(bool hasFocus) {
    if (hasFocus_ == hasFocus) return;
    hasFocus_ = hasFocus;
    const std::optional<std::size_t> row = current();
    if (!row) return;
    updateRow(*row);
    if (hasFocus) announce(Kind::focused, *row);
}

// ---- Painting

void ListBoxController::paint(Canvas& canvas, const PixelRect& part) {
    ensureLaidOut();
    if (!peer_) return;
    const ULONG dots = rgbOf(peer_->color(ColorRole::foreground));
    const ULONG gaps = rgbOf(peer_->color(ColorRole::background));
    int rowsEnd = 0;
    if (geometry_.item.height > 0) {
        for (std::size_t row = geometry_.top, end = geometry_.endOfShown(); row < end; ++row) {
            const PixelRect rect = geometry_.rowRect(row);
            rowsEnd = rect.top + rect.height;
            if (!isEmpty(overlap(rect, part))) drawRow(canvas, row, rect, dots, gaps);
        }
    }
    const int height = int(geometry_.area.height);
    const PixelRect below = overlap(PixelRect{0, rowsEnd, int(geometry_.area.width), height - rowsEnd}, part);
    if (!isEmpty(below)) canvas.fill(below, gaps);
}

void ListBoxController::drawRow(Canvas& canvas, std::size_t row, const PixelRect& rect, ULONG markDots, ULONG markGaps) {
    const RECTL item = fromPixels(rect, canvas.areaHeight());
    if (!(content_.ownerDraws() && content_.askDrawItem(row, canvas, item))) {
        const bool selected = selection_.isSelected(row);
        const IColor fore = peer_->color(selected ? ColorRole::highlightForeground : ColorRole::foreground);
        const IColor back = peer_->color(selected ? ColorRole::highlightBackground : ColorRole::background);
        drawPlainItem(canvas, item, content_.items().text(row), rgbOf(fore), rgbOf(back));
    }
    if (hasFocus_ && row == current()) canvas.drawFocusFrame(focusFrameOf(overlap(rect, area())), markDots, markGaps);
}

// ---- What assistive tools read and do

std::vector<IListBoxColumnsEvent::Column> ListBoxController::readColumns() { return content_.askColumns(); }

std::size_t ListBoxController::accessibleRowCount() { return count(); }

std::size_t ListBoxController::accessibleColumnCount() { return std::max<std::size_t>(1, readColumns().size()); }

bool ListBoxController::isAccessibleTable() { return !readColumns().empty(); }

std::string ListBoxController::accessibleHeading(std::size_t column) {
    const std::vector<IListBoxColumnsEvent::Column> columns = readColumns();
    return column < columns.size() ? readableText(columns[column].heading.view()) : std::string();
}

// A row reads as its item's text as the owner answers it, else as the stored text.
std::string ListBoxController::accessibleRowText(std::size_t row) {
    if (row >= count()) return {};
    if (const std::optional<IListBoxItemTextEvent> owned = content_.askItemText(row)) return readableText(owned->text().view());
    return readableText(content_.items().text(row));
}

// A cell reads as its field, as far as a tool reads it; of the owner's cells
// where it does not answer fields. In a list that is no table, an item is its one cell.
std::string ListBoxController::accessibleCellText(std::size_t row, std::size_t column) {
    if (row >= count()) return {};
    if (!isAccessibleTable()) return column == 0 ? accessibleRowText(row) : std::string();
    const OwnerFields owner = content_.ownerFields();
    CellRead cell(row, content_.items().text(row), column, owner.window());
    if (!owner.empty() && owner.ask(cell) == HandlerAnswer::handled) return std::move(cell.text);
    const std::optional<IListBoxItemTextEvent> owned = content_.askItemText(row);
    return owned && column < owned->cells().size() ? readableText(owned->cells()[column].view()) : std::string();
}

PixelRect ListBoxController::accessibleCellRect(std::size_t row, std::size_t column) {
    ensureLaidOut();
    if (row >= count()) return {};
    PixelRect rect = geometry_.rowRect(row);
    const std::vector<IListBoxColumnsEvent::Column> columns = readColumns();
    if (column < columns.size()) {
        rect.left = pixelCoordinate(std::int64_t(rect.left) + columns[column].left);
        rect.width = pixelCoordinate(std::max<LONG>(0, columns[column].width));
    }
    return rect;
}

AccessibleCellState ListBoxController::accessibleCellState(std::size_t row, std::size_t column) {
    if (row >= count() || column >= accessibleColumnCount()) return {};
    return AccessibleCellState{selection_.isSelected(row), column == 0 && current() == row,
                               !isEmpty(overlap(accessibleCellRect(row, column), area()))};
}

std::optional<std::pair<std::size_t, std::size_t>> ListBoxController::accessibleCellAt(PixelPoint at) {
    ensureLaidOut();
    const std::optional<std::size_t> row = geometry_.rowAt(at);
    if (!row) return std::nullopt;
    const std::vector<IListBoxColumnsEvent::Column> columns = readColumns();
    if (columns.empty()) return std::pair{*row, std::size_t(0)};
    const LONG x = LONG(at.x) + geometry_.sideways;
    for (std::size_t column = 0; column < columns.size(); ++column)
        if (x >= columns[column].left && x - columns[column].left < columns[column].width) return std::pair{*row, column};
    return std::nullopt;
}

std::vector<std::size_t> ListBoxController::accessibleSelectedRows() { return selection_.rows(); }

std::optional<std::size_t> ListBoxController::accessibleCurrentRow() { return current(); }

// A tool's selection adds the row where several may be selected, and selects it alone where not.
bool ListBoxController::accessibleSelect(std::size_t row) {
    if (!peer_ || row >= count()) return false;
    act(style_ == Style::single ? SelectionEffect::selectOnly : SelectionEffect::add, row, true);
    return selection_.isSelected(row);
}

bool ListBoxController::accessibleDeselect(std::size_t row) {
    if (!peer_ || !selection_.isSelected(row)) return false;
    selectionChanged(selection_.set(row, row, false), current(), std::nullopt);
    return !selection_.isSelected(row);
}
