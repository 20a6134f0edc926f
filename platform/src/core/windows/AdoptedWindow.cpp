/*
 * Builds a window record whose peer comes from a callback.
 */
#include "core/windows/AdoptedWindow.hpp"

AdoptedWindow::AdoptedWindow(IWindowHandle parent, const Adopt& adopt, PlatformCall call) : NativeWindow(0, parent, {}, call) {
    attachPeer(adopt(*this));
}
