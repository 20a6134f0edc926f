#include "headless/HeadlessDesktop.hpp"

#include "headless/HeadlessWaits.hpp"

#include <algorithm>

namespace {

// So many calls in one go are taken as calls that post each other without end.
constexpr int mostCallsAtOnce = 100000;

}  // namespace

HeadlessDesktop& HeadlessDesktop::get() {
    static HeadlessDesktop desktop;
    return desktop;
}

void HeadlessDesktop::run() {
    quit_ = false;
    HeadlessWaits& waits = HeadlessWaits::get();
    while (!quit_ && (runOnce() || waits.handleWaiting() || waits.waitForNext())) {
    }
}

void HeadlessDesktop::processEvents() {
    HeadlessWaits& waits = HeadlessWaits::get();
    for (int calls = 0; calls < mostCallsAtOnce && (runOnce() || waits.handleWaiting()); ++calls) {
    }
}

bool HeadlessDesktop::runOnce() {
    if (!posted_.empty()) {
        std::function<void()> call = std::move(posted_.front());
        posted_.pop_front();
        call();
        return true;
    }
    bool painted = false;
    for (DesktopWindow* window : std::vector<DesktopWindow*>(windows_))
        if (window->showing()) painted = window->paintWaiting() || painted;
    return painted;
}

void HeadlessDesktop::giveFocus(DesktopWindow* window) {
    if (!window || !window->showing()) return;
    DesktopWindow& target = window->keyboardWindow();
    active_ = &target.topLevel();
    if (focused_ == &target) return;
    DesktopWindow* was = focused_;
    focused_ = &target;
    if (was) was->focusChanged(false);
    if (focused_ == &target) target.focusChanged(true);
}

void HeadlessDesktop::letGoOf(DesktopWindow& window) {
    auto within = [&](DesktopWindow* w) {
        for (; w; w = w->parentWindow())
            if (w == &window) return true;
        return false;
    };
    if (within(active_)) active_ = nullptr;
    if (within(focused_)) {
        DesktopWindow* was = focused_;
        focused_ = nullptr;
        was->focusChanged(false);
    }
}

void HeadlessDesktop::windowGone(DesktopWindow& window) {
    std::erase(windows_, &window);
    if (active_ == &window) active_ = nullptr;
    if (focused_ == &window) focused_ = nullptr;
}
