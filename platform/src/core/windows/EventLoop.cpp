/*
 * Lists the frames now shown and quits the backend's loop when the last one leaves while it runs.
 */
#include "core/windows/EventLoop.hpp"

#include <algorithm>
#include <vector>

namespace {

bool running = false;

std::vector<const void*>& shownFrames() {
    static std::vector<const void*> shown;
    return shown;
}

}  // namespace

void EventLoop::run(PlatformCall call) {
    requireGuiThread(call);
    // With no frame shown, nothing could ever end the loop.
    if (shownFrames().empty()) return;
    running = true;
    guiBackend(call).run();
    running = false;
}

void EventLoop::frameShown(const void* frame) {
    if (std::find(shownFrames().begin(), shownFrames().end(), frame) == shownFrames().end()) shownFrames().push_back(frame);
}

// Hiding the last frame does not quit the loop; only frameLeft does.
void EventLoop::frameHidden(const void* frame) { std::erase(shownFrames(), frame); }

void EventLoop::frameLeft(const void* frame) {
    // A frame closed and later destroyed comes here twice; the second time it is no longer listed,
    // so it cannot quit again.
    const bool wasShown = std::erase(shownFrames(), frame) > 0;
    if (wasShown && running && shownFrames().empty()) guiBackend().quit();
}
