/*
 * Forwards the backend's calls to objects in memory: windows are created here, the queue, loop and
 * clipboard belong to the one HeadlessDesktop, and time, alarm and descriptors to the one
 * HeadlessWaits. Fonts, colours and input settings come from free functions.
 */
#include "headless/HeadlessBackend.hpp"

#include "headless/HeadlessDesktop.hpp"
#include "headless/HeadlessFrame.hpp"
#include "headless/HeadlessListBox.hpp"
#include "headless/HeadlessStyle.hpp"
#include "headless/HeadlessWaits.hpp"

ListBoxPeer& HeadlessBackend::createListBox(ListBoxOwner& owner, WindowPeer* parent, const IRectangle& rect, bool visible,
                                            bool) {
    // The backend keeps no pointer to the new peer. A null parent stays null, and one that is not
    // a HeadlessWindow becomes null too; the scroll bar flag is ignored.
    return *new HeadlessListBox(owner, dynamic_cast<HeadlessWindow*>(parent), rect, visible);
}

FramePeer& HeadlessBackend::createFrame(FrameOwner& owner, unsigned char) { return *new HeadlessFrame(owner); }

// An empty face and size 0 ask for the default font.
FontFace HeadlessBackend::defaultFont() { return headlessFont("", 0); }

FontFace HeadlessBackend::font(const std::string& face, unsigned long pointSize) { return headlessFont(face, pointSize); }

IColor HeadlessBackend::defaultColor(ColorRole role) { return headlessColor(role); }

InputSettings HeadlessBackend::inputSettings() { return headlessInputSettings(); }

void HeadlessBackend::setClipboardText(std::string text) { HeadlessDesktop::get().setClipboard(std::move(text)); }

void HeadlessBackend::post(std::function<void()> call) { HeadlessDesktop::get().post(std::move(call)); }

void HeadlessBackend::run() { HeadlessDesktop::get().run(); }

void HeadlessBackend::quit() { HeadlessDesktop::get().quit(); }

void HeadlessBackend::processEvents() { HeadlessDesktop::get().processEvents(); }

// The time is asked of the object that also holds the alarm, not of LoopClock directly.
LoopClock::time_point HeadlessBackend::now() { return HeadlessWaits::get().now(); }

void HeadlessBackend::setAlarm(LoopOwner& owner, std::optional<LoopClock::time_point> at) {
    HeadlessWaits::get().setAlarm(owner, at);
}

void HeadlessBackend::watchDescriptor(LoopOwner& owner, int descriptor, bool reading, bool writing) {
    HeadlessWaits::get().watchDescriptor(owner, descriptor, reading, writing);
}
