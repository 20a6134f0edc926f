#pragma once

#include "terminal/TerminalWindow.hpp"

#include <string>

// A frame on the terminal: the whole terminal while it is on top. Its client
// fills the screen's cells, whatever place and size the program gave the
// frame; those are kept and answered until a person gives the terminal
// another size, which is then the frame's, as a person's resizing of a
// frame is. q and Escape close it as a person's close does, asking the
// owner first.
class TerminalFrame final : public TerminalPeer<FramePeer> {
public:
    explicit TerminalFrame(FrameOwner& owner);

    FrameOwner& owner() const noexcept override { return owner_; }
    TerminalWindow* client() const noexcept { return client_; }
    const std::string& title() const noexcept { return title_; }
    bool everShown() const noexcept { return everShown_; }

    void setClient(WindowPeer* client) override;
    void show(bool visible) override;
    void close() override;
    void setTitle(std::string_view title) override;

    DesktopWindow& keyboardWindow() override { return client_ ? client_->keyboardWindow() : *this; }
    void drawOn(CellGrid& screen) override;
    void pressed(int column, int row, PointerButton button, unsigned modifiers, bool twice) override;
    void wheelTurned(int column, int row, int notches, unsigned modifiers) override;
    void screenResized() override;
    void closeByKey() override { close(); }

protected:
    void childLeft(MemoryWindow& child) override;
    void gone() override;

private:
    void fitClient();

    FrameOwner& owner_;
    TerminalWindow* client_ = nullptr;
    std::string title_;
    bool everShown_ = false;
};
