/*
 * Keeps the two-way link between handlers and windows: a record lists its handlers in the order
 * they are asked, and a handler lists the windows it was attached to. Attaching, detaching and
 * destruction update both sides.
 */
#include <platform/IHandler.hpp>
#include <platform/IWindow.hpp>

#include "core/windows/NativeWindow.hpp"

#include <algorithm>

namespace {

void removeFrom(std::vector<IHandler*>& handlers, const IHandler* handler) { std::erase(handlers, handler); }

}  // namespace

IHandler::~IHandler() {
    // Takes this handler out of the records' lists, which would otherwise keep a pointer to a
    // destroyed object.
    for (IWindow* window : windows_)
        if (NativeWindow* record = NativeWindow::of(window->handle())) removeFrom(record->handlers, this);
}

IHandler& IHandler::handleEventsFor(IWindow* window) {
    NativeWindow* record = window ? NativeWindow::of(window->handle()) : nullptr;
    if (!record) return *this;
    // Attaching again moves the handler to the front, where it is asked first.
    removeFrom(record->handlers, this);
    record->handlers.insert(record->handlers.begin(), this);
    // Each window is listed once however often it is attached, so a single erase in
    // stopHandlingEventsFor is enough.
    if (std::find(windows_.begin(), windows_.end(), window) == windows_.end()) windows_.push_back(window);
    return *this;
}

IHandler& IHandler::stopHandlingEventsFor(IWindow* window) {
    // The pointer is only compared until it is found, so a null or unattached window is never
    // dereferenced.
    auto it = std::find(windows_.begin(), windows_.end(), window);
    if (it == windows_.end()) return *this;
    windows_.erase(it);
    if (NativeWindow* record = NativeWindow::of(window->handle())) removeFrom(record->handlers, this);
    return *this;
}

bool IHandler::isHandlingEventsFor(const IWindow* window) const noexcept {
    return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}
