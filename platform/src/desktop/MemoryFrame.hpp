#pragma once

#include "core/text/Utf8.hpp"
#include "desktop/MemoryWindow.hpp"

#include <string>
#include <string_view>

// A top-level window kept in memory, on the backend's kind of window Window:
// the client it fills, its title, and a close as a person's. Where the
// client lies is the backend's.
template <class Window>
class MemoryFrame : public MemoryPeer<FramePeer, Window> {
public:
    explicit MemoryFrame(FrameOwner& owner)
        : MemoryPeer<FramePeer, Window>(nullptr, IRectangle(0, 0, 200, 150), false), owner_(owner) {}

    FrameOwner& owner() const noexcept override { return owner_; }
    Window* client() const noexcept { return static_cast<Window*>(client_); }
    // The title as the window system shows it: none before the frame was first shown.
    std::string shownTitle() const { return everShown_ ? title_ : std::string(); }

    void setClient(WindowPeer* client) override {
        Window* window = dynamic_cast<Window*>(client);
        client_ = window;
        if (!window) return;
        window->moveInto(this);
        window->setShown(true);
        fitClient();
    }
    // As a window system keeps it: invalid bytes as U+FFFD.
    void setTitle(std::string_view title) override {
        title_.clear();
        for (std::size_t at = 0; at < title.size();) {
            const Utf8Step step = decodeUtf8At(title, at);
            appendUtf8(title_, step.character);
            at += step.length;
        }
    }
    void show(bool visible) override {
        this->setShown(visible);
        everShown_ = everShown_ || visible;
    }
    // As a person closes it: the owner may keep it open.
    void close() override {
        if (!this->showing() || !owner_.closeRequested()) return;
        this->setShown(false);
        owner_.frameClosed();
    }
    DesktopWindow& keyboardWindow() override { return client_ ? client_->keyboardWindow() : *this; }

protected:
    // Gives the client the place it fills.
    virtual void fitClient() = 0;
    void childLeft(DesktopWindow& child) override {
        if (client_ == &child) client_ = nullptr;
    }
    void gone() override {
        if (this->showing()) owner_.frameClosed();
        owner_.nativeWindowDestroyed();
    }

private:
    FrameOwner& owner_;
    // As the tree tells of a child that leaves: one destroyed is no longer a Window then.
    DesktopWindow* client_ = nullptr;
    std::string title_;
    bool everShown_ = false;
};
