#pragma once

#include "core/backend/Backend.hpp"

// The backend on Qt Widgets: list boxes are scroll areas of our own, frames are
// top-level widgets, the event loop is the QApplication's.
class QtBackend final : public Backend {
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
    std::size_t maxItems() const override;
    LONG maxItemExtent() const override;
};

// The backend on Qt, its QApplication made the first time; throws
// IDisplayUnavailable when there is no display to show it on.
Backend& startQtBackend();
