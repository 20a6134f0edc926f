#pragma once

#include "core/backend/Backend.hpp"

// The backend in memory, for tests: windows that are records of their place,
// size and font (HeadlessWindow), list boxes that paint into pictures, and
// the desktop that they share (HeadlessDesktop).
class HeadlessBackend final : public Backend {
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
    LoopClock::time_point now() override;
    void setAlarm(LoopOwner& owner, std::optional<LoopClock::time_point> at) override;
    void watchDescriptor(LoopOwner& owner, int descriptor, bool reading, bool writing) override;
    std::size_t maxItems() const override { return std::size_t(1) << 40; }
    LONG maxItemExtent() const override { return (1 << 24) - 1; }
};
