#include "core/windows/NativeWindow.hpp"

#include <algorithm>

namespace {

// Every record, to find a child by its identifier.
std::vector<NativeWindow*>& records() {
    static std::vector<NativeWindow*> all;
    return all;
}

}  // namespace

NativeWindow::NativeWindow(ULONG id, IWindowHandle parent, IWindowHandle owner, PlatformCall call)
    : id_(id), parent_(parent), owner_(owner) {
    requireGuiThread(call);
    records().push_back(this);
}

// A toolkit may move a window out of its parent, so a record can outlive the
// records of its parent and owner: they are forgotten rather than left dangling.
NativeWindow::~NativeWindow() {
    std::erase(records(), this);
    for (NativeWindow* record : records()) {
        if (record->parent_ == this) record->parent_ = {};
        if (record->owner_ == this) record->owner_ = {};
    }
}

NativeWindow* NativeWindow::childWithId(ULONG id, IWindowHandle parent, PlatformCall call) {
    requireGuiThread(call);
    for (NativeWindow* record : records())
        if (record->peer_ && record->id_ == id && record->parent_ == parent) return record;
    return nullptr;
}

bool NativeWindow::exists(const IWindowHandle& window) noexcept {
    return std::ranges::find(records(), window.native()) != records().end();
}

void NativeWindow::addWrapper(IWindow* window) { wrappers_.push_back(window); }

void NativeWindow::releaseWrapper(const IWindow* leaving) {
    std::erase(wrappers_, leaving);
    if (wrappers_.empty() && !peer_) delete this;
}

void NativeWindow::forgetPeer() noexcept {
    peer_ = nullptr;
    if (wrappers_.empty()) delete this;
}
