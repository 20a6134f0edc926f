#include "headless/HeadlessFrame.hpp"

#include "core/text/Utf8.hpp"

HeadlessFrame::HeadlessFrame(FrameOwner& owner) : MemoryPeer(nullptr, IRectangle(0, 0, 200, 150), false), owner_(owner) {}

void HeadlessFrame::setClient(WindowPeer* client) {
    client_ = dynamic_cast<HeadlessWindow*>(client);
    if (!client_) return;
    client_->moveInto(this);
    client_->setShown(true);
    resized();
}

// As a window system shows it: invalid bytes as U+FFFD.
void HeadlessFrame::setTitle(std::string_view title) {
    title_.clear();
    for (std::size_t at = 0; at < title.size();) {
        const Utf8Step step = decodeUtf8At(title, at);
        appendUtf8(title_, step.character);
        at += step.length;
    }
}

void HeadlessFrame::show(bool visible) {
    setShown(visible);
    everShown_ = everShown_ || visible;
}

// As a person closes it: the owner may keep it open.
void HeadlessFrame::close() {
    if (!showing() || !owner_.closeRequested()) return;
    setShown(false);
    owner_.frameClosed();
}

void HeadlessFrame::resizeByHand(ISize size) {
    const IRectangle now = rect();
    setPlace(IRectangle(now.left(), now.top() - size.height, now.left() + size.width, now.top()));
    owner_.frameResized(size);
}

void HeadlessFrame::resized() {
    if (client_) client_->setPlace(IRectangle(0, 0, rect().width(), rect().height()));
}

void HeadlessFrame::gone() {
    if (showing()) owner_.frameClosed();
    owner_.nativeWindowDestroyed();
}

void HeadlessFrame::childLeft(MemoryWindow& child) {
    if (client_ == &child) client_ = nullptr;
}
