#pragma once

#include "core/backend/Backend.hpp"

// The backend on a text terminal: frames fill the terminal, list boxes are
// areas of cells with bars of cells, the event loop waits for the
// terminal's input (TerminalDesktop). The screen may be a real terminal or
// one in memory, as the desktop's device is.
class TerminalBackend final : public Backend {
public:
    ListBoxPeer& createListBox(ListBoxOwner& owner, WindowPeer* parent, const IRectangle& rect, bool visible,
                               bool horizontalScrollBar) override;
    FramePeer& createFrame(FrameOwner& owner, unsigned char border) override;
    FontFace defaultFont() override;
    FontFace font(const std::string& face, unsigned long pointSize) override;
    IColor defaultColor(ColorRole role) override;
    InputSettings inputSettings() override;
    void setClipboardText(std::string text) override;
    void post(std::function<void()> call) override;
    void run() override;
    void quit() override;
    void processEvents() override;
    LoopClock::time_point now() override { return LoopClock::now(); }
    void setAlarm(LoopOwner& owner, std::optional<LoopClock::time_point> at) override;
    void watchDescriptor(LoopOwner& owner, int descriptor, bool reading, bool writing) override;
    std::size_t maxItems() const override { return std::size_t(1) << 40; }
    LONG maxItemExtent() const override { return (1 << 24) - 1; }
};

// Whether standard input and output are a terminal.
bool onTerminal();
// The backend on the terminal of standard input and output, started the
// first time; throws IDisplayUnavailable, saying why, when there is no
// terminal there or it cannot show a screen.
Backend& startTerminalBackend();
