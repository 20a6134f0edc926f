#pragma once

#include <platform/IWindow.hpp>
#include <platform/testing/TestDriver.hpp>

#include "desktop/Desktop.hpp"

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

// What the test drivers on the backends that keep their windows themselves
// share: finding a window among those that live, where a person's input
// goes, the modifiers held, and running a driver's steps on the loop.

// The backend's own modifiers for the driver's.
unsigned heldOf(unsigned modifiers);

// Runs the steps on the loop, each in a turn after the one before, and ends
// the loop after the last; how many ran if the loop ended first, else nothing.
std::optional<std::size_t> runSteps(Desktop& desktop, const std::vector<std::function<void()>>& steps);

// The keyboard leaves whatever has it within the window.
void takeKeyboardFrom(Desktop& desktop, DesktopWindow& window);

// Found among the windows that live, as a handle may name a window that is gone.
template <class Window>
Window* liveWindowOf(const Desktop& desktop, const IWindowHandle& handle) {
    if (!handle.isValid()) return nullptr;
    for (DesktopWindow* shown : desktop.windows())
        if (auto* window = dynamic_cast<Window*>(shown); window && window->owner().handle() == handle) return window;
    return nullptr;
}

template <class Window>
Window& liveWindowOf(const Desktop& desktop, const IWindow& window) {
    Window* found = liveWindowOf<Window>(desktop, window.handle());
    if (!found) throw std::logic_error("TestDriver: the window is gone");
    return *found;
}

// Where a person's input goes: a list box, or the list box that has the keyboard within a frame.
template <class List, class Window>
List* inputOf(const Desktop& desktop, Window& target) {
    if (auto* list = dynamic_cast<List*>(&target)) return list;
    DesktopWindow* focused = desktop.focused();
    for (DesktopWindow* w = focused; w; w = w->parentWindow())
        if (w == &target) return dynamic_cast<List*>(focused);
    return dynamic_cast<List*>(&target.keyboardWindow());
}
