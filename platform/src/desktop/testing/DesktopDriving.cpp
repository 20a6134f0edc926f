/*
 * Helpers for test drivers: they translate modifiers, feed steps through the desktop's queue while
 * the application loop runs, and take the keyboard from a window.
 */
#include "desktop/testing/DesktopDriving.hpp"

#include <platform/IApplication.hpp>

#include "core/backend/Input.hpp"

#include <memory>

unsigned heldOf(unsigned modifiers) {
    unsigned held = 0;
    if (modifiers & TestDriver::shift) held |= modifier::shift;
    if (modifiers & TestDriver::control) held |= modifier::control;
    if (modifiers & TestDriver::alt) held |= modifier::alt;
    return held;
}

std::optional<std::size_t> runSteps(Desktop& desktop, const std::vector<std::function<void()>>& steps) {
    IApplication::current();
    std::size_t done = 0;
    bool endedByTheDriver = false;
    auto alive = std::make_shared<bool>(true);
    // The queued call holds references to locals of runSteps, so it checks the weak pointer before
    // touching them.
    std::function<void()> next = [&, weak = std::weak_ptr<bool>(alive)] {
        if (weak.expired()) return;
        // Ending takes a turn of its own, so calls posted by the last step run before the quit.
        if (done == steps.size()) {
            endedByTheDriver = true;
            desktop.quit();
            return;
        }
        steps[done++]();
        desktop.post(next);
    };
    desktop.post(next);
    IApplication::current().run();
    // A step still due when the loop ends never runs later.
    alive.reset();
    if (endedByTheDriver) return std::nullopt;
    return done;
}

void takeKeyboardFrom(Desktop& desktop, DesktopWindow& window) {
    DesktopWindow* focused = desktop.focused();
    // Only the focused window lets go, so a separate active top-level window stays active.
    for (DesktopWindow* w = focused; w; w = w->parentWindow())
        if (w == &window) return desktop.letGoOf(*focused);
}
