#include "headless/HeadlessDesktop.hpp"

#include "headless/HeadlessWaits.hpp"

HeadlessDesktop& HeadlessDesktop::get() {
    static HeadlessDesktop desktop;
    return desktop;
}

void HeadlessDesktop::run() {
    quit_ = false;
    while (!quit_ && (runTurn() || HeadlessWaits::get().waitForNext())) {
    }
    // The quit ended this run; the events processed after it go on.
    quit_ = false;
}

// The calls posted before the turn began, then the paints that wait once no
// call is left, then the alarm and the descriptors, so that calls which post
// the next keep no timer from its time.
bool HeadlessDesktop::runTurn() {
    bool ran = runPosted();
    if (quit_) return ran;
    if (!anyPosted()) ran = paintWaiting() || ran;
    return HeadlessWaits::get().handleWaiting() || ran;
}
