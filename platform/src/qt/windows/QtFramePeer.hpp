#pragma once

#include "qt/windows/QtWindowPeer.hpp"

class FrameWidget;

// A frame on its widget.
class QtFramePeer final : public QtWindowPeer<FramePeer> {
public:
    explicit QtFramePeer(FrameWidget& frame);

    // The frame is its whole window, decorations included.
    IRectangle rect() const override;
    void setRect(const IRectangle& rect) override;
    void setFocus() override;
    void setClient(WindowPeer* client) override;
    void show(bool visible) override;
    void close() override;
    void setTitle(std::string_view title) override;

private:
    FrameWidget& frame_;
};
