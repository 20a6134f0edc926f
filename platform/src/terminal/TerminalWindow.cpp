#include "terminal/TerminalWindow.hpp"

#include <algorithm>

TerminalWindow::TerminalWindow(TerminalWindow* parent, const IRectangle& rect, bool shown)
    : parent_(parent), rect_(rect), shown_(shown), font_(terminalFont("", 0)), measurer_(cellWidth, terminalLineMetrics()) {
    if (parent_) parent_->children_.push_back(this);
    desktop().windowMade(*this);
}

TerminalWindow::~TerminalWindow() {
    *alive_ = false;
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_->childLeft(*this);
    }
    desktop().windowGone(*this);
}

void TerminalWindow::setPlace(const IRectangle& rect) {
    const bool sized = rect.width() != rect_.width() || rect.height() != rect_.height();
    rect_ = rect;
    if (sized) resized();
}

void TerminalWindow::setShown(bool shown) {
    shown_ = shown;
    if (!showing()) desktop().letGoOf(*this);
    else if (!parent_) desktop().raise(*this);
}

void TerminalWindow::moveInto(TerminalWindow* parent) {
    if (parent == parent_) return;
    if (TerminalWindow* was = parent_) {
        std::erase(was->children_, this);
        parent_ = nullptr;
        was->childLeft(*this);
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
}

// Every font measures as the terminal's one does.
void TerminalWindow::setFace(const FontFace& font) {
    font_ = font;
    fontChanged();
}

// Children go first, as their parent still holds them.
void TerminalWindow::destroy() {
    while (!children_.empty()) children_.back()->destroy();
    desktop().letGoOf(*this);
    gone();
    delete this;
}
