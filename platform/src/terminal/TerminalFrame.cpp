#include "terminal/TerminalFrame.hpp"

#include "core/text/Utf8.hpp"
#include "terminal/TerminalStyle.hpp"

TerminalFrame::TerminalFrame(FrameOwner& owner) : MemoryPeer(nullptr, IRectangle(0, 0, 200, 150), false), owner_(owner) {}

void TerminalFrame::setClient(WindowPeer* client) {
    client_ = dynamic_cast<TerminalWindow*>(client);
    if (!client_) return;
    client_->moveInto(this);
    client_->setShown(true);
    fitClient();
}

void TerminalFrame::screenResized() {
    const IRectangle now = rect();
    const ISize size{desktop().columns() * cellWidth, desktop().rows() * cellHeight};
    setPlace(IRectangle(now.left(), now.top() - size.height, now.left() + size.width, now.top()));
    fitClient();
    owner_.frameResized(size);
}

void TerminalFrame::fitClient() {
    if (client_) client_->setPlace(IRectangle(0, 0, desktop().columns() * cellWidth, desktop().rows() * cellHeight));
}

// As a window system keeps it: invalid bytes as U+FFFD.
void TerminalFrame::setTitle(std::string_view title) {
    title_.clear();
    for (std::size_t at = 0; at < title.size();) {
        const Utf8Step step = decodeUtf8At(title, at);
        appendUtf8(title_, step.character);
        at += step.length;
    }
}

void TerminalFrame::show(bool visible) {
    setShown(visible);
    everShown_ = everShown_ || visible;
}

void TerminalFrame::close() {
    if (!showing() || !owner_.closeRequested()) return;
    setShown(false);
    owner_.frameClosed();
}

void TerminalFrame::drawOn(CellGrid& screen) {
    if (client_ && client_->showing()) client_->drawOn(screen);
}

void TerminalFrame::pressed(int column, int row, PointerButton button, unsigned modifiers, bool twice) {
    if (client_ && client_->showing()) client_->pressed(column, row, button, modifiers, twice);
}

void TerminalFrame::wheelTurned(int column, int row, int notches, unsigned modifiers) {
    if (client_ && client_->showing()) client_->wheelTurned(column, row, notches, modifiers);
}

void TerminalFrame::gone() {
    if (showing()) owner_.frameClosed();
    owner_.nativeWindowDestroyed();
}

void TerminalFrame::childLeft(MemoryWindow& child) {
    if (client_ == &child) client_ = nullptr;
}
