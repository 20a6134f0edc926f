#include "headless/HeadlessDesktop.hpp"

#include "headless/HeadlessWaits.hpp"

#include <algorithm>

namespace {

// So many turns in one go are taken as calls that post each other without end.
constexpr int mostTurnsAtOnce = 100000;

}  // namespace

HeadlessDesktop& HeadlessDesktop::get() {
    static HeadlessDesktop desktop;
    return desktop;
}

void HeadlessDesktop::run() {
    quit_ = false;
    while (!quit_ && (runTurn() || HeadlessWaits::get().waitForNext())) {
    }
}

void HeadlessDesktop::processEvents() {
    for (int turns = 0; turns < mostTurnsAtOnce && runTurn(); ++turns) {
    }
}

// The calls posted before the turn began, then the paints that wait once no
// call is left, then the alarm and the descriptors, so that calls which post
// the next keep no timer from its time.
bool HeadlessDesktop::runTurn() {
    bool ran = false;
    for (std::size_t left = posted_.size(); left > 0 && !quit_; --left) {
        std::function<void()> call = std::move(posted_.front());
        posted_.pop_front();
        call();
        ran = true;
    }
    if (quit_) return ran;
    if (posted_.empty()) ran = paintWaiting() || ran;
    return HeadlessWaits::get().handleWaiting() || ran;
}

bool HeadlessDesktop::paintWaiting() {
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
