/*
 * Drives what the windows of a desktop share: calls posted to the loop, painting, and the
 * keyboard. takeTurns repeats the derived desktop's runTurn, which can draw on runPosted and
 * paintWaiting. giveFocus moves active_ and focused_, while letGoOf and windowGone clear them.
 */
#include "desktop/Desktop.hpp"

#include <algorithm>

namespace {

constexpr int mostTurnsAtOnce = 100000;

}  // namespace

bool Desktop::runPosted() {
    bool ran = false;
    // The count is taken up front, so a call that posts another leaves it for a later turn.
    for (std::size_t left = posted_.size(); left > 0 && !quit_; --left) {
        std::function<void()> call = std::move(posted_.front());
        posted_.pop_front();
        call();
        ran = true;
    }
    return ran;
}

bool Desktop::paintWaiting() {
    bool painted = false;
    for (DesktopWindow* window : std::vector<DesktopWindow*>(windows_))
        if (window->showing()) painted = window->paintWaiting() || painted;
    return painted;
}

void Desktop::takeTurns() {
    for (int turns = 0; turns < mostTurnsAtOnce && runTurn(); ++turns) {
    }
}

void Desktop::giveFocus(DesktopWindow* window) {
    if (!window || !window->showing()) return;
    DesktopWindow& target = window->keyboardWindow();
    active_ = &target.topLevel();
    broughtForward(*active_);
    if (focused_ == &target) return;
    DesktopWindow* was = focused_;
    focused_ = &target;
    if (was) was->focusChanged(false);
    // Told of its loss, the old window may have moved the keyboard again; the target hears only if
    // it still has it.
    if (focused_ == &target) target.focusChanged(true);
}

void Desktop::letGoOf(DesktopWindow& window) {
    auto within = [&](DesktopWindow* w) {
        for (; w; w = w->parentWindow())
            if (w == &window) return true;
        return false;
    };
    if (within(active_)) active_ = nullptr;
    if (within(focused_)) {
        DesktopWindow* was = focused_;
        // Cleared first, so the window no longer counts as focused while it is told.
        focused_ = nullptr;
        was->focusChanged(false);
    }
}

void Desktop::windowGone(DesktopWindow& window) {
    std::erase(windows_, &window);
    if (active_ == &window) active_ = nullptr;
    if (focused_ == &window) focused_ = nullptr;
}
