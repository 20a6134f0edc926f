/*
 * Implements what window wrappers share: attaching to a native window's record, forwarding
 * geometry, focus and font calls to its peer, and taking the link apart at the end. Several
 * wrappers may refer to one record, and an owning one destroys the native window with itself. The
 * peer can disappear before the wrapper, so it is looked up on each call and a missing one gives a
 * neutral result, except in textWidth, which throws.
 */
#include <platform/IFont.hpp>
#include <platform/IHandler.hpp>
#include <platform/IString.hpp>
#include <platform/IWindow.hpp>

#include "core/text/MeasuredText.hpp"
#include "core/windows/NativeWindow.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

WindowPeer* peerOf(const IWindowHandle& handle, PlatformCall call = PlatformCall::here()) {
    NativeWindow* record = NativeWindow::of(handle, call);
    return record ? record->peer() : nullptr;
}

}  // namespace

IWindow::~IWindow() {
    NativeWindow* record = NativeWindow::of(handle_);
    if (!record) return;
    // Copied: each call removes the handler from the record's list.
    const std::vector<IHandler*> handlers = record->handlers;
    for (IHandler* handler : handlers) handler->stopHandlingEventsFor(this);
    // Fetched before releaseWrapper, because the record is not touched after that call.
    WindowPeer* peer = record->peer();
    record->releaseWrapper(this);
    // A wrapper that does not own its window leaves it running; a null peer means that the native
    // window is already gone.
    if (owned_ && peer) peer->destroyWindow();
}

void IWindow::attach(const IWindowHandle& window, bool owned) {
    handle_ = window;
    owned_ = owned;
    // Paired with releaseWrapper in the destructor. The record's list of wrappers is what
    // destroyWindow searches for an owner.
    if (NativeWindow* record = NativeWindow::of(window)) record->addWrapper(this);
}

ULONG IWindow::id() const {
    const NativeWindow* record = NativeWindow::live(handle_);
    return record ? record->id() : 0;
}

IWindowHandle IWindow::parentHandle() const {
    const NativeWindow* record = NativeWindow::live(handle_);
    return record ? record->parent() : IWindowHandle();
}

IWindowHandle IWindow::ownerHandle() const {
    const NativeWindow* record = NativeWindow::live(handle_);
    return record ? record->owner() : IWindowHandle();
}

IRectangle IWindow::rect() const {
    WindowPeer* peer = peerOf(handle_);
    return peer ? peer->rect() : IRectangle();
}

IWindow& IWindow::moveSizeTo(const IRectangle& rect) {
    WindowPeer* peer = peerOf(handle_);
    if (!peer) return *this;
    peer->setRect(rect);
    // The record is told only after the peer has its new rectangle. native() can be used because
    // peerOf has just found the record.
    handle_.native()->placed();
    return *this;
}

bool IWindow::isVisible() const {
    WindowPeer* peer = peerOf(handle_);
    return peer && peer->isVisible();
}

IWindow& IWindow::setFocus() {
    if (WindowPeer* peer = peerOf(handle_)) peer->setFocus();
    return *this;
}

bool IWindow::hasFocus() const {
    WindowPeer* peer = peerOf(handle_);
    return peer && peer->hasFocus();
}

IFont IWindow::font() const { return IFont(this); }

IWindow& IWindow::setFont(const IFont& font) {
    WindowPeer* peer = peerOf(handle_);
    if (!peer) return *this;
    peer->setFont(font.name(), font.pointSize());
    // Must precede fontChanged: a ListBoxWindow remeasures on that call and takes its line height
    // from fixedFont. A font without fixed metrics clears those set earlier.
    handle_.native()->fixedFont = font.hasFixedMetrics() ? std::optional<IFont>(font) : std::nullopt;
    handle_.native()->fontChanged();
    return *this;
}

LONG IWindow::textWidth(const IString& text) const {
    WindowPeer* peer = peerOf(handle_);
    if (!peer) throw std::logic_error("IWindow::textWidth: the window is gone");
    // Measured with the peer's own text measurer, so a live window is required.
    const MeasuredText measured(DecodedText(text.view(), 0, text.length()), peer->textMeasurer());
    // Rounded up so that the text fits: 41.2 becomes 42. The clamp comes before the conversion
    // because a double outside LONG's range cannot be converted with a defined result.
    return LONG(std::clamp(std::ceil(measured.width()), 0.0, double(std::numeric_limits<LONG>::max())));
}

IWindow& IWindow::refresh() {
    if (peerOf(handle_)) handle_.native()->refresh();
    return *this;
}

IWindowHandle IWindow::handleWithId(ULONG id, const IWindowHandle& parent) {
    // An invalid parent gives a null handle without a search.
    return parent.isValid() ? NativeWindow::childWithId(id, parent) : nullptr;
}

void IWindow::destroyWindow(const IWindowHandle& window) {
    // A window its object created goes with the object; a taken-over one may go now.
    WindowPeer* peer = peerOf(window);
    if (!peer) return;
    // One owning wrapper is enough to keep the window, however many others merely refer to it.
    for (const IWindow* wrapper : window.native()->wrappers())
        if (wrapper->owned_) return;
    peer->destroyWindow();
}
