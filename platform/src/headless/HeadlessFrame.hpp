#pragma once

#include "headless/HeadlessWindow.hpp"

#include <string>

// A top-level window in memory, without decorations: its client fills it.
class HeadlessFrame final : public HeadlessPeer<FramePeer> {
public:
    explicit HeadlessFrame(FrameOwner& owner);

    FrameOwner& owner() const override { return owner_; }
    HeadlessWindow* client() const noexcept { return client_; }

    void setClient(WindowPeer* client) override;
    void show(bool visible) override;
    void close() override;
    void setTitle(std::string_view title) override;
    DesktopWindow& keyboardWindow() override { return client_ ? client_->keyboardWindow() : *this; }

    // The title as the window system shows it: none before the frame was first shown.
    std::string shownTitle() const { return everShown_ ? title_ : std::string(); }
    // What a person's resizing does: the frame takes size, its top left staying where it was.
    void resizeByHand(ISize size);

protected:
    void childLeft(MemoryWindow& child) override;
    void resized() override;
    void gone() override;

private:
    FrameOwner& owner_;
    HeadlessWindow* client_ = nullptr;
    std::string title_;
    bool everShown_ = false;
};
