/*
 * Answers the core's requests by passing them on: windows become new terminal peers, fonts,
 * colours and settings come from the terminal style, and events and the clipboard go to the one
 * desktop. Alarms and watched descriptors go to the shared waits instead. It keeps no state of its
 * own here.
 */
#include "terminal/TerminalBackend.hpp"

#include "terminal/TerminalDesktop.hpp"
#include "terminal/TerminalFrame.hpp"
#include "terminal/TerminalListBox.hpp"
#include "terminal/TerminalStyle.hpp"

ListBoxPeer& TerminalBackend::createListBox(ListBoxOwner& owner, WindowPeer* parent, const IRectangle& rect, bool visible,
                                            bool horizontalScrollBar) {
    // A null parent, or one that is no TerminalWindow, reaches the list box as null. The peer is
    // made with new and returned by reference; nothing here keeps or deletes it.
    return *new TerminalListBox(owner, dynamic_cast<TerminalWindow*>(parent), rect, visible, horizontalScrollBar);
}

// The unnamed argument has no effect on the frame.
FramePeer& TerminalBackend::createFrame(FrameOwner& owner, unsigned char) { return *new TerminalFrame(owner); }

FontFace TerminalBackend::defaultFont() { return terminalFont("", 0); }

FontFace TerminalBackend::font(const std::string& face, unsigned long pointSize) { return terminalFont(face, pointSize); }

IColor TerminalBackend::defaultColor(ColorRole role) { return terminalColor(role); }

InputSettings TerminalBackend::inputSettings() { return terminalInputSettings(); }

void TerminalBackend::setClipboardText(std::string text) { TerminalDesktop::get().setClipboard(text); }

void TerminalBackend::post(std::function<void()> call) { TerminalDesktop::get().post(std::move(call)); }

void TerminalBackend::run() { TerminalDesktop::get().run(); }

void TerminalBackend::quit() { TerminalDesktop::get().quit(); }

void TerminalBackend::processEvents() { TerminalDesktop::get().processEvents(); }

void TerminalBackend::setAlarm(LoopOwner& owner, std::optional<LoopClock::time_point> at) {
    TerminalWaits::get().setAlarm(owner, at);
}

void TerminalBackend::watchDescriptor(LoopOwner& owner, int descriptor, bool reading, bool writing) {
    TerminalWaits::get().watchDescriptor(owner, descriptor, reading, writing);
}
