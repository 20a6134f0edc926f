#include "headless/HeadlessWindow.hpp"

#include <algorithm>

HeadlessWindow::HeadlessWindow(HeadlessWindow* parent, const IRectangle& rect, bool shown)
    : parent_(parent), rect_(rect), shown_(shown), font_(headlessFont("", 0)), measurer_(cellWidthOf(font_), lineMetricsOf(font_)) {
    if (parent_) parent_->children_.push_back(this);
    desktop().windowMade(*this);
}

HeadlessWindow::~HeadlessWindow() {
    *alive_ = false;
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_->childLeft(*this);
    }
    desktop().windowGone(*this);
}

void HeadlessWindow::setPlace(const IRectangle& rect) {
    const bool sized = rect.width() != rect_.width() || rect.height() != rect_.height();
    rect_ = rect;
    if (sized) resized();
}

void HeadlessWindow::setShown(bool shown) {
    shown_ = shown;
    if (!showing()) desktop().letGoOf(*this);
}

void HeadlessWindow::moveInto(HeadlessWindow* parent) {
    if (parent == parent_) return;
    if (HeadlessWindow* was = parent_) {
        std::erase(was->children_, this);
        parent_ = nullptr;
        was->childLeft(*this);
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
}

void HeadlessWindow::setFace(const FontFace& font) {
    font_ = font;
    measurer_ = CellMeasurer(cellWidthOf(font_), lineMetricsOf(font_));
    fontChanged();
}

// Children go first, as their parent still holds them.
void HeadlessWindow::destroy() {
    while (!children_.empty()) children_.back()->destroy();
    desktop().letGoOf(*this);
    gone();
    delete this;
}
